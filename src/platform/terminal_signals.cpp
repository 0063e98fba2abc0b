// Signal handlers: a self-pipe for the idle wait, and the terminal given back on a crash.
#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<int, 7> kRelayed = {SIGWINCH, SIGCONT, SIGTSTP, SIGTERM,
                                         SIGHUP,   SIGINT,  SIGQUIT};
constexpr std::array<int, 5> kCrashes = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// What the handlers need, filled in before they are installed and left alone while they are.
// This is the program's only global: a handler gets nothing but the signal number.
struct HandlerState {
  int wake_fd = -1;
  int tty_in = -1;
  int tty_out = -1;
  volatile sig_atomic_t child_running = 0;
  char restore[128] = {};
  size_t restore_len = 0;
  struct termios saved {};
};
HandlerState handler_state;

// Handlers in place before ours, put back on removal.
struct Previous {
  std::array<struct sigaction, kRelayed.size()> relayed{};
  std::array<struct sigaction, kCrashes.size()> crashes{};
};
Previous previous;

void relay(int sig) {
  if (handler_state.child_running && (sig == SIGINT || sig == SIGQUIT || sig == SIGTSTP)) return;
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(sig);
  [[maybe_unused]] ssize_t n = ::write(handler_state.wake_fd, &byte, 1);
  errno = saved_errno;
}

void crash(int sig) {
  size_t done = 0;
  while (done < handler_state.restore_len) {
    ssize_t n = ::write(handler_state.tty_out, handler_state.restore + done,
                        handler_state.restore_len - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  tcsetattr(handler_state.tty_in, TCSANOW, &handler_state.saved);
  // The handler was installed to reset itself, so this ends the program as the signal would.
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
  handler_state.child_running = 0;
  handler_state.saved = modes.saved();
  const std::string& restore = modes.leave_string();
  handler_state.restore_len = std::min(restore.size(), sizeof handler_state.restore);
  std::memcpy(handler_state.restore, restore.data(), handler_state.restore_len);

  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = relay;
  sa.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kRelayed.size(); ++i) sigaction(kRelayed[i], &sa, &previous.relayed[i]);
  sa.sa_handler = crash;
  sa.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < kCrashes.size(); ++i) sigaction(kCrashes[i], &sa, &previous.crashes[i]);
  ok_ = true;
}

TerminalSignals::~TerminalSignals() {
  if (ok_) {
    for (size_t i = 0; i < kRelayed.size(); ++i)
      sigaction(kRelayed[i], &previous.relayed[i], nullptr);
    for (size_t i = 0; i < kCrashes.size(); ++i)
      sigaction(kCrashes[i], &previous.crashes[i], nullptr);
    handler_state.wake_fd = -1;
    handler_state.restore_len = 0;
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

void TerminalSignals::set_child_running(bool running) {
  handler_state.child_running = running ? 1 : 0;
}

bool TerminalSignals::ends_program(int sig) {
  return sig == SIGTERM || sig == SIGHUP || sig == SIGINT || sig == SIGQUIT;
}

}  // namespace platform
