// The terminal as key source and presenter, and the run of the program on it.
#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "terminal/clipboard_sequence.h"
#include "terminal/terminal_environment.h"

namespace terminal {

KeyDecoder key_decoder_for(const TerminalCaps& caps) {
  KeyDecoder decoder;
  decoder.set_shifted_keys_from_f11(caps.shifted_keys_from_f11);
  decoder.set_key_strings(caps.key_strings);
  decoder.set_mouse(caps.mouse);
  return decoder;
}

Terminal::Terminal(int in_fd, int out_fd, const TerminalCaps& caps, TtyModes& modes,
                   TerminalSignals& signals)
    : in_fd_(in_fd),
      out_fd_(out_fd),
      modes_(&modes),
      signals_(&signals),
      decoder_(key_decoder_for(caps)),
      renderer_(caps),
      clipboard_(caps.clipboard),
      escape_timeout_(caps.escape_timeout) {
  keys_.reserve(KeyDecoder::kMaxRead);
  update_size();
}

bool Terminal::read_input() {
  char buf[KeyDecoder::kMaxRead];
  ssize_t n = 0;
  do {
    n = ::read(in_fd_, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  if (n < 0 && errno != EAGAIN) hung_up_ = true;
  if (n <= 0) return false;  // more that is waiting is read after the next poll
  const size_t before = keys_.size();
  decoder_.feed(std::string_view(buf, static_cast<size_t>(n)), keys_);
  // Only the Esc timer needs the time of the input.
  if (decoder_.has_partial()) last_input_ = std::chrono::steady_clock::now();
  drop_keys_while_too_small(before);
  return true;
}

void Terminal::drop_keys_while_too_small(size_t first_new) {
  if (!renderer_.too_small() || keys_.size() == first_new) return;
  // Nothing of the page can be seen, so nothing may change it: the keys are dropped, and
  // the bell says so. A dropped paste takes its text with it, and a mouse report goes
  // without a bell: the pointer crossing the window is nothing typed.
  bool typed = false;
  for (size_t i = first_new; i < keys_.size(); ++i) {
    if (keys_[i] == console::kPasteKey) decoder_.take_paste();
    if (keys_[i] == console::kMouseKey) {
      decoder_.take_mouse();
    } else {
      typed = true;
    }
  }
  keys_.resize(first_new);
  if (typed) write_all(std::string_view(&kBell, 1));
}

std::chrono::milliseconds Terminal::partial_timeout() const {
  return decoder_.in_paste() ? std::max(kPasteTimeout, escape_timeout_) : escape_timeout_;
}

void Terminal::flush_if_due() {
  if (!decoder_.has_partial()) return;
  if (std::chrono::steady_clock::now() - last_input_ < partial_timeout()) return;
  const size_t before = keys_.size();
  decoder_.flush(keys_);
  drop_keys_while_too_small(before);
}

std::optional<console::PcKey> Terminal::next_key() {
  // An ending signal is acted on at the next look at the keyboard too, not only in the wait.
  if (const int sig = signals_->ending_signal(); sig != 0) throw TerminalEnded{sig};
  if (next_key_ == keys_.size()) flush_if_due();
  if (next_key_ == keys_.size()) return std::nullopt;
  const console::PcKey k = keys_[next_key_++];
  if (next_key_ == keys_.size()) {
    keys_.clear();
    next_key_ = 0;
  }
  if (k == console::kPasteKey) handed_paste_ = decoder_.take_paste();
  if (k == console::kMouseKey) handed_mouse_ = decoder_.take_mouse();
  return k;
}

std::optional<std::string> Terminal::take_paste() {
  return std::exchange(handed_paste_, std::nullopt);
}

std::optional<console::MouseEvent> Terminal::take_mouse() {
  return std::exchange(handed_mouse_, std::nullopt);
}

void Terminal::copy_to_clipboard(std::string_view text) {
  if (clipboard_) write_all(clipboard_sequence(text));
}

void Terminal::present(const console::Display& display) {
  const std::string& out = renderer_.render(display);
  if (!out.empty()) write_all(out);  // one write() per frame
}

void Terminal::repaint() {
  renderer_.invalidate();
}

void Terminal::wait_idle(const console::Display& display) {
  if (next_key_ < keys_.size()) return;
  // The keys of one read are all acted on before the frame is drawn: during a burst (a paste)
  // only the frame after its last key is.
  present(display);
  while (next_key_ == keys_.size()) {
    if (hung_up_) throw TerminalEnded{SIGHUP};
    int timeout_ms = -1;
    if (decoder_.has_partial()) {
      const auto waited = std::chrono::steady_clock::now() - last_input_;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(partial_timeout() - waited);
      timeout_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {signals_->wake_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeout_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminalEnded{SIGHUP};
    }
    if (ready == 0) {
      flush_if_due();
      continue;
    }
    if (fds[1].revents & POLLIN) act_on_signals(display);
    // A terminal that hung up may report input as well: once its reads give nothing more, the
    // hang-up is all there is, even when no signal came to say so (the session's leader took
    // it), so the wait never turns into a loop that reads nothing.
    const bool got_input = (fds[0].revents & POLLIN) && read_input();
    if (!got_input && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) hung_up_ = true;
  }
}

void Terminal::act_on_signals(const console::Display& display) {
  for (int sig : signals_->take()) {
    if (TerminalSignals::ends_program(sig)) throw TerminalEnded{sig};
    if (sig == SIGTSTP) {
      // Stopped from outside: give the terminal back while stopped, take it again after. A
      // SIGCONT that came after the SIGTSTP cancels the stop, also while the terminal was being
      // given back: stopping then would wait for a continue that has already come.
      if (signals_->stop_cancelled()) continue;
      give_terminal_back();
      if (!signals_->stop_cancelled()) kill(getpid(), SIGSTOP);
      modes_->enter();
      take_input_back();
      renderer_.invalidate();
    } else if (sig == SIGCONT) {
      // Whoever had the terminal meanwhile may have changed its modes and screen.
      modes_->reapply();
      renderer_.invalidate();
    }
    update_size();
    present(display);
  }
}

void Terminal::update_size() {
  winsize ws{};
  int rows = console::kDisplayRows;
  int cols = console::kDisplayCols;
  // A terminal that does not know its size (0 x 0) is taken to be the display's size.
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
  renderer_.resize(rows, cols);
}

void Terminal::give_terminal_back() {
  signals_->set_terminal_given_back(true);
  modes_->leave();
}

void Terminal::take_input_back() {
  signals_->set_terminal_given_back(false);
  decoder_.reset();
  keys_.clear();
  next_key_ = 0;
  handed_paste_.reset();
  handed_mouse_.reset();
  update_size();
}

void Terminal::invalidate() {
  modes_->enter();
  renderer_.invalidate();
}

void Terminal::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(out_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      wait_until_writable();
      continue;
    }
    if (n <= 0) {
      hung_up_ = true;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void Terminal::wait_until_writable() {
  // The terminal is not reading what the program sends (its output stopped, or a slow link):
  // an ending signal is acted on meanwhile, so the page is kept however long the terminal
  // waits: it is looked for at every timeout of the poll.
  for (;;) {
    if (const int sig = signals_->pending_ending_signal(); sig != 0) throw TerminalEnded{sig};
    pollfd out{out_fd_, POLLOUT, 0};
    const int ready = ::poll(&out, 1, kSignalLookMs);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return;
  }
}

namespace {

// The terminal for the program's frames as a file description of its own, which can be
// non-blocking without changing the one the program shares with the shell; -1 when the
// terminal cannot be opened again (the shared one is used then). The descriptor's link in /proc
// opens the device again in one call, where ttyname takes five; without /proc, ttyname.
int open_frame_output(int tty_fd) {
  constexpr int kFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  const std::string link = "/proc/self/fd/" + std::to_string(tty_fd);
  if (const int fd = ::open(link.c_str(), kFlags); fd >= 0) return fd;
  const char* name = ttyname(tty_fd);
  if (name == nullptr) return -1;
  return ::open(name, kFlags);
}

}  // namespace

int run_on_terminal(const TerminalOptions& options,
                    const std::function<int(console::Console&)>& body) {
  const int in_fd = STDIN_FILENO;
  if (!isatty(in_fd)) {
    std::fprintf(stderr, "vistrel: standard input is not a terminal; run vistrel in a terminal\n");
    return 1;
  }
  // The display goes where the keys come from, even when standard output is redirected.
  int out_fd = STDOUT_FILENO;
  int own_fd = -1;
  if (!isatty(out_fd)) {
    const char* name = ttyname(in_fd);
    own_fd = name ? ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
    if (own_fd < 0) {
      std::fprintf(stderr, "vistrel: cannot open the terminal for output\n");
      return 1;
    }
    out_fd = own_fd;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() {
      if (fd >= 0) close(fd);
    }
  } closer{own_fd};

  std::string problem;
  const std::optional<TerminalCaps> found = caps_for_environment(problem);
  if (!found) {
    std::fprintf(stderr, "vistrel: %s\n", problem.c_str());
    return 1;
  }
  TerminalCaps caps = *found;
  caps.mouse = caps.mouse && options.mouse;
  TtyModes modes(in_fd, out_fd, caps);
  if (!modes.ok()) {
    std::fprintf(stderr, "vistrel: cannot set up the terminal\n");
    return 1;
  }
  TerminalSignals signals(in_fd, out_fd, modes);
  if (!signals.ok()) {
    std::fprintf(stderr, "vistrel: cannot set up signal handling\n");
    return 1;
  }
  modes.enter();
  const int frame_fd = open_frame_output(out_fd);
  const FdCloser frame_closer{frame_fd};
  Terminal terminal(in_fd, frame_fd >= 0 ? frame_fd : out_fd, caps, modes, signals);
  console::Console console(terminal);
  int status = 0;
  try {
    status = body(console);
  } catch (const TerminalEnded& ended) {
    status = 128 + ended.signal;
  }
  modes.leave();
  return status;
}

}  // namespace terminal
