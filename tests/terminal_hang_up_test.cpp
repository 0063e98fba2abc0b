// The terminal hanging up when no hang-up signal reaches the program: its parent, the session's
// leader, ignores the signal and stays, so only the terminal's own end of input tells.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

// Reads what the program writes until its first frame has come and a pause follows.
void read_first_frame(int master) {
  std::string got;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, got.empty() ? 1000 : 300) <= 0) {
      if (!got.empty()) return;
      continue;
    }
    char buf[4096];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) return;
    got.append(buf, static_cast<size_t>(n));
  }
}

TEST(TerminalHangUp, EndOfInputWithoutTheSignalEndsTheProgram) {
  int master = -1;
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  const pid_t leader = forkpty(&master, nullptr, nullptr, &ws);
  ASSERT_GE(leader, 0);
  if (leader == 0) {
    // The session's leader takes the hang-up signal and ignores it; the program, its child,
    // is sent none.
    signal(SIGHUP, SIG_IGN);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    const pid_t program = fork();
    if (program == 0) {
      signal(SIGHUP, SIG_DFL);
      execl(VISTREL_BINARY, VISTREL_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(program, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  read_first_frame(master);
  close(master);
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 100 && ended == 0; ++i) {
    ended = waitpid(leader, &status, WNOHANG);
    if (ended == 0) usleep(50'000);
  }
  if (ended == 0) {
    kill(0 - leader, SIGKILL);  // the whole session's process group
    kill(leader, SIGKILL);
    waitpid(leader, &status, 0);
  }
  ASSERT_EQ(ended, leader) << "the program went on after its terminal hung up";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP) << "ends as on a hang-up";
}

}  // namespace
