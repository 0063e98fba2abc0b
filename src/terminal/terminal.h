// The real terminal: raw mode, the presenter of the display, and decoded key input.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "console/console.h"
#include "console/key_source.h"
#include "terminal/key_decoder.h"
#include "terminal/screen_renderer.h"
#include "terminal/terminal_signals.h"
#include "terminal/tty_modes.h"

namespace terminal {

// Thrown out of the idle wait when a signal from outside (SIGTERM, SIGHUP, SIGINT, SIGQUIT) or
// the loss of the terminal ends the program; run_on_terminal turns it into the exit status.
struct TerminalEnded {
  int signal;
};

// Keys from the terminal's input, the display presented on its output. The terminal is read
// only when poll(2) says there is input, so no read comes back empty: the idle wait presents the
// display, then blocks in poll on the terminal and the signal descriptor, with no timer except
// the short one that tells a lone Esc from the start of a sequence (caps.escape_timeout), and
// reads once. While the window is smaller than the display, keys are dropped with the bell.
class Terminal : public console::KeySource {
 public:
  Terminal(int in_fd, int out_fd, const TerminalCaps& caps, TtyModes& modes,
           TerminalSignals& signals);

  std::optional<console::PcKey> next_key() override;
  void wait_idle(const console::Display& display) override;
  void present(const console::Display& display) override;
  // The next present sends every cell again, whatever the terminal is believed to show.
  void repaint() override;
  void invalidate() override;
  // The text of the paste whose key next_key() handed out last.
  std::optional<std::string> take_paste() override;
  // The report of the mouse key next_key() handed out last: the terminal's cell, which is the
  // display's, as the display is drawn from the terminal's top left.
  std::optional<console::MouseEvent> take_mouse() override;
  // Writes the text to the terminal's clipboard (OSC 52), when the terminal knows the sequence.
  void copy_to_clipboard(std::string_view text) override;

  // How long a paste that has begun waits for more of its bytes before it ends with what came
  // (longer when the wait for a key's bytes is longer still).
  static constexpr std::chrono::milliseconds kPasteTimeout{1000};
  // How often a write the terminal does not take looks for an ending signal.
  static constexpr int kSignalLookMs = 100;

 private:
  // Reads what the terminal has sent and decodes it; false when the read gave nothing.
  bool read_input();
  void flush_if_due();
  void drop_keys_while_too_small(size_t first_new);
  void act_on_signals(const console::Display& display);
  void update_size();
  void give_terminal_back();
  void take_input_back();
  void write_all(std::string_view bytes);
  void wait_until_writable();
  std::chrono::milliseconds partial_timeout() const;

  int in_fd_;
  int out_fd_;
  TtyModes* modes_;
  TerminalSignals* signals_;
  KeyDecoder decoder_;
  ScreenRenderer renderer_;
  std::vector<console::PcKey> keys_;  // decoded and not yet taken, from next_key_ on
  size_t next_key_ = 0;
  std::optional<std::string> handed_paste_;
  std::optional<console::MouseEvent> handed_mouse_;
  bool clipboard_ = true;
  std::chrono::milliseconds escape_timeout_;  // how long a lone Esc waits for the rest of a key
  std::chrono::steady_clock::time_point last_input_{};
  bool hung_up_ = false;
};

// The decoder for a terminal with these capabilities: its shifted keys and its entry's strings.
KeyDecoder key_decoder_for(const TerminalCaps& caps);

// What the command line asks of the terminal.
struct TerminalOptions {
  // Mouse reports asked for where the terminal gives them; false (--no-mouse) leaves the mouse
  // to the terminal, its own selection and copy included.
  bool mouse = true;
};

// Runs body with a Console on the controlling terminal, full screen, and gives the terminal back
// exactly as it was on every way out. Returns body's status, 128 + the signal when a signal ended
// it, or a failure status with a message on standard error when there is no terminal to run on.
int run_on_terminal(const TerminalOptions& options,
                    const std::function<int(console::Console&)>& body);

}  // namespace terminal
