// The real program in a pseudo-terminal, read back through a terminal emulator.
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness.h"
#include "pty_program.h"
#include "vterm_screen.h"

namespace {

using test_support::Environment;
using test_support::kSoftKeys;
using test_support::kWaitMs;
using test_support::passed_opening_pages;
using test_support::Program;
using test_support::started_up;
using test_support::VtScreen;

// Whether the bytes set a foreground or background colour (SGR 30-49, 90-107) anywhere.
bool sets_a_colour(const std::string& output) {
  static const std::regex sgr("\x1b\\[([0-9;]*)m");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), sgr);
       it != std::sregex_iterator(); ++it) {
    std::stringstream params((*it)[1].str());
    for (std::string code; std::getline(params, code, ';');) {
      const int n = code.empty() ? 0 : std::stoi(code);
      if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) return true;
    }
  }
  return false;
}

// NO_COLOR, set and not empty, draws the opening pages and the File menu as a monochrome terminal
// shows them; without it they have their colours.
TEST(Terminal, NoColorDrawsWithoutColours) {
  for (const char* no_color : {"", "1"}) {
    SCOPED_TRACE(std::string("NO_COLOR=") + no_color);  // empty: not set
    Program p("xterm-256color", {{"NO_COLOR", no_color}});
    ASSERT_TRUE(started_up(p));
    p.send("\x1bOQ");  // F2: the File menu
    ASSERT_TRUE(p.wait_for([&] { return p.row_starts(25, "1Help   2Save"); }));
    EXPECT_EQ(sets_a_colour(p.output()), *no_color == '\0');
  }
}

TEST(Terminal, StartsFullScreenWithTheSoftKeyLineInReverseVideo) {
  Program p;
  ASSERT_TRUE(p.started());
  ASSERT_TRUE(started_up(p)) << p.screen().row_text(25);
  VtScreen& vt = p.screen();
  EXPECT_TRUE(vt.alt_screen());
  EXPECT_TRUE(vt.cell(25, 2).attrs.reverse);  // "Help"
  EXPECT_TRUE(vt.cell(25, 7).attrs.reverse);
  EXPECT_FALSE(vt.cell(25, 1).attrs.reverse);  // the key number
  EXPECT_FALSE(vt.cell(25, 8).attrs.reverse);
  EXPECT_TRUE(vt.cell(25, 76).attrs.reverse);  // "Exit" after the two-column "10"
  EXPECT_FALSE(vt.cell(1, 1).attrs.reverse);
  const VTermScreenCell page = vt.cell(1, 1);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_FG(&page.fg));  // the page in the user's own colours
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&page.bg));
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(vt.row_text(r), std::string(80, ' ')) << r;
  EXPECT_TRUE(vt.cursor_visible());
  EXPECT_EQ(vt.cursor_shape(), VTERM_PROP_CURSORSHAPE_BLOCK);
  EXPECT_EQ(vt.cursor_row(), 1);
  EXPECT_EQ(vt.cursor_col(), 1);

  // Raw mode: no signals, no flow control, no CR translation, no output processing.
  const termios t = p.modes();
  EXPECT_FALSE(t.c_lflag & ISIG);
  EXPECT_FALSE(t.c_lflag & ICANON);
  EXPECT_FALSE(t.c_lflag & ECHO);
  EXPECT_FALSE(t.c_iflag & IXON);
  EXPECT_FALSE(t.c_iflag & ICRNL);
  EXPECT_FALSE(t.c_oflag & OPOST);
}

TEST(Terminal, KeysArriveAsThePcKeysTheyAre) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("Hello");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "Hello "); })) << vt.row_text(1);
  EXPECT_EQ(vt.cursor_col(), 6);

  // Ctrl+Home is a key of its own: it types nothing.
  p.send("\x1b[1;5H");
  p.send("Z");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "HelloZ "); })) << vt.row_text(1);

  // Ctrl+Q, Ctrl+C and Ctrl+S reach the program as keys, neither signals nor flow control:
  // Ctrl+Q types its character, Ctrl+C centres the row, Ctrl+S erases to the right.
  const std::string centred = std::string(36, ' ') + "HelloZ◄ ";
  p.send("\x11\x03");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, centred); })) << vt.row_text(1);
  p.send("\x13\r");
  p.send("after");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "after "); })) << vt.row_text(2);

  // Alt+Ins opens a row at the cursor's row: "after" moves down; Alt+Del closes it again.
  p.send("\x1b[2;3~");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(3, "after ") && p.row_starts(2, "  "); }));
  EXPECT_TRUE(p.row_starts(1, centred));
  p.send("\x1b[3;3~");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "after "); })) << vt.row_text(2);

  // Esc on its own types character 27, shown as its glyph, never as a raw ESC.
  p.send("\x1b");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "after← "); })) << vt.row_text(2);
  p.send("!");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "after←! "); })) << vt.row_text(2);
  EXPECT_EQ(vt.cursor_row(), 2);
  EXPECT_EQ(vt.cursor_col(), 8);

  // UTF-8 text is typed as its code page 437 characters.
  p.send("╔═╗");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "after←!╔═╗ "); })) << vt.row_text(2);
  EXPECT_TRUE(p.row_starts(25, "1Help"));
}

