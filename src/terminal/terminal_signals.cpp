// Signals: blocked and read from a signal descriptor by the program's own flow, and a handler
// that gives the terminal back on a crash.
#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace terminal {
namespace {

// Signals whose default action ends the process and that the program ends in order on; the
// real-time signals join them.
constexpr auto kEnding =
    std::to_array<int>({SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM,
                        SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT});
constexpr auto kJobControl = std::to_array<int>({SIGWINCH, SIGCONT, SIGTSTP});
constexpr auto kCrashes =
    std::to_array<int>({SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP});

// The signal a crash signal from another process is passed on as: it waits in the descriptor
// with the crash signal as its value, sent by the program itself, which nothing else does.
int carrier_signal() {
  return SIGRTMIN;
}

// What the crash handler needs, filled in before it is installed and left alone while it is.
// This is the program's only global: a handler gets nothing but the signal number.
struct HandlerState {
  int tty_in = -1;
  int tty_out = -1;
  int carrier = 0;
  volatile sig_atomic_t ending_signal = 0;
  void (*crash_rescue)(const void*) = nullptr;  // saves the page on a crash
  const void* crash_rescue_context = nullptr;
  char restore[256] = {};
  size_t restore_len = 0;
  struct termios saved {};
};
HandlerState handler_state;

bool is_ending(int sig) {
  if (sig >= SIGRTMIN && sig <= SIGRTMAX) return true;
  for (int ending : kEnding) {
    if (sig == ending) return true;
  }
  return false;
}

bool is_crash(int sig) {
  for (int crash : kCrashes) {
    if (sig == crash) return true;
  }
  return false;
}

// A crash signal: from another process (kill, sigqueue) it ends the program in order, as the
// ending signals do; a real fault, or an abort of the program's own, saves the page by the
// prepared rescue, gives the terminal back and ends the program with the signal.
void crash(int sig, siginfo_t* info, void*) {
  if (info != nullptr && info->si_code <= 0 && info->si_pid != getpid()) {
    const int saved_errno = errno;
    if (handler_state.ending_signal == 0) handler_state.ending_signal = sig;
    sigval value{};
    value.sival_int = sig;
    sigqueue(getpid(), handler_state.carrier, value);
    errno = saved_errno;
    return;
  }
  // One handler call only: a second fault while the rescue is written ends the program at once.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  for (int crash : kCrashes) sigaction(crash, &plain, nullptr);
  if (handler_state.crash_rescue != nullptr) {
    handler_state.crash_rescue(handler_state.crash_rescue_context);
  }
  size_t done = 0;
  while (done < handler_state.restore_len) {
    ssize_t n = ::write(handler_state.tty_out, handler_state.restore + done,
                        handler_state.restore_len - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  tcsetattr(handler_state.tty_in, TCSANOW, &handler_state.saved);
  // The default action is back, so this ends the program as the signal would.
  raise(sig);
}

}  // namespace

TerminalSignals::TerminalSignals(int tty_in, int tty_out, const TtyModes& modes) {
  sigemptyset(&relayed_);
  for (int sig : kJobControl) sigaddset(&relayed_, sig);
  for (int sig : kEnding) sigaddset(&relayed_, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&relayed_, sig);
  if (sigprocmask(SIG_BLOCK, &relayed_, &previous_mask_) != 0) return;
  mask_set_ = true;
  wake_fd_ = signalfd(-1, &relayed_, SFD_NONBLOCK | SFD_CLOEXEC);
  if (wake_fd_ < 0) return;

  handler_state.tty_in = tty_in;
  handler_state.tty_out = tty_out;
  handler_state.carrier = carrier_signal();
  handler_state.ending_signal = 0;
  handler_state.saved = modes.saved();
  const std::string& restore = modes.leave_string();
  handler_state.restore_len = std::min(restore.size(), sizeof handler_state.restore);
  std::memcpy(handler_state.restore, restore.data(), handler_state.restore_len);

  previous_.resize(kCrashes.size());
  struct sigaction sa {};
  sa.sa_mask = relayed_;
  sa.sa_sigaction = crash;
  sa.sa_flags = SA_SIGINFO | SA_RESTART;
  for (size_t i = 0; i < kCrashes.size(); ++i) sigaction(kCrashes[i], &sa, &previous_[i]);
  ok_ = true;
}

TerminalSignals::~TerminalSignals() {
  if (ok_) {
    for (size_t i = 0; i < kCrashes.size(); ++i) sigaction(kCrashes[i], &previous_[i], nullptr);
    handler_state.restore_len = 0;
    handler_state.crash_rescue = nullptr;
    handler_state.crash_rescue_context = nullptr;
    // What came in and was not taken was noted and is dropped, as it would be with handlers:
    // unblocked, it would act with its default action now.
    read_signals(true);
  }
  if (wake_fd_ >= 0) close(wake_fd_);
  if (mask_set_) sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}

std::vector<int> TerminalSignals::read_signals(bool until_empty) {
  std::vector<int> sigs;
  signalfd_siginfo buf[32];
  for (;;) {
    const ssize_t n = ::read(wake_fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const size_t count = static_cast<size_t>(n) / sizeof buf[0];
    for (size_t i = 0; i < count; ++i) {
      int sig = static_cast<int>(buf[i].ssi_signo);
      if (sig == handler_state.carrier && buf[i].ssi_code == SI_QUEUE &&
          static_cast<pid_t>(buf[i].ssi_pid) == getpid()) {
        sig = buf[i].ssi_int;  // a crash signal from another process
      }
      if (terminal_given_back_ && (sig == SIGINT || sig == SIGQUIT || sig == SIGTSTP)) continue;
      if (is_ending(sig) && handler_state.ending_signal == 0) handler_state.ending_signal = sig;
      sigs.push_back(sig);
    }
    if (!until_empty || count < std::size(buf)) break;
  }
  return sigs;
}

std::vector<int> TerminalSignals::take() {
  // One read: a SIGCONT that comes after a SIGTSTP it takes waits for stop_cancelled to see it.
  return read_signals(false);
}

int TerminalSignals::ending_signal() const {
  return handler_state.ending_signal;
}

int TerminalSignals::pending_ending_signal() {
  if (handler_state.ending_signal != 0) return handler_state.ending_signal;
  sigset_t pending;
  if (sigpending(&pending) != 0) return 0;
  for (int sig = 1; sig <= SIGRTMAX; ++sig) {
    if (sigismember(&relayed_, sig) == 1 && sigismember(&pending, sig) == 1 && is_ending(sig)) {
      return sig;
    }
  }
  return 0;
}

bool TerminalSignals::stop_cancelled() const {
  sigset_t pending;
  return sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
}

void TerminalSignals::set_terminal_given_back(bool given_back) {
  if (terminal_given_back_ && !given_back) {
    // The keys typed while the terminal was given back were the shell's: their signals go.
    sigset_t typed;
    sigemptyset(&typed);
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP}) sigaddset(&typed, sig);
    const timespec now{};
    while (sigtimedwait(&typed, nullptr, &now) > 0) {
    }
  }
  terminal_given_back_ = given_back;
}

bool TerminalSignals::ends_program(int sig) {
  // A crash signal is taken only when another process sent it.
  return is_ending(sig) || is_crash(sig);
}

void TerminalSignals::on_crash(void (*rescue)(const void*), const void* context) {
  handler_state.crash_rescue = nullptr;  // never the new function with the old context
  handler_state.crash_rescue_context = context;
  handler_state.crash_rescue = rescue;
}

}  // namespace terminal
