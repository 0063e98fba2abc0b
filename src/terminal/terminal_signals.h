// Signals while the terminal is in use: relayed to the idle wait, or the terminal given back.
#pragma once

#include <signal.h>

#include <vector>

#include "terminal/tty_modes.h"

namespace terminal {

// Takes the signals for as long as it lives, and gives the old mask and handlers back after.
// - SIGWINCH, SIGCONT, SIGTSTP and the ending signals (every signal whose default action ends
//   the process and that comes from outside: SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1,
//   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT and the real-time
//   signals) are blocked and only noted: they wait in a signal descriptor the idle wait polls,
//   so the program ends from its own flow. Blocking them all is one system call, where a handler
//   takes one for each. The kernel keeps at most one of SIGTSTP and SIGCONT waiting, the later,
//   so a continue that comes after a stop cancels it before the program reads either.
// - Crash signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP) cannot wait: a
//   fault with its signal blocked ends the process at once. Their handler takes one sent by
//   another process (si_code says so) as an ending signal, kept in a flag and passed on to the
//   descriptor. A real one (a fault, or the program's own abort) runs the crash rescue set with
//   on_crash, writes the prepared string that gives the terminal back, restores the saved modes,
//   and ends the program with the signal's default action. Only async-signal-safe calls are
//   made.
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
  int wake_fd() const { return wake_fd_; }
  // The signals that came in since the last call, in order (the ones waiting together in the
  // kernel's order); more than one read holds stay for the next call, the descriptor readable.
  std::vector<int> take();
  // The first ending signal taken, or a crash signal another process sent; else 0. No system
  // call: every look at the keyboard asks.
  int ending_signal() const;
  // ending_signal(), or else one that came in and is not taken yet (it stays to be taken).
  int pending_ending_signal();
  // True when a SIGCONT is waiting, come after the last SIGTSTP taken: the stop it asked for is
  // cancelled.
  bool stop_cancelled() const;
  // While the terminal is given back for a stop, Ctrl+C, Ctrl+\ and Ctrl+Z typed in it are not
  // the program's to act on: taking it back drops the SIGINT, SIGQUIT and SIGTSTP waiting.
  void set_terminal_given_back(bool given_back);

  // True for the signals that end the program in order.
  static bool ends_program(int sig);

  // What a real crash runs first, with context, before the terminal is given back: it may call
  // only what is safe in a signal handler. Null for nothing; the handlers' removal clears it.
  static void on_crash(void (*rescue)(const void*), const void* context);

 private:
  // Reads what the descriptor holds: one read, or every one until it is empty.
  std::vector<int> read_signals(bool until_empty);

  bool ok_ = false;
  bool mask_set_ = false;
  bool terminal_given_back_ = false;
  int wake_fd_ = -1;
  sigset_t relayed_{};
  sigset_t previous_mask_{};
  std::vector<struct sigaction> previous_;  // the crash signals' handlers
};

}  // namespace terminal
