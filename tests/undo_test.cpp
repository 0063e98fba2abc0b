// Undo and redo on key scripts: every kind of step undone and done again, the page and the
// cursor compared with the program's own state before and after the command.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "console/pc_key.h"
#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::Session;
using test_support::times;

// What a person sees of the page, and what the program holds of it.
struct PageState {
  std::vector<std::string> grid;
  std::vector<std::string> shown;  // display rows 1 to 24
  int row = 0, col = 0;            // the editor's cursor
  int shown_row = 0, shown_col = 0;
  bool operator==(const PageState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PageState& s) {
  out << "cursor " << s.row << "," << s.col << " shown at " << s.shown_row << "," << s.shown_col
      << "\n";
  for (size_t r = 0; r < s.grid.size(); ++r) {
    if (s.grid[r] != padded("") || s.shown[r] != padded("")) {
      out << r + 1 << " grid  |" << s.grid[r] << "|\n"
          << r + 1 << " shown |" << s.shown[r] << "|\n";
    }
  }
  return out;
}

const char* const kScreenFileName = "pic.txt";
const std::string kScreenFile = "Loaded row one\r\n  +--+\r\n  |  |\r\n  +--+\r\n";

// Plays the script in a fresh session; a screen file lies in its working directory.
PageState state_after(const std::string& script, std::vector<std::string> words = {}) {
  Session s(std::move(words));
  {
    auto& services = static_cast<os::SystemServices&>(s.app().services());
    std::ofstream(services.path_of(kScreenFileName), std::ios::binary) << kScreenFile;
  }
  s.run(script);
  PageState state;
  for (int r = 1; r <= 24; ++r) {
    state.grid.push_back(s.grid_row(r));
    state.shown.push_back(s.screen_row(r));
  }
  state.row = s.editor().cursor_row;
  state.col = s.editor().cursor_col;
  state.shown_row = s.cursor_row();
  state.shown_col = s.cursor_col();
  return state;
}

// Rows of text, the cursor moved to (3, 10), after them.
const std::string kText = "Hello world<Enter>second row<Enter>third row<Right><Left>";

struct StepCase {
  const char* name;
  std::string setup;    // keys before the step
  std::string command;  // the keys of one step
};

TEST(Undo, EachKindOfStepIsUndoneAndRedoneWhole) {
  const std::string box_corner = "<Up><Up><Left><Left><Left><Left>";
  const StepCase cases[] = {
      {"a typing run", kText, "abc"},
      {"a typing run with graphics keys and a double quote", kText + "<F8>", "a<F1>\"b<F2>"},
      {"a box", kText + box_corner + "<Home><Down><Down><Right><Right><Right>", "<PgDn>"},
      {"a double box over text", kText + box_corner + "<C-Home>" + go_to(3, 6), "<PgDn>"},
      {"a special box", kText + "<F3>4" + box_corner + "<A-Home><Down><Right><Right>", "<PgDn>"},
      {"a junction", kText, "<F5>X"},
      {"a stroke with turns", kText + "<F6>", "<F3><Right><Right><Down><Down><Left><Up><F3>"},
      {"a stroke that changes type", kText + "<F6>", "<F3><Down><F2><Down><Right><F3>"},
      {"Ctrl+W", kText, "<C-w>"},
      {"Ctrl+Z", kText + "<Up><Up>", "<C-z>"},
      {"Ctrl+A", kText, "<C-a>"},
      {"Ctrl+S", kText + "<Left><Left><Left>", "<C-s>"},
      {"Backspace", kText, "<BS>"},
      {"an erase key in line draw mode", kText + "<F6>", "<C-a>"},
      {"Ins", kText + "<Up><Up>", "<Ins>"},
      {"Del", kText + "<Up><Up><Left><Left><Left><Left>", "<Del>"},
      {"Alt+Ins", kText + "<Up>", "<A-Ins>"},
      {"Alt+Del", kText + "<Up><Up>", "<A-Del>"},
      {"Alt+Del in graphics mode", kText + "<F8><Up>", "<A-Del>"},
      // A typing run still open on row 1, and the last row written, which the move drops.
      {"Alt+Ins on row 1 after typing", kText + "<Up><Up><Up>x<Left><Down>ab", "<A-Ins>"},
      {"Alt+Del on row 1 after typing", kText + "<Up><Up><Up>x<Left><Down>ab", "<A-Del>"},
      {"Alt+Del on the last row", kText + "<Up><Up><Up>x", "<A-Del>"},
      {"Ctrl+C", kText, "<C-c>"},
      {"Alt+C", kText, "<A-c>"},
      {"Alt+V", kText, "<A-v>"},
      {"F9", kText, "<F9>"},
      {"a load", kText, std::string("<F2><F3>") + kScreenFileName + "<Enter>"},
      {"a paste", kText + "<Up>", "<Paste>one\ntwo\r\nthree</Paste>"},
      {"a block erased", kText + "<Up><Up><A-b><Down><Left><Left><A-b>", "<F4>"},
      {"a block filled", kText + "<Up><Up><A-b><Down><Left><Left><A-b>", "<F5>#"},
      {"a block copied", kText + "<A-b><Up><Up><Left><Left><A-b>", "<F2><Down><Down><Enter><Esc>"},
      {"a block moved over itself", kText + "<A-b><Up><Up><Left><Left><A-b>", "<F3><Right><Enter>"},
  };
  for (const StepCase& c : cases) {
    const PageState before = state_after(c.setup);
    const PageState after = state_after(c.setup + c.command);
    ASSERT_NE(after.grid, before.grid) << c.name << ": the command changes nothing";
    EXPECT_EQ(state_after(c.setup + c.command + "<A-z>"), before) << c.name << " undone";
    EXPECT_EQ(state_after(c.setup + c.command + "<A-z><A-y>"), after) << c.name << " redone";
    EXPECT_EQ(state_after(c.setup + c.command + "<A-z><A-y><A-z>"), before) << c.name;
  }
}

TEST(Undo, TheStartUpLoadIsAStep) {
  const PageState loaded = state_after("", {kScreenFileName});
  EXPECT_EQ(loaded.grid[0], padded("Loaded row one"));
  const PageState undone = state_after("<A-z>", {kScreenFileName});
  EXPECT_EQ(undone, state_after(""));
  EXPECT_EQ(state_after("<A-z><A-y>", {kScreenFileName}), loaded);
}

TEST(Undo, StepsEndAtTheNextCommandAndAreUndoneLastFirst) {
  struct Case {
    const char* name;
    std::string keys;
    std::string row1, row2;
  };
  const Case cases[] = {
      {"a move ends a typing run", "abc<Right>def<A-z>", "abc", ""},
      {"Enter ends it", "abc<Enter>def<A-z>", "abc", ""},
      {"a command that changes nothing ends it", "abc<F7>def<A-z>", "abc", ""},
      {"two undos", "abc<Right>def<A-z><A-z>", "", ""},
      {"two undos, one redo", "abc<Right>def<A-z><A-z><A-y>", "abc", ""},
      {"typing after an undo starts a new run", "abc<A-z>xy<A-z>", "", ""},
      {"the help is no step", "abc<F1><Esc><Esc><A-z>", "", ""},
      {"saving is no step", "abc<F2><F2>saved.txt<Enter><A-z>", "", ""},
      {"the Programmer's Interface is no step", "abc<F4><F10><Enter><A-z>", "", ""},
      {"a stroke ends at pen up", "<F6><F3><Right><Right><F3><Down><F3><Right><F3><A-z>",
       "\xc4\xc4", ""},
  };
  for (const Case& c : cases) {
    Session s;
    s.run(c.keys);
    EXPECT_EQ(s.grid_row(1), padded(c.row1)) << c.name;
    EXPECT_EQ(s.grid_row(2), padded(c.row2)) << c.name;
  }
}

TEST(Undo, NothingToUndoOrRedoRingsTheBell) {
  Session s;
  s.run("<A-z><A-y>ab<A-y>");
  EXPECT_EQ(s.bells(), 3);
  EXPECT_EQ(s.grid_row(1), padded("ab"));

  Session line_draw;
  line_draw.run("<F6><A-z><A-y>");
  EXPECT_EQ(line_draw.bells(), 2);
}

TEST(Undo, ANewStepDropsTheStepsThatCouldHaveBeenRedone) {
  Session s;
  s.run("a<Right>b<A-z>c<A-y>");
  EXPECT_EQ(s.grid_row(1), padded("a c"));
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.editor().cursor_col, 4);
}

