// Signal handlers: a self-pipe and flags for the program's own flow, and the terminal given back
// on a crash.
#include "terminal/terminal_signals.h"

#include <fcntl.h>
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

// What the handlers need, filled in before they are installed and left alone while they are.
// This is the program's only global: a handler gets nothing but the signal number.
struct HandlerState {
  int wake_fd = -1;
  int tty_in = -1;
  int tty_out = -1;
  int first_real_time = 0;
  int last_real_time = -1;
  volatile sig_atomic_t terminal_given_back = 0;
  volatile sig_atomic_t ending_signal = 0;
  volatile sig_atomic_t continues = 0;          // SIGCONTs so far
  volatile sig_atomic_t continues_at_stop = 0;  // their number when the last SIGTSTP came
  void (*crash_rescue)(const void*) = nullptr;  // saves the page on a crash
  const void* crash_rescue_context = nullptr;
  char restore[256] = {};
  size_t restore_len = 0;
  struct termios saved {};
};
HandlerState handler_state;

bool is_ending(int sig) {
  if (sig >= handler_state.first_real_time && sig <= handler_state.last_real_time) return true;
  for (int ending : kEnding) {
    if (sig == ending) return true;
  }
  return false;
}

void relay(int sig) {
  if (handler_state.terminal_given_back && (sig == SIGINT || sig == SIGQUIT || sig == SIGTSTP)) {
    return;
  }
  const int saved_errno = errno;
  if (sig == SIGCONT) handler_state.continues = handler_state.continues + 1;
  if (sig == SIGTSTP) handler_state.continues_at_stop = handler_state.continues;
  if (is_ending(sig) && handler_state.ending_signal == 0) handler_state.ending_signal = sig;
  const auto byte = static_cast<unsigned char>(sig);
  [[maybe_unused]] ssize_t n = ::write(handler_state.wake_fd, &byte, 1);
  errno = saved_errno;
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
    const auto byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] ssize_t n = ::write(handler_state.wake_fd, &byte, 1);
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
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wake_read_ = fds[0];
  wake_write_ = fds[1];

  handler_state.wake_fd = wake_write_;
  handler_state.tty_in = tty_in;
  handler_state.tty_out = tty_out;
  handler_state.first_real_time = SIGRTMIN;
  handler_state.last_real_time = SIGRTMAX;
  handler_state.terminal_given_back = 0;
  handler_state.ending_signal = 0;
  handler_state.continues = 0;
  handler_state.continues_at_stop = 0;
  handler_state.saved = modes.saved();
  const std::string& restore = modes.leave_string();
  handler_state.restore_len = std::min(restore.size(), sizeof handler_state.restore);
  std::memcpy(handler_state.restore, restore.data(), handler_state.restore_len);

  relayed_.assign(kJobControl.begin(), kJobControl.end());
  relayed_.insert(relayed_.end(), kEnding.begin(), kEnding.end());
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) relayed_.push_back(sig);
  crashes_.assign(kCrashes.begin(), kCrashes.end());
  previous_.resize(relayed_.size() + crashes_.size());

  struct sigaction sa {};
  // One relayed signal never interrupts the handler of another: a SIGCONT inside the handler of
  // a SIGTSTP would be counted before the stop it cancels.
  sigemptyset(&sa.sa_mask);
  for (int sig : relayed_) sigaddset(&sa.sa_mask, sig);
  sa.sa_handler = relay;
  sa.sa_flags = SA_RESTART;
  for (size_t i = 0; i < relayed_.size(); ++i) sigaction(relayed_[i], &sa, &previous_[i]);
  sa.sa_sigaction = crash;
  sa.sa_flags = SA_SIGINFO | SA_RESTART;
  for (size_t i = 0; i < crashes_.size(); ++i) {
    sigaction(crashes_[i], &sa, &previous_[relayed_.size() + i]);
  }
  ok_ = true;
}

TerminalSignals::~TerminalSignals() {
  if (ok_) {
    for (size_t i = 0; i < relayed_.size(); ++i) sigaction(relayed_[i], &previous_[i], nullptr);
    for (size_t i = 0; i < crashes_.size(); ++i) {
      sigaction(crashes_[i], &previous_[relayed_.size() + i], nullptr);
    }
    handler_state.wake_fd = -1;
    handler_state.restore_len = 0;
    handler_state.crash_rescue = nullptr;
    handler_state.crash_rescue_context = nullptr;
  }
  if (wake_read_ >= 0) close(wake_read_);
  if (wake_write_ >= 0) close(wake_write_);
}

std::vector<int> TerminalSignals::take() {
  std::vector<int> sigs;
  unsigned char buf[64];
  for (;;) {
    ssize_t n = ::read(wake_read_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) sigs.push_back(buf[i]);
  }
  return sigs;
}

int TerminalSignals::ending_signal() const {
  return handler_state.ending_signal;
}

bool TerminalSignals::stop_cancelled() const {
  return handler_state.continues != handler_state.continues_at_stop;
}

void TerminalSignals::set_terminal_given_back(bool given_back) {
  handler_state.terminal_given_back = given_back ? 1 : 0;
}

bool TerminalSignals::ends_program(int sig) {
  // A crash signal reaches the pipe only when another process sent it.
  return is_ending(sig) || is_crash(sig);
}

void TerminalSignals::on_crash(void (*rescue)(const void*), const void* context) {
  handler_state.crash_rescue = nullptr;  // never the new function with the old context
  handler_state.crash_rescue_context = context;
  handler_state.crash_rescue = rescue;
}

}  // namespace terminal