TEST(Terminal, ExitQuestionInItsColoursThenTheTerminalIsGivenBack) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("\x1b[21~");  // F10
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 30, 51) == "│Have You Saved (Y/N):"; }))
      << vt.row_text(22);
  for (int col : {30, 31, 45, 58}) {
    const VTermScreenCell c = vt.cell(22, col);
    ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&c.fg) && VTERM_COLOR_IS_INDEXED(&c.bg)) << col;
    EXPECT_EQ(c.fg.indexed.idx, 11) << "yellow, column " << col;
    EXPECT_EQ(c.bg.indexed.idx, 4) << "blue, column " << col;
  }
  EXPECT_EQ(vt.row_text(21, 30, 58), "┌───────────────────────────┐");
  EXPECT_EQ(vt.cursor_row(), 22);
  EXPECT_EQ(vt.cursor_col(), 52);
  EXPECT_EQ(vt.cursor_shape(), VTERM_PROP_CURSORSHAPE_UNDERLINE);

  p.send("Y\r");
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status.has_value());
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_FALSE(vt.alt_screen());
  EXPECT_TRUE(vt.cursor_visible());
  const termios t = p.modes();
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_lflag & ISIG);
  EXPECT_TRUE(t.c_lflag & ECHO);
}

TEST(Terminal, WorksUnderEachTerminalType) {
  struct Case {
    const char* term;
    bool bright_as_bold;  // 8-colour terminals show bright yellow as bold brown
    bool alt_screen;
  };
  for (const Case c : {Case{"xterm-256color", false, true}, Case{"tmux-256color", false, true},
                       Case{"screen", true, true}, Case{"linux", true, false}}) {
    Program p(c.term);
    ASSERT_TRUE(started_up(p)) << c.term << ": " << p.screen().row_text(25);
    VtScreen& vt = p.screen();
    EXPECT_EQ(vt.alt_screen(), c.alt_screen) << c.term;
    EXPECT_TRUE(vt.cell(25, 2).attrs.reverse) << c.term;
    p.send("Hi[1;5H[2;3~");  // Ctrl+Home, then Alt+Ins moves the row down
    ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "Hi "); })) << c.term;
    p.send("[21~");
    ASSERT_TRUE(p.wait_for([&] { return p.row_starts(22, std::string(29, ' ') + "│Have"); }))
        << c.term;
    const VTermScreenCell h = vt.cell(22, 31);
    ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&h.fg)) << c.term;
    EXPECT_EQ(h.fg.indexed.idx, c.bright_as_bold ? 3 : 11) << c.term;
    EXPECT_EQ(h.attrs.bold, c.bright_as_bold) << c.term;
    EXPECT_EQ(h.bg.indexed.idx, 4) << c.term;
    p.send("y\r");
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << c.term;
    EXPECT_FALSE(vt.alt_screen()) << c.term;
    EXPECT_TRUE(vt.cursor_visible()) << c.term;
    EXPECT_TRUE(p.modes().c_lflag & ICANON) << c.term;
  }
}

// Terminals whose entries name keys in forms of their own: each one's F10 asks the exit question.
TEST(Terminal, TheEntrysOwnKeysReachTheProgram) {
  struct Case {
    const char* term;
    const char* f10;
  };
  for (const Case c : {Case{"vt100", "\x1bOx"}, Case{"sun", "\x1b[233z"}, Case{"mach", "\x1bOY"},
                       Case{"cons25", "\x1b[V"}}) {
    Program p(c.term);
    ASSERT_TRUE(started_up(p)) << c.term << ": " << p.screen().row_text(25);
    p.send(c.f10);
    ASSERT_TRUE(p.wait_for([&] { return p.row_starts(22, std::string(29, ' ') + "│Have"); }))
        << c.term << ": " << p.screen().row_text(1);
    p.send("y\r");
    const std::optional<int> status = p.wait_exit();
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << c.term;
  }
}

// Sends the bytes one at a time with a pause between them, as a slow link may deliver a key.
// Returns the longest pause there was, which a busy machine can make longer than asked.
std::chrono::milliseconds send_apart(Program& p, std::string_view bytes,
                                     std::chrono::milliseconds pause) {
  std::chrono::milliseconds longest{0};
  auto last = std::chrono::steady_clock::now();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) {
      std::this_thread::sleep_for(pause);
      const auto now = std::chrono::steady_clock::now();
      longest =
          std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
    }
    p.send(bytes.substr(i, 1));
    last = std::chrono::steady_clock::now();
  }
  return longest;
}

// F2's bytes arriving apart open the File menu while each comes within the wait ESCDELAY sets
// (100 ms by default); with a shorter wait the Esc acts alone and the rest is typed.
TEST(Terminal, AKeyWhoseBytesArriveApartIsThatKeyWithinTheEscapeDelay) {
  struct Case {
    const char* escdelay;  // empty: not set
    int pause_ms;
    int wait_ms;  // what the program waits for the next byte of a key
    bool key_kept;
  };
  for (const Case c :
       {Case{"", 60, 100, true}, Case{"10", 60, 10, false}, Case{"3000", 300, 3000, true},
        Case{"-5", 60, 100, true}, Case{"99999", 60, 100, true}}) {
    // A pause the machine made as long as the wait itself tells nothing: that run is tried
    // again, and a case no run could show is left out with a note.
    for (int attempt = 0;; ++attempt) {
      Program p("xterm-256color", {{"ESCDELAY", c.escdelay}});
      ASSERT_TRUE(started_up(p)) << c.escdelay;
      VtScreen& vt = p.screen();
      const auto longest = send_apart(p, "\x1bOQ", std::chrono::milliseconds(c.pause_ms));
      if (c.key_kept && longest.count() >= c.wait_ms) {
        if (attempt < 2) continue;
        std::printf("ESCDELAY \"%s\" left out: the pauses ran to %lld ms\n", c.escdelay,
                    static_cast<long long>(longest.count()));
        break;
      }
      if (c.key_kept) {
        EXPECT_TRUE(p.wait_for([&] { return vt.row_text(25).rfind("1Help   2Save", 0) == 0; }))
            << "ESCDELAY " << c.escdelay << ": " << vt.row_text(1);
      } else {
        EXPECT_TRUE(p.wait_for([&] { return p.row_starts(1, "←OQ "); }))
            << "ESCDELAY " << c.escdelay << ": " << vt.row_text(1);
        EXPECT_EQ(vt.row_text(25), kSoftKeys);
      }
      break;
    }
  }
}

