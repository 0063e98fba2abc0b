// The real terminal: raw mode, the presenter of the display, and decoded key input.
#pragma once

#include <chrono>
#include <deque>
#include <functional>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/key_source.h"
#include "platform/screen_renderer.h"
#include "platform/terminal_signals.h"
#include "platform/tty_modes.h"

namespace platform {

// Thrown out of the idle wait when a signal from outside (SIGTERM, SIGHUP, SIGINT, SIGQUIT) or
// the loss of the terminal ends the program; run_on_terminal turns it into the exit status.
struct TerminalEnded {
  int signal;
};

// Keys from the terminal's input, the display presented on its output. Reads never block; the
// idle wait blocks in poll(2) on the terminal and the signal pipe, with no timer except the short
// one that tells a lone Esc from the start of a sequence.
class Terminal : public KeySource {
 public:
  Terminal(int in_fd, int out_fd, TerminalCaps caps, TtyModes& modes, TerminalSignals& signals);

  std::optional<PcKey> next_key() override;
  void wait_idle(const Display& display) override;
  void present(const Display& display) override;
  void invalidate() override;
  // The text of the paste whose key next_key() handed out last.
  std::optional<std::string> take_paste() override;
  // Writes the text to the terminal's clipboard (OSC 52), when the terminal knows the sequence.
  void copy_to_clipboard(std::string_view text) override;

  // How long a lone Esc waits for the rest of a sequence.
  static constexpr std::chrono::milliseconds kEscTimeout{25};
  // How long a paste that has begun waits for more of its bytes before it ends with what came.
  static constexpr std::chrono::milliseconds kPasteTimeout{1000};

 private:
  void read_input();
  void flush_if_due();
  void act_on_signals(const Display& display);
  void update_size();
  void give_terminal_back();
  void take_input_back();
  void write_all(std::string_view bytes);
  std::chrono::milliseconds partial_timeout() const;

  int in_fd_;
  int out_fd_;
  TtyModes* modes_;
  TerminalSignals* signals_;
  KeyDecoder decoder_;
  ScreenRenderer renderer_;
  std::deque<PcKey> keys_;
  std::optional<std::string> handed_paste_;
  bool clipboard_ = true;
  std::chrono::steady_clock::time_point last_input_{};
  bool hung_up_ = false;
};

// Runs body with a Console on the controlling terminal, full screen, and gives the terminal back
// exactly as it was on every way out. Returns body's status, 128 + the signal when a signal ended
// it, or a failure status with a message on standard error when there is no terminal to run on.
int run_on_terminal(const std::function<int(Console&)>& body);

}  // namespace platform
