// Signals while the terminal is in use: relayed to the idle wait, or the terminal given back.
#pragma once

#include <vector>

#include "platform/tty_modes.h"

namespace platform {

// Installs the handlers for as long as it lives, and removes them after.
// - SIGWINCH, SIGCONT, SIGTSTP and the ending signals SIGTERM, SIGHUP, SIGINT and SIGQUIT are
//   only written as one byte to a pipe; the idle wait polls the pipe and acts on them.
// - Crash signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) write the prepared string that
//   gives the terminal back, restore the saved modes, and end the program with the signal's
//   default action. Only async-signal-safe calls are made.
// Only one may exist at a time: signal handlers cannot reach an object, so what they need is
// kept in the one piece of process-wide state of the program (see terminal_signals.cpp).
class TerminalSignals {
 public:
  TerminalSignals(int tty_in, int tty_out, const TtyModes& modes);
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  bool ok() const { return ok_; }
  // Readable when a signal came in.
  int wake_fd() const { return wake_read_; }
  // The signals that came in since the last call, in order.
  std::vector<int> take();
  // While another program has the terminal, the keyboard's signals (Ctrl+C, Ctrl+\, Ctrl+Z)
  // are that program's, not this one's.
  void set_child_running(bool running);

  // True for the signals that end the program in order.
  static bool ends_program(int sig);

 private:
  bool ok_ = false;
  int wake_read_ = -1;
  int wake_write_ = -1;
};

}  // namespace platform