TEST(Undo, TheOldestStepsGoOnceAThousandAreKept) {
  // 1,005 steps on one cell, each a letter typed and a move back; the first five leave the cell
  // as step five did.
  std::string steps;
  for (int i = 0; i < 1005; ++i)
    steps += std::string(1, static_cast<char>('a' + i % 26)) + "<Left>";
  Session s;
  s.run(steps + times(1000, "<A-z>"));
  EXPECT_EQ(s.grid(1, 1), 'e');
  EXPECT_EQ(s.bells(), 0);

  Session past_the_end;
  past_the_end.run(steps + times(1001, "<A-z>") + times(1000, "<A-y>"));
  EXPECT_EQ(past_the_end.bells(), 1);
  EXPECT_EQ(past_the_end.grid(1, 1), 'a' + 1004 % 26);
}

// Undo puts the cursor where the step began, even when the step's first key changed no cell;
// redo puts it where the step ended.
TEST(Undo, TheCursorGoesWhereTheStepBeganAndARedoWhereItEnded) {
  const std::string line = "<F6><F3>" + times(4, "<Right>") + "<F3>" + times(4, "<Left>");
  struct Case {
    const char* name;
    std::string keys;  // ending with the step
    int began_row, began_col, ended_row, ended_col;
  };
  const Case cases[] = {
      {"typing over the same letters first", "Hello" + times(5, "<Left>") + "HEL", 1, 1, 1, 4},
      {"typing that changes every letter", "Hello" + times(5, "<Left>") + "xyz", 1, 1, 1, 4},
      {"typing that ends on the same letters", "Hello" + times(5, "<Left>") + "xel", 1, 1, 1, 4},
      {"a stroke along a line already there", line + "<F3>" + times(6, "<Right>") + "<F3>", 1, 1, 1,
       7},
      {"a stroke along a line, then turning", line + "<F3>" + times(2, "<Right>") + "<Down><Down>",
       1, 1, 3, 3},
      // A stroke that changes no cell is no step: the undo takes back the line before it.
      {"a stroke that only retraces a line", line + "<F3>" + times(4, "<Right>") + "<F3>", 1, 1, 1,
       5},
      {"a block copied", "ab<Left><A-b><Left><A-b><F2><Down><Down><Right><Enter><Esc>", 1, 1, 3, 2},
  };
  for (const Case& c : cases) {
    Session undone;
    undone.run(c.keys + "<A-z>");
    EXPECT_EQ(undone.editor().cursor_row, c.began_row) << c.name << " undone";
    EXPECT_EQ(undone.editor().cursor_col, c.began_col) << c.name << " undone";
    EXPECT_EQ(undone.cursor_row(), c.began_row) << c.name << " undone";
    EXPECT_EQ(undone.cursor_col(), c.began_col) << c.name << " undone";
    Session redone;
    redone.run(c.keys + "<A-z><A-y>");
    EXPECT_EQ(redone.editor().cursor_row, c.ended_row) << c.name << " redone";
    EXPECT_EQ(redone.editor().cursor_col, c.ended_col) << c.name << " redone";
    EXPECT_EQ(redone.cursor_row(), c.ended_row) << c.name << " redone";
    EXPECT_EQ(redone.cursor_col(), c.ended_col) << c.name << " redone";
  }
  // What the undo puts back is the whole step and nothing before it.
  Session s;
  s.run("Hello" + times(5, "<Left>") + "HEL<A-z>");
  EXPECT_EQ(s.grid_row(1), padded("Hello"));
  Session stroke;
  stroke.run(line + "<F3>" + times(6, "<Right>") + "<F3><A-z>");
  EXPECT_EQ(stroke.grid_row(1), padded("\xc4\xc4\xc4\xc4"));
}

TEST(Undo, InLineDrawModeANewLineStartsStraightFromTheCursorUndoLeaves) {
  Session s;
  s.run("<F6><F3><Right><Right><Down><A-z><Right>");
  // The first stroke is still open at the undo, so all of it goes; the move after it draws a
  // straight piece where the stroke began.
  EXPECT_EQ(s.grid_row(1), padded("\xc4"));
  EXPECT_EQ(s.grid_row(2), padded(""));
  EXPECT_EQ(s.editor().cursor_col, 2);
}

}  // namespace

namespace {

// Alt+Z, Alt+Y and Alt+B reach the main loop (or line draw mode's loop) only while no trapped
// slot of the mode takes them.
TEST(UndoKeys, NoTrappedSlotOfAnyModeTakesTheNewKeys) {
  const char* const modes[] = {"", "<F8>", "<F6>"};
  for (const char* mode : modes) {
    Session s;
    s.run(mode);
    for (char letter : {'z', 'y', 'b'}) {
      const console::PcKey key = *console::char_key(static_cast<uint8_t>(letter), console::kAlt);
      EXPECT_EQ(s.app().console.keyboard().match(key), 0) << mode << " Alt+" << letter;
    }
  }
}

}  // namespace
