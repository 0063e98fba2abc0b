// The real program run in a pseudo-terminal, its output read back through a terminal emulator.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness.h"
#include "vterm_screen.h"

namespace test_support {

inline constexpr int kWaitMs =
    20000;  // generous: a loaded machine running sanitized builds is slow

inline const std::string kSoftKeys =
    "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ";

// What a test changes in the program's environment: each name set to its value, or taken out
// of the environment where the value is empty.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the program on the slave side of a pseudo-terminal and keeps a screen of what it wrote.
// The program gets a UTF-8 locale and no tmux unless the test says otherwise.
// Without a directory of the test's it runs in a temporary one of its own, so that nothing it
// writes (a rescue copy, a presets file) lands where the tests were started.
class Program {
 public:
  explicit Program(const char* term = "xterm-256color", int rows = 25, int cols = 80,
                   std::vector<std::string> args = {}, std::string dir = {},
                   const Environment& environment = {})
      : vt_(rows, cols) {
    if (dir.empty()) dir = own_dir_.path().string();
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    std::vector<char*> argv{const_cast<char*>(VISTREL_BINARY)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      setenv("TERM", term, 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("LC_ALL");
      unsetenv("LC_CTYPE");
      unsetenv("TMUX");
      for (const auto& [name, value] : environment) {
        if (value.empty()) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), value.c_str(), 1);
        }
      }
      rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
      execv(VISTREL_BINARY, argv.data());
      _exit(127);
    }
  }
  // The program with command-line arguments, run in a directory of the test's.
  Program(std::vector<std::string> args, std::string dir)
      : Program("xterm-256color", 25, 80, std::move(args), std::move(dir)) {}
  // The program with changes to its environment.
  Program(const char* term, const Environment& environment)
      : Program(term, 25, 80, {}, {}, environment) {}
  ~Program() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  pid_t pid() const { return pid_; }
  VtScreen& screen() { return vt_; }
  int master() const { return master_; }

  void send(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Reads the program's output until done() holds or the time is up.
  bool wait_for(const std::function<bool()>& done, int timeout_ms = kWaitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return done();
    }
    return true;
  }

  // Waits for the program to end, reading what it writes on the way out.
  std::optional<int> wait_exit(int timeout_ms = kWaitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!status_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        break;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      if (!read_some(std::min<int>(50, static_cast<int>(left.count())))) {
        pollfd none{-1, 0, 0};
        poll(&none, 0, 10);
      }
    }
    while (read_some(50)) {
    }
    return status_;
  }

  // The terminal modes the program has set, as seen from the master side.
  termios modes() const {
    termios t{};
    tcgetattr(master_, &t);
    return t;
  }

  bool row_starts(int row, std::string_view text) { return vt_.row_text(row).rfind(text, 0) == 0; }
  // Every byte the program wrote, as it came.
  const std::string& output() const { return output_; }

  // Writes to the terminal as another program would (a message, a background job): straight
  // to the terminal device, not through the program.
  void write_from_outside(std::string_view bytes) {
    const int fd = ::open(ptsname(master_), O_WRONLY | O_NOCTTY);
    if (fd < 0) return;
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n <= 0) break;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[8192];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    vt_.feed(std::string_view(buf, static_cast<size_t>(n)));
    output_.append(buf, static_cast<size_t>(n));
    return true;
  }

  test_support::TempDir own_dir_;
  VtScreen vt_;
  std::string output_;
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Passes the two opening pages, each with a key; what start-up does next is the caller's.
inline bool passed_opening_pages(Program& p) {
  for (int page = 0; page < 2; ++page) {
    if (!p.wait_for([&] {
          return p.screen().row_text(24).find("Press any key for next page") != std::string::npos;
        })) {
      return false;
    }
    // The title page is followed by the notice page: wait until the first page has gone.
    const std::string first_row = p.screen().row_text(4);
    p.send(" ");
    if (page == 0 && !p.wait_for([&] { return p.screen().row_text(4) != first_row; })) return false;
  }
  return true;
}

// Passes the two opening pages, each with a key, and waits for the editor's soft-key line.
inline bool started_up(Program& p) {
  return passed_opening_pages(p) &&
         p.wait_for([&] { return p.screen().row_text(25) == kSoftKeys; });
}

}  // namespace test_support