// Every signal whose default action ends the program gives the terminal back, and when sent
// from outside ends it in order, the crash signals too (a real crash is another matter, below).
// A blank page leaves no rescue copy behind.
TEST(Terminal, SignalsFromOutsideEndItWithTheTerminalGivenBack) {
  struct Case {
    int sig;
    bool ends_in_order;  // exit status 128 + signal; otherwise killed by the signal itself
  };
  // SIGRTMIN also carries a crash signal another process sent; sent itself it ends the program
  // as any other real-time signal does.
  const Case cases[] = {
      {SIGTERM, true},  {SIGHUP, true},       {SIGINT, true},  {SIGQUIT, true},   {SIGPIPE, true},
      {SIGUSR1, true},  {SIGUSR2, true},      {SIGALRM, true}, {SIGVTALRM, true}, {SIGPROF, true},
      {SIGXCPU, true},  {SIGRTMIN + 3, true}, {SIGSEGV, true}, {SIGABRT, true},   {SIGBUS, true},
      {SIGFPE, true},   {SIGILL, true},       {SIGSYS, true},  {SIGTRAP, true},   {SIGRTMIN, true},
      {SIGRTMAX, true}, {SIGIO, true},        {SIGPWR, true},  {SIGSTKFLT, true},
  };
  for (const Case c : cases) {
    test_support::TempDir dir;
    Program p({}, dir.path().string());
    ASSERT_TRUE(started_up(p)) << c.sig;
    ASSERT_TRUE(p.screen().alt_screen());
    kill(p.pid(), c.sig);
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status.has_value()) << c.sig;
    if (c.ends_in_order) {
      ASSERT_TRUE(WIFEXITED(*status)) << c.sig;
      EXPECT_EQ(WEXITSTATUS(*status), 128 + c.sig);
    } else {
      ASSERT_TRUE(WIFSIGNALED(*status)) << c.sig;
      EXPECT_EQ(WTERMSIG(*status), c.sig);
    }
    EXPECT_FALSE(p.screen().alt_screen()) << c.sig;
    EXPECT_EQ(p.screen().mouse_mode(), VTERM_PROP_MOUSE_NONE) << c.sig;
    EXPECT_TRUE(p.screen().cursor_visible()) << c.sig;
    EXPECT_TRUE(p.modes().c_lflag & ICANON) << c.sig;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.sig;
  }
}

// The names in dir that a rescue copy has.
std::vector<std::filesystem::path> rescue_copies(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("vistrel-rescue-", 0) == 0) found.push_back(e.path());
  }
  return found;
}

// The page is saved as a rescue copy before the terminal is given back, idle or in the middle
// of a prompt or a help page, and where it went is said once the terminal is back.
TEST(Terminal, AnEndingSignalSavesThePageAsARescueCopy) {
  struct Case {
    const char* where;
    int sig;
    std::string keys;      // after the page text
    std::string wait_for;  // on row 22 or 24 before the signal
  };
  const Case cases[] = {
      {"idle", SIGHUP, "", ""},
      {"in the file name prompt", SIGTERM, "\x1bOQ\x1bOQnam", "Filename:nam"},
      {"in the help pages", SIGINT, "\x1bOP", "Press any key for next page"},
      // The crash signals sent with kill are endings from outside like the others.
      {"idle", SIGSEGV, "", ""},
      {"idle", SIGABRT, "", ""},
      {"idle", SIGBUS, "", ""},
      {"idle", SIGFPE, "", ""},
      {"idle", SIGILL, "", ""},
      {"idle", SIGSYS, "", ""},
      {"idle", SIGTRAP, "", ""},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    Program p({}, dir.path().string());
    ASSERT_TRUE(started_up(p)) << c.where;
    VtScreen& vt = p.screen();
    p.send("unsaved work\r╔═╗" + c.keys);
    if (c.wait_for.empty()) {
      ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "╔═╗ "); })) << c.where;
    } else {
      ASSERT_TRUE(p.wait_for([&] {
        return vt.row_text(22).find(c.wait_for) != std::string::npos ||
               vt.row_text(24).find(c.wait_for) != std::string::npos;
      })) << c.where;
    }
    kill(p.pid(), c.sig);
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status && WIFEXITED(*status)) << c.where;
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.sig) << c.where;
    EXPECT_FALSE(vt.alt_screen()) << c.where;
    EXPECT_TRUE(p.modes().c_lflag & ICANON) << c.where;
    const std::vector<std::filesystem::path> copies = rescue_copies(dir.path());
    ASSERT_EQ(copies.size(), 1u) << c.where;
    std::ifstream in(copies[0], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 1968u) << c.where;
    EXPECT_EQ(bytes.substr(0, 14), "unsaved work  ") << c.where;
    EXPECT_EQ(bytes.substr(82, 4), "\xc9\xcd\xbb ") << c.where;
    struct stat info {};
    ASSERT_EQ(stat(copies[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << c.where;
    // Said on the normal screen, after the terminal was given back.
    const std::string said = "vistrel: the page was saved as " + copies[0].string();
    bool seen = false;
    for (int r = 1; r <= 25; ++r) seen = seen || vt.row_text(r).find(said.substr(0, 60)) == 0;
    EXPECT_TRUE(seen) << c.where;
    const size_t message = p.output().find("vistrel: the page was saved");
    ASSERT_NE(message, std::string::npos) << c.where;
    EXPECT_LT(p.output().rfind("\x1b[?1049l"), message) << c.where;
  }
}

// True while the process waits in its idle wait: a poll on the terminal and the signal
// descriptor.
bool in_idle_wait(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  std::string first_arg;
  std::string fds;
  in >> number >> first_arg >> fds;
#ifdef SYS_poll
  if (number == SYS_poll) return fds == "0x2";
#endif
  return number == SYS_ppoll && fds == "0x2";
}

// A terminal that takes none of the program's output (its output stopped, a stuck link) does
// not keep an ending signal waiting: the page is kept as a rescue copy while the output waits.
TEST(Terminal, AnEndingSignalIsActedOnWhileTheTerminalTakesNoOutput) {
  test_support::TempDir dir;
  Program p({}, dir.path().string());
  ASSERT_TRUE(started_up(p));
  p.send("unsaved work");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "unsaved work "); }));
  // Redraws, each a full frame, until the terminal's buffers are full and the program stays
  // out of its idle wait: its output waits.
  int out_of_idle = 0;
  for (int i = 0; i < 4000 && out_of_idle < 20; ++i) {
    if (out_of_idle == 0) p.send("\x1b[18~");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    out_of_idle = in_idle_wait(p.pid()) ? 0 : out_of_idle + 1;
  }
  ASSERT_EQ(out_of_idle, 20) << "the output never filled the terminal's buffers";
  kill(p.pid(), SIGTERM);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (rescue_copies(dir.path()).empty() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(rescue_copies(dir.path()).size(), 1u);
  // Once the terminal reads again, the program gives it back and ends in order.
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
  EXPECT_FALSE(p.screen().alt_screen());
}

