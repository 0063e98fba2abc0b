// Where raw key presses come from, and where the display goes: a terminal, or a test script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/pc_key.h"

namespace platform {

// The rows of the display a command handed the terminal may write in: rows 1 to 23, so that
// row 24 keeps the message that follows the command and row 25 the soft-key line.
inline constexpr int kCommandRows = 23;

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key press if one is waiting; never blocks.
  virtual std::optional<PcKey> next_key() = 0;
  // Shows the display and waits until a key may be waiting. A script throws ScriptEnd here once
  // it is used up, so that a test stops where a person would sit and look at the screen.
  virtual void wait_idle(const Display& display) = 0;
  // Shows the display now: before a command that hands the terminal to another program, and
  // before work that keeps the program from going idle (a file being written or read).
  virtual void present(const Display& display) { (void)display; }
  // The user's Redraw: what the terminal shows may have been written over from outside, so the
  // next present sends every cell again instead of what changed.
  virtual void repaint() {}
  // Hands the terminal to another program for the duration of a command, and takes it back.
  // The command gets the top kCommandRows rows of the program's own screen, cleared, with the
  // cursor at the top left; the rows below stay free for what the program shows after it.
  // After resume the screen still shows what the command left, and only cells the program
  // changes are drawn over it, until invalidate() asks for a full repaint.
  virtual void suspend() {}
  virtual void resume() {}
  virtual void invalidate() {}

  // The text (UTF-8, as the terminal sent it) of the paste whose kPasteKey was handed out last
  // by next_key(), once; nothing when it has been taken or there was none.
  virtual std::optional<std::string> take_paste() { return std::nullopt; }
  // Asks the terminal to put text (UTF-8) on its clipboard; a source without one ignores it.
  virtual void copy_to_clipboard(std::string_view text) { (void)text; }
};

// Thrown by a script source when its keys are used up and the program would wait.
struct ScriptEnd {};

}  // namespace platform
