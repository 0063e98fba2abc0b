// Signals while the terminal is in use: relayed to the idle wait, or the terminal given back.
#pragma once

#include <signal.h>

#include <vector>

#include "terminal/tty_modes.h"

namespace terminal {

// Installs the handlers for as long as it lives, and puts the old ones back after.
// - SIGWINCH, SIGCONT, SIGTSTP and the ending signals (every signal whose default action ends
//   the process and that comes from outside: SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1,
//   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT and the real-time
//   signals) are only noted: written as one byte to a pipe the idle wait polls, and an ending
//   signal also kept in a flag the key reads look at, so the program ends from its own flow.
// - Crash signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP) sent by another
//   process (si_code says so) are noted as the ending signals are. A real one (a fault, or the
//   program's own abort) runs the crash rescue set with on_crash, writes the prepared string
//   that gives the terminal back, restores the saved modes, and ends the program with the
//   signal's default action. Only async-signal-safe calls are made.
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
  // The first ending signal that came in, or 0.
  int ending_signal() const;
  // True when a SIGCONT came after the last SIGTSTP: the stop it asked for is cancelled.
  bool stop_cancelled() const;
  // While the terminal is given back for a stop, Ctrl+C, Ctrl+\ and Ctrl+Z typed in it are not
  // the program's to act on.
  void set_terminal_given_back(bool given_back);

  // True for the signals that end the program in order.
  static bool ends_program(int sig);

  // What a real crash runs first, with context, before the terminal is given back: it may call
  // only what is safe in a signal handler. Null for nothing; the handlers' removal clears it.
  static void on_crash(void (*rescue)(const void*), const void* context);

 private:
  bool ok_ = false;
  int wake_read_ = -1;
  int wake_write_ = -1;
  std::vector<int> relayed_;
  std::vector<int> crashes_;
  std::vector<struct sigaction> previous_;  // the relayed signals' first, then the crashes'
};

}  // namespace terminal