// F9 clears the page, then the terminal hangs up: the undo history still holds the design, and
// the rescue copy keeps it.
TEST(Terminal, AHangUpAfterF9RescuesThePageUndoStillHolds) {
  test_support::TempDir dir;
  Program p({}, dir.path().string());
  ASSERT_TRUE(started_up(p));
  p.send("the design");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "the design "); }));
  p.send("\x1b[20~");  // F9: clear screen
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, std::string(40, ' ')); }));
  kill(p.pid(), SIGHUP);
  const std::optional<int> status = p.wait_exit();
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGHUP);
  const std::vector<std::filesystem::path> copies = rescue_copies(dir.path());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(test_support::file_bytes(copies[0]).substr(0, 11), "the design ");
}

// Ctrl+Z from outside stops the program with the terminal given back, and the continue takes it
// again; a continue that comes before the stop is carried out cancels the stop.
TEST(Terminal, StopAndContinue) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("kept");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "kept "); }));
  kill(p.pid(), SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(p.pid(), &status, WUNTRACED), p.pid());
  ASSERT_TRUE(WIFSTOPPED(status));
  p.wait_for([&] { return !vt.alt_screen(); }, 1000);
  EXPECT_FALSE(vt.alt_screen());
  EXPECT_TRUE(p.modes().c_lflag & ICANON);
  kill(p.pid(), SIGCONT);
  ASSERT_TRUE(p.wait_for([&] { return vt.alt_screen() && p.row_starts(1, "kept "); }));
  EXPECT_FALSE(p.modes().c_lflag & ICANON);

  // During the pause after a message the program sleeps: the stop and the continue both come
  // in before it acts on either.
  p.send(
      "\x1bOQ\x1bOR"
      "gone.scr\r");  // F2 F3: load a file that is not there
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 47) == "Non-Existant File"; }));
  kill(p.pid(), SIGTSTP);
  poll(nullptr, 0, 100);
  kill(p.pid(), SIGCONT);
  p.send("!");  // typed at the top left, where a load leaves the cursor
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "!ept "); }, 6000))
      << "stopped with no continue to come";
  EXPECT_TRUE(vt.alt_screen());
  EXPECT_FALSE(p.modes().c_lflag & ICANON);
}

TEST(Terminal, ResizingBelowTheDisplayShowsANoticeThenThePageAgain) {
  Program p;
  ASSERT_TRUE(started_up(p));
  p.send("kept");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "kept"); }));
  winsize small{};
  small.ws_row = 20;
  small.ws_col = 70;
  p.screen().resize(20, 70);
  ioctl(p.master(), TIOCSWINSZ, &small);
  ASSERT_TRUE(p.wait_for([&] {
    return p.row_starts(1, "Please make the window at least 80 x 25");
  })) << p.screen().row_text(1);

  winsize large{};
  large.ws_row = 30;
  large.ws_col = 100;
  p.screen().resize(30, 100);
  ioctl(p.master(), TIOCSWINSZ, &large);
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "kept "); })) << p.screen().row_text(1);
  ASSERT_TRUE(p.wait_for([&] { return p.screen().row_text(25, 1, 80) == kSoftKeys; }));
  EXPECT_EQ(p.screen().row_text(26), std::string(100, ' '));
  EXPECT_EQ(p.screen().row_text(1, 81, 100), std::string(20, ' '));
}

TEST(Terminal, WithoutATerminalItSaysSoAndFails) {
  FILE* out = popen(VISTREL_BINARY " </dev/null 2>&1", "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  char buf[256];
  while (size_t n = fread(buf, 1, sizeof buf, out)) text.append(buf, n);
  const int status = pclose(out);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(text.find("not a terminal"), std::string::npos) << text;
}

}  // namespace

TEST(Terminal, SavedScreenFileLoadsBackFromTheCommandLine) {
  test_support::TempDir dir;
  {
    Program p({}, dir.path().string());
    ASSERT_TRUE(started_up(p));
    p.send("\xe2\x95\x94\xe2\x95\x90 box\x1b[21~N\rpage.scr\r");  // "╔═ box", F10, N, name
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  }
  std::ifstream in(dir.path() / "page.scr", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 1968u);
  EXPECT_EQ(bytes.substr(0, 8), "\xc9\xcd box  ");
  EXPECT_EQ(bytes.substr(80, 4), "\r\n  ");

  Program again({"page.scr"}, dir.path().string());
  ASSERT_TRUE(started_up(again));
  ASSERT_TRUE(again.wait_for([&] { return again.row_starts(1, "╔═ box "); }))
      << again.screen().row_text(1);
  EXPECT_EQ(again.screen().cursor_row(), 1);
  EXPECT_EQ(again.screen().cursor_col(), 1);
}

