// The mouse with the real program in a pseudo-terminal: the modes it asks a terminal emulator
// for, given back on every way out and taken again, clicks and drags acted on, and reports
// that are never typed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "pty_program.h"
#include "vterm_screen.h"

namespace {

using test_support::Program;
using test_support::started_up;
using test_support::VtScreen;

// Every character on the page's rows 1 to 24 that is not a blank, in reading order.
std::string page_text(const VtScreen& vt) {
  std::string out;
  for (int row = 1; row <= 24; ++row) {
    for (int col = 1; col <= vt.cols(); ++col) {
      if (vt.ch(row, col) != U' ') console::append_utf8(out, vt.ch(row, col));
    }
  }
  return out;
}

// A press and release of a button at a cell, as the terminal sends them. Each call's output is
// taken in turn: the operands of one + are evaluated in no fixed order.
std::string click(VtScreen& vt, int row, int col, int button = 1) {
  std::string out = vt.mouse_move(row, col);
  out += vt.mouse_button(button, true);
  out += vt.mouse_button(button, false);
  return out;
}

// A press at one cell, the pointer through the others in turn, and the release at the last.
std::string drag(VtScreen& vt, std::initializer_list<std::pair<int, int>> cells) {
  std::string out = vt.mouse_move(cells.begin()->first, cells.begin()->second);
  out += vt.mouse_button(1, true);
  for (const auto& [row, col] : cells) out += vt.mouse_move(row, col);
  out += vt.mouse_button(1, false);
  return out;
}

// Types text after what was sent and waits for it to be the whole page: every report before
// it was read, and none of them typed anything.
void expect_page_becomes(Program& p, const std::string& typed, const std::string& page) {
  p.send(typed);
  EXPECT_TRUE(p.wait_for([&] { return page_text(p.screen()) == page; }))
      << "page holds: " << page_text(p.screen());
}

std::optional<int> exit_with_f10(Program& p) {
  p.send("\x1b[21~");  // F10: the exit question
  if (!p.wait_for(
          [&] { return p.screen().row_text(22).find("Have You Saved") != std::string::npos; }))
    return std::nullopt;
  p.send("Y\r");
  return p.wait_exit();
}

TEST(TerminalMouse, ButtonAndDragReportsInSgrAreAskedForAndGivenBackAtTheExit) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_DRAG);
  EXPECT_EQ(vt.mouse_button(1, true).substr(0, 3), "\x1b[<") << "the SGR encoding";
  vt.mouse_button(1, false);
  const std::optional<int> status = exit_with_f10(p);
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_FALSE(vt.alt_screen());
  EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_NONE);
}

// Reports in the SGR encoding, one sent a byte at a time, then X10 reports (the terminal
// ignoring the SGR request) with columns past 95, whose bytes are no UTF-8: a left click puts
// the cursor on its cell, and nothing else (a right click, the wheel, a click beyond the page
// of a wider window) moves it or types anything.
TEST(TerminalMouse, ClicksInEveryEncodingPutTheCursorAndTypeNothing) {
  Program p("xterm-256color", 25, 200);
  VtScreen& vt = p.screen();
  ASSERT_TRUE(test_support::passed_opening_pages(p));
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25, 1, 80) == test_support::kSoftKeys; }));
  std::string sent = click(vt, 5, 10);
  sent += click(vt, 7, 20, 3);
  sent += vt.mouse_button(4, true);
  sent += vt.mouse_button(5, true, VTERM_MOD_CTRL);
  sent += click(vt, 6, 120);
  p.send(sent);
  expect_page_becomes(p, "a", "a");
  EXPECT_EQ(vt.ch(5, 10), U'a');
  for (const char b : click(vt, 9, 40)) {
    p.send(std::string_view(&b, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  expect_page_becomes(p, "b", "ab");
  EXPECT_EQ(vt.ch(9, 40), U'b');
  vt.feed("\x1b[?1006l");  // the terminal goes back to X10
  std::string x10 = click(vt, 6, 151);
  x10 += click(vt, 2, 96);
  x10 += click(vt, 4, 30);
  ASSERT_EQ(x10.substr(0, 3), "\x1b[M");
  ASSERT_NE(x10.find('\xb7'), std::string::npos) << "column 151 as one byte";
  p.send(x10);
  expect_page_becomes(p, "c", "cab");
  EXPECT_EQ(vt.ch(4, 30), U'c');
  EXPECT_TRUE(p.wait_for([&] { return vt.cursor_row() == 4 && vt.cursor_col() == 31; }));
  EXPECT_EQ(vt.row_text(25, 1, 80), test_support::kSoftKeys);
}

// A drag made with libvterm's own pointer selects the rectangle between its ends as a block,
// which F4 then erases; in line draw mode a drag draws along the pointer's path.
TEST(TerminalMouse, ADragSelectsABlockAndDrawsInLineDrawMode) {
  Program p;
  VtScreen& vt = p.screen();
  ASSERT_TRUE(started_up(p));
  p.send("Hello");
  ASSERT_TRUE(p.wait_for([&] { return p.row_starts(1, "Hello "); }));
  p.send(drag(vt, {{1, 2}, {1, 3}, {1, 4}}));
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25).find("Erase") != std::string::npos; }))
      << vt.row_text(25);
  p.send("\x1bOS");  // F4: Erase
  EXPECT_TRUE(p.wait_for([&] { return p.row_starts(1, "H   o "); })) << vt.row_text(1);
  EXPECT_TRUE(p.wait_for([&] { return vt.row_text(25) == test_support::kSoftKeys; }));

  p.send("\x1b[17~");  // F6: line draw mode
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) != test_support::kSoftKeys; }));
  p.send(drag(vt, {{10, 10}, {10, 12}, {12, 14}}));
  // The pointer's path as the arrow keys would draw it: along the row first, then down the
  // column, the cursor left on the cell the stroke ended on.
  EXPECT_TRUE(p.wait_for([&] { return vt.row_text(10, 10, 15) == "────┐ "; })) << vt.row_text(10);
  EXPECT_TRUE(p.wait_for([&] { return vt.cursor_row() == 12 && vt.cursor_col() == 14; }));
  EXPECT_EQ(vt.ch(11, 14), U'\u2502');
  EXPECT_EQ(vt.ch(11, 10), U' ');
}

