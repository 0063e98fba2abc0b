// The terminal's modes: raw input and the full-screen state, entered and given back.
#pragma once

#include <termios.h>

#include <string>

#include "terminal/terminal_caps.h"

namespace terminal {

// Saves the terminal's modes when made and puts them back when destroyed. Raw mode here means:
// no signals from Ctrl+C, Ctrl+Z or Ctrl+\, no flow control from Ctrl+S and Ctrl+Q, no CR
// translation either way, no echo, and reads that return at once with what is there.
class TtyModes {
 public:
  TtyModes(int in_fd, int out_fd, const TerminalCaps& caps);
  ~TtyModes();
  TtyModes(const TtyModes&) = delete;
  TtyModes& operator=(const TtyModes&) = delete;

  // False when the modes could not be read (not a terminal).
  bool ok() const { return ok_; }
  // Raw mode and the alternate screen.
  void enter();
  // The saved modes, the normal screen, default colours and a visible cursor of normal shape.
  void leave();
  // Raw mode and the alternate screen again, after someone else may have changed them.
  void reapply();

  const struct termios& saved() const { return saved_; }
  // What leave() writes, prepared once so a crash handler can write it as it stands.
  const std::string& leave_string() const { return leave_; }

 private:
  void write_string(const std::string& s) const;

  int in_fd_;
  int out_fd_;
  bool ok_ = false;
  bool entered_ = false;
  bool screen_entered_ = false;  // the enter string (alternate screen) has been written
  struct termios saved_ {};
  struct termios raw_ {};
  std::string enter_;
  std::string leave_;
};

}  // namespace terminal