// "--" ends the options, so a file whose name starts with a dash opens like any other.
TEST(Terminal, AFileNamedLikeAnOptionOpensAfterTheEndOfOptions) {
  test_support::TempDir dir;
  std::ofstream(dir.path() / "-x", std::ios::binary) << "dash x\r\n";
  Program p({"--", "-x"}, dir.path().string());
  ASSERT_TRUE(started_up(p));
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "dash x "); })) << p.screen().row_text(1);
}

TEST(Terminal, NonExistantFileIsSeenDuringThePause) {
  test_support::TempDir dir;
  Program p({"gone.scr"}, dir.path().string());
  ASSERT_TRUE(passed_opening_pages(p));
  VtScreen& vt = p.screen();
  // The program sleeps through the pause: what it showed before sleeping is what a person sees.
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 47) == "Non-Existant File"; }, 2000))
      << vt.row_text(22);
  EXPECT_EQ(vt.bells(), 1);
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == kSoftKeys; })) << vt.row_text(25);
  EXPECT_EQ(vt.row_text(22), std::string(80, ' '));
}

// The listing is drawn by the program in rows 1 to 23 of its own screen, a screenful at a time,
// with the terminal left in raw mode: what the shell showed before stays out of it, its last
// line is not under the wait message, also in a window larger than the display, and a name
// that holds an escape sequence shows as glyphs instead of setting the title or the clipboard.
TEST(Terminal, DirectoryListingDrawsNamesAsGlyphsAndLeavesTheTerminalAlone) {
  test_support::TempDir dir;
  for (int i = 1; i <= 30; ++i) {
    std::ofstream(dir.path() / ("entry-" + std::to_string(100 + i) + ".txt")) << "x";
  }
  // OSC 52 would put "rm -rf ~" on the clipboard, OSC 0 would set the window title.
  std::ofstream(dir.path() / "\x1b]52;c;cm0gLXJmIH4=\x07") << "x";
  std::ofstream(dir.path() / "\x1b]0;pwned\x07") << "x";
  for (const auto& size : {std::pair{25, 80}, std::pair{40, 100}}) {
    // Plain variables, not a structured binding: the lambdas below capture them, which
    // clang accepts only from version 16 on.
    const int rows = size.first;
    const int cols = size.second;
    Program p("xterm-256color", rows, cols, {}, dir.path().string());
    VtScreen& vt = p.screen();
    vt.feed("earlier shell output\r\n");
    ASSERT_TRUE(passed_opening_pages(p)) << rows;
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25, 1, 80) == kSoftKeys; })) << rows;
    p.send("page");
    ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "page "); }));
    p.send("\x1bOQ");  // F2: the File menu
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25).rfind("1Help   2Save", 0) == 0; }));
    p.send("\x1bOS");  // F4: the listing
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(23).rfind("-- More --", 0) == 0; }))
        << rows << "\n"
        << vt.row_text(23);
    EXPECT_EQ(vt.row_text(1).rfind("total ", 0), 0u) << rows;
    EXPECT_NE(vt.row_text(2).find(" ←]0;pwned• "), std::string::npos) << vt.row_text(2);
    EXPECT_NE(vt.row_text(3).find(" ←]52;c;cm0gLXJmIH4=• "), std::string::npos) << vt.row_text(3);
    EXPECT_EQ(p.output().find("\x1b]"), std::string::npos) << "an operating system command";
    EXPECT_EQ(vt.title(), "");
    const termios listing_modes = p.modes();
    EXPECT_FALSE(listing_modes.c_lflag & (ICANON | ISIG | ECHO)) << rows;
    p.send(" ");
    auto rows_hold = [&](std::string_view text) {
      for (int r = 1; r <= rows; ++r) {
        if (vt.row_text(r).find(text) != std::string::npos) return r;
      }
      return 0;
    };
    ASSERT_TRUE(p.wait_for([&] {
      return vt.row_text(24, 19, 52) == "Press any key to return to Vistrel";
    })) << rows
        << "\n"
        << vt.row_text(24);
    EXPECT_EQ(rows_hold("earlier shell output"), 0) << rows;
    const int last = rows_hold("entry-130.txt");
    EXPECT_GE(last, 1) << rows;
    EXPECT_LE(last, 23) << rows;
    for (int r = 25; r <= rows; ++r) EXPECT_EQ(vt.row_text(r), std::string(cols, ' ')) << r;
    p.send("x");
    ASSERT_TRUE(p.wait_for([&] {
      return p.row_starts(1, "page ") &&
             vt.row_text(25).rfind("1Help   2Save   3Load   4Dir", 0) == 0;
    })) << vt.row_text(1)
        << "\n"
        << vt.row_text(25);
    EXPECT_TRUE(vt.alt_screen());
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(vt.row_text(r), std::string(cols, ' ')) << r;
    p.send("\x1b[21~");  // F10 in the menu: back to the editor
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25, 1, 80) == kSoftKeys; })) << vt.row_text(25);
    EXPECT_EQ(p.output().find("\x1b]"), std::string::npos);
  }
}

