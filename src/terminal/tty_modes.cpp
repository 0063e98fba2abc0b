// Raw mode, the alternate screen, and giving both back.
#include "terminal/tty_modes.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "terminal/mouse_report.h"

namespace terminal {
namespace {

// Bracketed paste: the terminal marks pasted text, so a paste is placed whole, not typed.
constexpr std::string_view kBracketedPasteOn = "\x1b[?2004h";
constexpr std::string_view kBracketedPasteOff = "\x1b[?2004l";

}  // namespace

TtyModes::TtyModes(int in_fd, int out_fd, const TerminalCaps& caps)
    : in_fd_(in_fd), out_fd_(out_fd) {
  ok_ = tcgetattr(in_fd_, &saved_) == 0;
  raw_ = saved_;
  raw_.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                         IXON | IXOFF);
  raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw_.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw_.c_cflag |= CS8;
  raw_.c_cc[VMIN] = 0;
  raw_.c_cc[VTIME] = 0;

  enter_ = caps.enter_screen + caps.line_set_enable;
  enter_ += kBracketedPasteOn;
  if (caps.mouse) enter_ += kMouseOn;
  // The mouse goes back to the terminal first, so that its own selection works again. The
  // page's scrolling region goes too, whenever the program ends, and so does the line-drawing
  // set.
  leave_ = caps.mouse ? std::string(kMouseOff) : std::string();
  leave_ += "\x1b[r\x1b[m";
  leave_ += kBracketedPasteOff;
  if (caps.has_line_set()) leave_ += caps.line_set_off;
  if (caps.synchronized_output) leave_ += "\x1b[?2026l";
  leave_ += caps.cursor_normal;
  leave_ += "\x1b[?25h";
  // Without an alternate screen the page would stay behind the shell's prompt: clear it.
  leave_ += caps.has_alternate_screen() ? caps.leave_screen : "\x1b[H\x1b[2J";
}

TtyModes::~TtyModes() {
  leave();
}

void TtyModes::write_string(const std::string& s) const {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(out_fd_, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; nothing more to do for it
    done += static_cast<size_t>(n);
  }
}

void TtyModes::enter() {
  if (!ok_) return;
  if (!entered_) tcsetattr(in_fd_, TCSADRAIN, &raw_);
  if (!screen_entered_) write_string(enter_);
  entered_ = true;
  screen_entered_ = true;
}

void TtyModes::leave() {
  if (!ok_ || !entered_) return;
  write_string(leave_);
  tcsetattr(in_fd_, TCSADRAIN, &saved_);
  entered_ = false;
  screen_entered_ = false;
}

void TtyModes::reapply() {
  if (!ok_ || !entered_) return;
  tcsetattr(in_fd_, TCSADRAIN, &raw_);
  write_string(enter_);
  screen_entered_ = true;
}

}  // namespace terminal