// --no-mouse asks for nothing; reports that another program left switched on are swallowed.
TEST(TerminalMouse, NoMouseAsksForNothingAndReportsLeftOnAreNotTyped) {
  Program p("xterm-256color", 25, 80, {"--no-mouse"});
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_NONE);
  for (const char* mode : {"1000", "1002", "1006"}) {
    EXPECT_EQ(p.output().find(std::string("\x1b[?") + mode), std::string::npos) << mode;
  }
  vt.feed("\x1b[?1000h");  // left on by another program: X10 reports
  p.send(click(vt, 5, 10));
  expect_page_becomes(p, "x", "x");
  vt.feed("\x1b[?1006h");
  p.send(click(vt, 5, 10));
  p.send(vt.mouse_button(4, true));
  expect_page_becomes(p, "y", "xy");
  EXPECT_TRUE(p.row_starts(1, "xy ")) << "the cursor never moved";
}

// The mouse goes back to the terminal while the program is stopped, and is asked for again
// when it continues; an ending signal gives it back too.
TEST(TerminalMouse, GivenBackWhileStoppedAndOnAnEndingSignal) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  ASSERT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_DRAG);
  kill(p.pid(), SIGTSTP);
  int status = 0;
  ASSERT_EQ(waitpid(p.pid(), &status, WUNTRACED), p.pid());
  ASSERT_TRUE(WIFSTOPPED(status));
  p.wait_for([&] { return vt.mouse_mode() == VTERM_PROP_MOUSE_NONE; }, 1000);
  EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_NONE);
  kill(p.pid(), SIGCONT);
  ASSERT_TRUE(p.wait_for([&] { return vt.mouse_mode() == VTERM_PROP_MOUSE_DRAG; }));
  p.send(click(vt, 5, 10));
  expect_page_becomes(p, "x", "x");
  kill(p.pid(), SIGTERM);
  const std::optional<int> ended = p.wait_exit();
  ASSERT_TRUE(ended && WIFEXITED(*ended));
  EXPECT_EQ(WEXITSTATUS(*ended), 128 + SIGTERM);
  EXPECT_EQ(vt.mouse_mode(), VTERM_PROP_MOUSE_NONE);
}

// While the window is too small, reports are dropped as keys are, but without the bell: the
// pointer crossing the window is nothing typed.
TEST(TerminalMouse, ReportsWhileTheWindowIsTooSmallAreDroppedWithoutABell) {
  Program p;
  ASSERT_TRUE(started_up(p));
  VtScreen& vt = p.screen();
  const auto resize = [&](int rows, int cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    vt.resize(rows, cols);
    ioctl(p.master(), TIOCSWINSZ, &ws);
  };
  resize(20, 70);
  ASSERT_TRUE(
      p.wait_for([&] { return vt.row_text(2).find("keys are ignored") != std::string::npos; }));
  p.send(click(vt, 5, 10));
  p.send(vt.mouse_button(4, true));
  p.wait_for([] { return false; }, 300);  // the reports read on their own
  p.send("x");
  ASSERT_TRUE(p.wait_for([&] { return vt.bells() == 1; }));
  p.wait_for([] { return false; }, 300);
  EXPECT_EQ(vt.bells(), 1) << "a bell for the key alone";
  resize(25, 80);
  ASSERT_TRUE(p.wait_for([&] { return vt.row_text(25) == test_support::kSoftKeys; }));
  EXPECT_EQ(page_text(vt), "");
}

}  // namespace