TEST(Terminal, DrawnBoxAndLineReadBackAsBoxGlyphs) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  // Home at (2,2), three Rights and two Downs, PgDn: a single box from (2,2) to (4,5).
  p.send("\x1b[B\x1b[C\x1b[H\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\x1b[6~");
  ASSERT_TRUE(p.wait_for([&] {
    return vt.row_text(2, 2, 5) == "┌──┐" && vt.row_text(3, 2, 5) == "│  │" &&
           vt.row_text(4, 2, 5) == "└──┘";
  })) << vt.row_text(2)
      << "\n"
      << vt.row_text(3) << "\n"
      << vt.row_text(4);
  // Line draw: F6, pen down with F3, Right three times on row 10 from column 1.
  p.send("\x1b[B\x1b[B\x1b[B\x1b[B\x1b[B\x1b[B\r");
  p.send("\x1b[17~\x1bOR\x1b[C\x1b[C\x1b[C");
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(11, 1, 3) == "───"; })) << vt.row_text(11);
  p.send("\x1b[21~");  // F10 leaves line draw
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == kSoftKeys; })) << vt.row_text(25);
}

TEST(Terminal, GraphicsModeLabelsAndATypedGraphicsCharacter) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("\x1b[19~");  // F8: graphics mode, set 1
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25, 1, 8) == "1  ┌    "; })) << vt.row_text(25);
  p.send("\x1bOP");  // F1 types the first character of the set
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "┌ "); })) << vt.row_text(1);
  p.send("\x1b");  // Esc: back to text mode
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == kSoftKeys; })) << vt.row_text(25);
  EXPECT_TRUE(p.row_starts(1, "┌ "));
}

TEST(Terminal, ProgrammersInterfaceWritesTheOutputFile) {
  test_support::TempDir dir;
  Program p({}, dir.path().string());
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("Hello\r  World\x1bOS");  // the page, then F4
  // One frame may reach the terminal in more than one read: wait for its last row as well.
  const std::string mode_keys =
      "1Help   2Preset 3       4       5       6       7       8       9       10Main  ";
  ASSERT_TRUE(p.wait_for([&] {
    return vt.row_text(5, 5, 23) == "Number Lines (y/n):" && vt.row_text(25) == mode_keys;
  })) << vt.row_text(5)
      << "\n"
      << vt.row_text(25);
  p.send("y\r100\r10\ry\rPut(^,1,\r)\r0\ry\ry\r");
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(21, 31, 39) == "Filename:"; }))
      << vt.row_text(21);
  p.send("OUT.BAS\r");
  ASSERT_TRUE(p.wait_for([&] {
    return vt.row_text(25) == kSoftKeys && p.row_starts(2, "  World ");
  })) << vt.row_text(25);
  std::ifstream in(dir.path() / "OUT.BAS", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  World\")\r\n");
}

// F7 is the user's way to mend a screen another program wrote over: every cell comes back, and
// later changes land where they belong, not where the stray output left the cursor.
TEST(Terminal, RedrawMendsAScreenWrittenOverFromOutside) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("first\r\xe2\x95\x94\xe2\x95\x90second");  // row 2 starts with a double corner
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "╔═second "); })) << vt.row_text(2);
  p.write_from_outside(
      "\r\n\x1b[31;44mBroadcast message from root@host:\r\n\x1b[2;3r\x1b[5;1Hshutting down\x1b(0");
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(5).find("shutting") != std::string::npos; }));

  p.send("\x1b[18~");  // F7
  ASSERT_TRUE(p.wait_for([&] {
    return p.row_starts(1, "first ") && p.row_starts(2, "╔═second ") &&
           vt.row_text(5) == std::string(80, ' ') && vt.row_text(25) == kSoftKeys;
  })) << vt.row_text(2)
      << "\n"
      << vt.row_text(5);
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(vt.row_text(r), std::string(80, ' ')) << r;
  const VTermScreenCell stray = vt.cell(4, 1);  // where the stray text was in colour
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&stray.bg));
  EXPECT_EQ(vt.cursor_row(), 2);
  EXPECT_EQ(vt.cursor_col(), 9);

  // Typing, a row moved as a block, and a move down all land on the right cells.
  p.send("!\x1b[2;3~\x1b[BZ");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(3, "╔═second!Z "); })) << vt.row_text(3);
  EXPECT_TRUE(p.row_starts(2, std::string(80, ' ')));
  EXPECT_TRUE(p.row_starts(1, "first "));
  EXPECT_EQ(vt.row_text(25), kSoftKeys);
}

// Whether the program at path names a dynamic loader, so that a library can be preloaded into
// it: an ELF program header of type PT_INTERP.
static bool has_program_interpreter(const char* path) {
  std::ifstream in(path, std::ios::binary);
  Elf64_Ehdr header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr entry{};
    in.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof entry));
    if (!in.read(reinterpret_cast<char*>(&entry), sizeof entry)) return false;
    if (entry.p_type == PT_INTERP) return true;
  }
  return false;
}

// While a save runs the program is not idle; the status word is shown before the file work
// starts, so it is seen for as long as the work takes (here a save slowed by a flush that
// waits).
TEST(Terminal, SavingIsShownWhileASlowSaveRuns) {
  if (!has_program_interpreter(VISTREL_BINARY))
    GTEST_SKIP() << "the program is standalone, so no library can be loaded into it to "
                    "slow its flushes; the sanitizer build, linked to shared libraries, runs this";
  test_support::TempDir dir;
  Program p("xterm-256color", 25, 80, {}, dir.path().string(),
            {{"LD_PRELOAD", VISTREL_SLOW_FSYNC}, {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("page\x1bOQ");  // F2: the File menu
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25).rfind("1Help   2Save", 0) == 0; }));
  p.send("\x1bOQ");  // F2: save
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 39) == "Filename:"; }))
      << vt.row_text(22);
  p.send("page.scr\r");
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 38) == "Saving  "; }, 1000))
      << vt.row_text(22);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "page.scr")) << "the save is still running";
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == kSoftKeys; })) << vt.row_text(25);
  EXPECT_EQ(vt.row_text(22), std::string(80, ' '));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "page.scr"));
}

