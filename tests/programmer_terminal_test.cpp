// The real program in a pseudo-terminal: F4 and the questionnaire typed as a person would,
// down to the bytes of the output file it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kTimeLimit = std::chrono::seconds(10);

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vistrel-pty-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The program on the other side of a pseudo-terminal of 80 x 25, working in dir, with its
// per-user folder in dir as well.
class Program {
 public:
  explicit Program(const fs::path& dir) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("HOME", dir.c_str(), 1);
      setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
      execl(VISTREL_BINARY, VISTREL_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0 && master_ >= 0; }
  const std::string& output() const { return output_; }

  void send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Reads what the program writes until text has appeared in it since the last mark, the
  // program ended, or the time is up.
  bool wait_for_text(const std::string& text) {
    const auto end = Clock::now() + kTimeLimit;
    while (output_.find(text, mark_) == std::string::npos) {
      if (Clock::now() > end || !read_some(100)) {
        if (Clock::now() > end || exited()) return false;
      }
    }
    mark_ = output_.find(text, mark_) + text.size();
    return true;
  }

  // Reads on until the program has ended; its exit status, or -1 when it did not end in time.
  int wait_exit() {
    const auto end = Clock::now() + kTimeLimit;
    while (!exited() && Clock::now() < end) read_some(50);
    return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buffer[8192];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }
  bool exited() {
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return ended_;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  std::string output_;
  size_t mark_ = 0;
};

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits until a file stands under the name (the program replaces files in one rename).
bool wait_for_file(const fs::path& path) {
  const auto end = Clock::now() + kTimeLimit;
  while (!fs::exists(path)) {
    if (Clock::now() > end) return false;
    usleep(20000);
  }
  return true;
}

TEST(ProgrammersInterfaceTerminal, F4WritesTheWorkedExampleFile) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  Program p(dir.path());
  ASSERT_TRUE(p.started());
  if (!p.wait_for_text("Prog")) {
    if (p.output().find("terminal support is not built yet") != std::string::npos) {
      GTEST_SKIP() << "this build has no terminal layer";
    }
    FAIL() << "no editor soft keys; the program wrote: " << p.output();
  }
  p.send("Hello\r  World");
  p.send("\x1bOS");  // F4
  ASSERT_TRUE(p.wait_for_text("Number Lines (y/n):"));
  p.send("y\r100\r10\ry\rPut(^,1,\r)\r0\ry\ry\r");
  ASSERT_TRUE(p.wait_for_text("Filename:"));
  p.send("OUT.BAS\r");
  ASSERT_TRUE(wait_for_file(dir.path() / "OUT.BAS")) << p.output();
  EXPECT_EQ(file_bytes(dir.path() / "OUT.BAS"),
            " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  World\")\r\n");
  // Back in the editor, which ends on F10 and Y.
  ASSERT_TRUE(p.wait_for_text("Exit"));
  p.send("\x1b[21~");
  ASSERT_TRUE(p.wait_for_text("Have You Saved (Y/N):"));
  p.send("Y\r");
  EXPECT_EQ(p.wait_exit(), 0);
}

}  // namespace
