// Where raw key presses come from, and where the display goes: a terminal, or a test script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/display.h"
#include "console/mouse_event.h"
#include "console/pc_key.h"

namespace console {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key press if one is waiting; never blocks.
  virtual std::optional<PcKey> next_key() = 0;
  // Shows the display and waits until a key may be waiting. A script throws ScriptEnd here once
  // it is used up, so that a test stops where a person would sit and look at the screen.
  virtual void wait_idle(const Display& display) = 0;
  // Shows the display now: before a pause that would hold the old screen up, and before work
  // that keeps the program from going idle (a file being written or read).
  virtual void present(const Display& display) { (void)display; }
  // The user's Redraw: what the terminal shows may have been written over from outside, so the
  // next present sends every cell again instead of what changed.
  virtual void repaint() {}
  // Asks for the whole display to be drawn again at the next present.
  virtual void invalidate() {}

  // The text (UTF-8, as the terminal sent it) of the paste whose kPasteKey was handed out last
  // by next_key(), once; nothing when it has been taken or there was none.
  virtual std::optional<std::string> take_paste() { return std::nullopt; }
  // The report of the mouse key (kMouseKey) handed out last by next_key(), once.
  virtual std::optional<MouseEvent> take_mouse() { return std::nullopt; }
  // Asks the terminal to put text (UTF-8) on its clipboard; a source without one ignores it.
  virtual void copy_to_clipboard(std::string_view text) { (void)text; }
};

// Thrown by a script source when its keys are used up and the program would wait.
struct ScriptEnd {};

}  // namespace console