// A real crash (a fault, or the program's own abort) in the middle of a save writes the rescue
// copy from the handler, gives the terminal back and ends the program with the signal; memory
// run out ends it with the rescue copy, the terminal given back and a message.
TEST(Terminal, ARealCrashSavesThePageAndGivesTheTerminalBack) {
  if (!has_program_interpreter(VISTREL_BINARY))
    GTEST_SKIP() << "the program is standalone, so no library can be loaded into it to "
                    "crash it; the sanitizer build, linked to shared libraries, runs this";
  for (const std::string how : {"fault", "abort", "bad_alloc"}) {
    test_support::TempDir dir;
    Program p("xterm-256color", 25, 80, {}, dir.path().string(),
              {{"LD_PRELOAD", VISTREL_CRASHING_FSYNC},
               {"CRASH_WITH", how.c_str()},
               {"ASAN_OPTIONS", "verify_asan_link_order=0:handle_segv=0:handle_abort=0"}});
    ASSERT_TRUE(started_up(p)) << how;
    VtScreen& vt = p.screen();
    p.send("unsaved work\x1bOQ");  // F2: the File menu
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25).rfind("1Help   2Save", 0) == 0; }));
    p.send("\x1bOQ");  // F2: save, which crashes in its flush
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 39) == "Filename:"; }));
    p.send("page.scr\r");
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status.has_value()) << how;
    if (how == "bad_alloc") {
      ASSERT_TRUE(WIFEXITED(*status)) << how;
      EXPECT_EQ(WEXITSTATUS(*status), 1);
      EXPECT_NE(p.output().find("vistrel: out of memory"), std::string::npos);
    } else {
      ASSERT_TRUE(WIFSIGNALED(*status)) << how;
      EXPECT_EQ(WTERMSIG(*status), how == "abort" ? SIGABRT : SIGSEGV) << how;
    }
    EXPECT_FALSE(vt.alt_screen()) << how;
    EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_NONE) << how;
    EXPECT_TRUE(p.modes().c_lflag & ICANON) << how;
    const std::vector<std::filesystem::path> copies = rescue_copies(dir.path());
    ASSERT_EQ(copies.size(), 1u) << how;
    EXPECT_EQ(test_support::file_bytes(copies[0]).substr(0, 14), "unsaved work  ") << how;
    EXPECT_EQ(test_support::file_bytes(copies[0]).size(), 1968u) << how;
    struct stat info {};
    ASSERT_EQ(stat(copies[0].c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << how;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "page.scr")) << how;
  }
}

TEST(Terminal, CursorShapesWhereTheTerminalCanShowThem) {
  struct Case {
    const char* term;
    const char* tmux;
    int shape_at_prompt;
  };
  // tmux passes the shape on whatever TERM says; plain screen has no way to set it, so the
  // terminal's own block stays.
  for (const Case c :
       {Case{"screen", "/tmp/tmux-1000/default,4242,0", VTERM_PROP_CURSORSHAPE_UNDERLINE},
        Case{"screen-256color", "/tmp/tmux-1000/default,4242,0", VTERM_PROP_CURSORSHAPE_UNDERLINE},
        Case{"screen", "", VTERM_PROP_CURSORSHAPE_BLOCK},
        Case{"xterm-256color", "", VTERM_PROP_CURSORSHAPE_UNDERLINE}}) {
    Program p(c.term, {{"TMUX", c.tmux}});
    ASSERT_TRUE(started_up(p)) << c.term;
    VtScreen& vt = p.screen();
    p.send("\x1b[21~");  // F10: a prompt
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22, 31, 51) == "Have You Saved (Y/N):"; }))
        << c.term;
    EXPECT_EQ(vt.cursor_shape(), c.shape_at_prompt) << c.term << " " << c.tmux;
    p.send("n\r\r");  // no name: back to the editor, the block cursor
    ASSERT_TRUE(p.wait_for([&] { return vt.row_text(22) == std::string(80, ' '); })) << c.term;
    EXPECT_EQ(vt.cursor_shape(), VTERM_PROP_CURSORSHAPE_BLOCK) << c.term;
  }
}

// A terminal that cannot place the cursor cannot show a page: the program says why on standard
// error and ends with status 1, leaving the terminal as it was.
TEST(Terminal, WithoutCursorAddressingItRefusesToStart) {
  struct Case {
    std::string term;  // empty: TERM not set
    std::string said;
  };
  for (const Case& c : {Case{"dumb", "cannot place the cursor"}, Case{"", "TERM is not set"},
                        Case{"no-such-terminal-type", "not in the terminfo database"}}) {
    Program p("xterm-256color", {{"TERM", c.term}});
    const std::optional<int> status = p.wait_exit();
    ASSERT_TRUE(status.has_value()) << c.term;
    ASSERT_TRUE(WIFEXITED(*status)) << c.term;
    EXPECT_EQ(WEXITSTATUS(*status), 1) << c.term;
    EXPECT_NE(p.output().find(c.said), std::string::npos) << c.term << ": " << p.output();
    EXPECT_EQ(p.output().find('\x1b'), std::string::npos) << c.term << ": nothing else is sent";
    EXPECT_TRUE(p.modes().c_lflag & ICANON) << c.term;
  }
}

// In a locale that is not UTF-8 only ASCII goes out: lines and corners in the terminal's
// line-drawing set, double lines as single ones.
TEST(Terminal, WithoutAUtf8LocaleBoxesAreDrawnInTheLineDrawingSet) {
  for (const char* term : {"xterm-256color", "screen"}) {
    Program p(term, {{"LANG", "C"}});
    ASSERT_TRUE(started_up(p)) << term;
    VtScreen& vt = p.screen();
    // A single box from (1,1) to (3,4), then a double one from (5,1) to (7,4).
    p.send("\x1b[H\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\x1b[6~");
    p.send("\x1b[B\x1b[B\x1b[D\x1b[D\x1b[D\x1b[1;5H\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\x1b[6~");
    ASSERT_TRUE(p.wait_for([&] {
      return vt.row_text(1, 1, 4) == "┌──┐" && vt.row_text(3, 1, 4) == "└──┘" &&
             vt.row_text(5, 1, 4) == "┌──┐" && vt.row_text(6, 1, 4) == "│  │" &&
             vt.row_text(7, 1, 4) == "└──┘";
    })) << term
        << "\n"
        << vt.row_text(1) << "\n"
        << vt.row_text(5) << "\n"
        << vt.row_text(7);
    for (char c : p.output()) {
      ASSERT_LT(static_cast<unsigned char>(c), 0x80) << term << ": only ASCII is sent";
    }
    EXPECT_EQ(vt.row_text(25), kSoftKeys) << term;
    p.send("\x1b[21~y\r");
    ASSERT_TRUE(p.wait_exit().has_value()) << term;
    EXPECT_EQ(p.output().find("\x1b(0", p.output().rfind("\x1b(B")), std::string::npos)
        << term << ": the line-drawing set is not left on";
  }
}

// Nothing of the page can be seen while the window is too small, so keys do not act on it:
// each is dropped with the bell, and once the window is large again all is as it was.
TEST(Terminal, KeysTypedWhileTheWindowIsTooSmallChangeNothing) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  p.send("kept\r");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "kept ") && vt.cursor_row() == 2; }));
  winsize small{};
  small.ws_row = 20;
  small.ws_col = 70;
  vt.resize(20, 70);
  ioctl(p.master(), TIOCSWINSZ, &small);
  ASSERT_TRUE(p.wait_for([&] {
    return p.row_starts(2, "Until then keys are ignored, each with a bell.");
  })) << vt.row_text(2);
  p.send("x");
  ASSERT_TRUE(p.wait_for([&] { return vt.bells() == 1; }));
  p.send("\x1b[2;3~");  // Alt+Ins
  ASSERT_TRUE(p.wait_for([&] { return vt.bells() == 2; }));
  p.send("\x1b[21~");  // F10 would ask the exit question
  ASSERT_TRUE(p.wait_for([&] { return vt.bells() == 3; }));

  winsize large{};
  large.ws_row = 25;
  large.ws_col = 80;
  vt.resize(25, 80);
  ioctl(p.master(), TIOCSWINSZ, &large);
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "kept ") && vt.row_text(25) == kSoftKeys; }));
  for (int r = 2; r <= 24; ++r) EXPECT_EQ(vt.row_text(r), std::string(80, ' ')) << r;
  EXPECT_EQ(vt.cursor_row(), 2);
  EXPECT_EQ(vt.cursor_col(), 1);
  p.send("y");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(2, "y "); })) << vt.row_text(2);
}

TEST(Terminal, BracketedPasteOfThreeLinesIsPlacedFromTheCursorAndUndoneAtOnce) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  EXPECT_NE(p.output().find("\x1b[?2004h"), std::string::npos);
  // The text holds an end marker of its own and then the bytes of F10, Y and Enter, which would
  // end the program unsaved as keys: coming with the paste, they are its text.
  p.send(
      "\x1b[C\x1b[C\x1b[200~one\r\n\x1b[Atwo\rth\xe2\x95\x90"
      "ee\x1b[201~!\x1b[21~y\r");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(3, "  th═ee![21~y "); })) << vt.row_text(3);
  // The pasted Esc [ A is text, never the Up key; its Esc, a control character, is dropped.
  EXPECT_TRUE(p.row_starts(1, "  one "));
  EXPECT_TRUE(p.row_starts(2, "  [Atwo ")) << vt.row_text(2);
  EXPECT_EQ(vt.cursor_row(), 4);
  EXPECT_EQ(vt.cursor_col(), 3);
  EXPECT_FALSE(p.wait_exit(0).has_value());
  p.send("\x1bz");  // Alt+Z: the whole paste at once
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(3) == std::string(80, ' '); })) << vt.row_text(3);
  EXPECT_EQ(vt.row_text(1), std::string(80, ' '));
  EXPECT_EQ(vt.cursor_col(), 3);
  p.send("\x1b[21~y\r");
  ASSERT_TRUE(p.wait_exit().has_value());
  EXPECT_NE(p.output().find("\x1b[?2004l"), std::string::npos);
}

TEST(Terminal, ClipSendsTheBlockToTheClipboardAndTheBlockFile) {
  test_support::TempDir state;
  setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  Program p;
  unsetenv("XDG_STATE_HOME");
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  // "Hi" and "═" on the next row; Alt+B on H, Alt+B on the cell below i, then F6.
  p.send(
      "Hi\r\xe2\x95\x90\x1b[A\x1b[D\x1b"
      "b\x1b[B\x1b[C\x1b"
      "b");
  ASSERT_TRUE(p.wait_for([&] { return vt.cell(2, 2).attrs.reverse; }));
  EXPECT_TRUE(vt.cell(1, 1).attrs.reverse);
  EXPECT_FALSE(vt.cell(1, 3).attrs.reverse);
  p.send("\x1b[17~");
  ASSERT_TRUE(p.wait_for([&] { return !vt.other_commands().empty(); }));
  EXPECT_EQ(vt.other_commands().back(), "52;c;SGkK4pWQIAo=");  // "Hi\n═ \n"
  EXPECT_NE(p.output().find("\x1b]52;c;SGkK4pWQIAo=\x1b\\"), std::string::npos);
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == kSoftKeys; })) << vt.row_text(25);
  EXPECT_FALSE(vt.cell(1, 1).attrs.reverse);
  std::ifstream in(state.path() / "vistrel" / "clip.txt", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "Hi\n═ \n");
}
