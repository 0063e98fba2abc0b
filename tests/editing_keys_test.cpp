// Editing keys on key scripts: moves with wrap-around, erase keys, typing, insert and delete.
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::Session;

// Plays key scripts into fresh Sessions and compares three things after each: the page held by the
// editor, the characters on the screen, and the cursor as both of them report it. Most tests are
// tables whose rows give a start cell, a key and the expected result. The start cell is reached
// with Down and Right keys counted from (1,1), so a script must leave the cursor there before
// go_to is added.
struct MoveCase {
  const char* name;
  int row, col;
  const char* keys;
  int end_row, end_col;
};

TEST(CursorMoves, WrapAroundThePageEdges) {
  const MoveCase cases[] = {
      {"Up at row 1", 1, 7, "<Up>", 24, 7},
      {"Down at row 24", 24, 7, "<Down>", 1, 7},
      {"Left at column 1", 7, 1, "<Left>", 6, 80},
      {"Left at the first cell", 1, 1, "<Left>", 24, 80},
      {"Right at column 80", 7, 80, "<Right>", 8, 1},
      {"Right at the last cell", 24, 80, "<Right>", 1, 1},
      {"Tab wraps like Right", 3, 75, "<Tab>", 4, 3},
      {"Enter on row 24", 24, 40, "<Enter>", 1, 1},
      {"Enter mid page", 5, 40, "<Enter>", 6, 1},
      {"Ctrl+Up is still Up", 2, 2, "<C-Up>", 1, 2},
  };
  for (const MoveCase& c : cases) {
    Session s;
    // Tab moves eight columns: from column 75 it reaches 83, which is column 3 of the next row.
    s.run(go_to(c.row, c.col) + c.keys);
    EXPECT_EQ(s.editor().cursor_row, c.end_row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, c.end_col) << c.name;
    EXPECT_EQ(s.cursor_row(), c.end_row) << c.name;
    EXPECT_EQ(s.cursor_col(), c.end_col) << c.name;
    // Moving must not write, so the whole page has to be blank still, even after the cursor has
    // crossed an edge.
    for (int r = 1; r <= 24; ++r) ASSERT_EQ(s.grid_row(r), padded("")) << c.name;
  }
}

// The blank cell is also where the cursor must end, since these keys move first and then erase.
struct EraseCase {
  const char* name;
  int row, col;
  const char* keys;
  int blank_row, blank_col;
};

// Every page cell holds 'x' before the erase key; only the cell moved to becomes blank.
TEST(EraseKeys, BlankTheCellMovedTo) {
  const EraseCase cases[] = {
      {"Ctrl+W at row 1", 1, 9, "<C-w>", 24, 9},
      {"Ctrl+Z at row 24", 24, 9, "<C-z>", 1, 9},
      {"Ctrl+A", 5, 9, "<C-a>", 5, 8},
      {"Ctrl+S", 5, 9, "<C-s>", 5, 10},
      {"Backspace at the first cell", 1, 1, "<BS>", 24, 80},
      {"Ctrl+S at the last cell", 24, 80, "<C-s>", 1, 1},
  };
  std::string fill(24 * 80, 'x');  // typing the whole page ends back at (1,1)
  for (const EraseCase& c : cases) {
    Session s;
    // The fill makes a stray erase visible: on an empty page, blanking the wrong cell would go
    // unnoticed.
    s.run(fill + go_to(c.row, c.col) + c.keys);
    for (int r = 1; r <= 24; ++r) {
      for (int col = 1; col <= 80; ++col) {
        const bool blank = r == c.blank_row && col == c.blank_col;
        ASSERT_EQ(s.grid(r, col), blank ? ' ' : 'x') << c.name << " at " << r << "," << col;
        ASSERT_EQ(s.screen_char(r, col), blank ? ' ' : 'x') << c.name << " at " << r << "," << col;
      }
    }
    EXPECT_EQ(s.editor().cursor_row, c.blank_row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, c.blank_col) << c.name;
    EXPECT_EQ(s.cursor_row(), c.blank_row) << c.name;
    EXPECT_EQ(s.cursor_col(), c.blank_col) << c.name;
  }
}

TEST(Typing, OverwritesWithoutShiftingAndWrapsFromTheLastCellWithoutScrolling) {
  Session s;
  // After abc the cursor is at column 4. Two Lefts bring it to b, Z replaces that, and the cursor
  // moves on to column 3.
  s.run("abc<Left><Left>Z");
  EXPECT_EQ(s.grid_row(1), padded("aZc"));
  EXPECT_EQ(s.editor().cursor_col, 3);

  Session last;
  last.run("top<Left><Left><Left><Left>E");  // from (1,1) Left goes to (24,80)
  EXPECT_EQ(last.grid(24, 80), 'E');
  EXPECT_EQ(last.screen_char(24, 80), 'E');
  EXPECT_EQ(last.screen_row(1).substr(0, 3), "top");  // no scroll
  EXPECT_EQ(last.editor().cursor_row, 1);
  EXPECT_EQ(last.editor().cursor_col, 1);
}

TEST(Typing, StoresControlAndHighBytesAndSkipsDoubleQuotes) {
  Session s;
  // With Caps on, Ctrl+W is stored as byte 0x17 instead of erasing upwards. Six bytes reach the
  // page because the quote is skipped, so the cursor ends at column 7.
  s.run("a\"b<Esc>█═<CapsOn><C-w><CapsOff>");
  EXPECT_EQ(s.grid_row(1), padded("ab\x1b\xdb\xcd\x17"));
  // The screen row is UTF-8: two letters of one byte and four glyphs of three bytes make the 14
  // bytes compared.
  EXPECT_EQ(s.screen_row(1).substr(0, 14), "ab←█═↨");
  EXPECT_EQ(s.editor().cursor_col, 7);
}

TEST(Typing, DoubleQuoteChangesNothingNotEvenTheCursor) {
  Session s;
  s.run("<Right><Right>\"");
  EXPECT_EQ(s.editor().cursor_col, 3);
  EXPECT_EQ(s.cursor_col(), 3);
  EXPECT_EQ(s.grid_row(1), padded(""));
}

// The expected text is the whole row of 80 cells, so the character pushed off the end or the blank
// drawn in there is checked too.
struct ShiftCase {
  const char* name;
  int col;
  const char* key;
  std::string expected;
};

TEST(InsertDeleteCharacter, ShiftTheRestOfTheRow) {
  std::string row;
  // Neighbouring letters always differ, so a shift by one cell shows in every column it touches.
  for (int i = 0; i < 80; ++i) row += static_cast<char>('A' + i % 26);
  const ShiftCase cases[] = {
      {"Ins at column 1", 1, "<Ins>", " " + row.substr(0, 79)},
      {"Ins mid row", 5, "<Ins>", row.substr(0, 4) + " " + row.substr(4, 75)},
      {"Ins at column 80", 80, "<Ins>", row.substr(0, 79) + " "},
      {"Del at column 1", 1, "<Del>", row.substr(1) + " "},
      {"Del mid row", 5, "<Del>", row.substr(0, 4) + row.substr(5) + " "},
      {"Del at column 80", 80, "<Del>", row.substr(0, 79) + " "},
  };
  for (const ShiftCase& c : cases) {
    // After typing 80 characters on row 2 the cursor is at (3,1); Up brings it back to row 2.
    Session t;
    t.run("<Down>" + row + "<Up>" + go_to(1, c.col) + c.key);
    EXPECT_EQ(t.grid_row(2), c.expected) << c.name;
    EXPECT_EQ(t.screen_row(2), c.expected) << c.name;
    EXPECT_EQ(t.editor().cursor_row, 2) << c.name;
    EXPECT_EQ(t.editor().cursor_col, c.col) << c.name;
    EXPECT_EQ(t.cursor_row(), 2) << c.name;
    EXPECT_EQ(t.cursor_col(), c.col) << c.name;
    // A key that hides the cursor while it redraws the row must show it again.
    EXPECT_TRUE(t.display().cursor().visible) << c.name;
  }
}

// Describes the page after the key as a list of 24 source rows, where index 0 stands for page row
// 1.
struct LineCase {
  const char* name;
  int row;
  const char* key;
  // Which original row each page row holds afterwards; 0 for blank.
  std::vector<int> rows;
};

std::string label_row(int r) {
  return padded("row " + std::to_string(r));
}

TEST(InsertDeleteLine, MoveRowsAndKeepTheCursor) {
  // Inserting on row 1 pushes every row down by one, and old row 24 is lost.
  std::vector<int> down_from_1 = {0};
  for (int r = 1; r <= 23; ++r) down_from_1.push_back(r);
  // Shared by both keys on row 24, where inserting and deleting give the same result: the last row
  // goes blank and the others stay.
  std::vector<int> keep_but_24;
  for (int r = 1; r <= 23; ++r) keep_but_24.push_back(r);
  keep_but_24.push_back(0);
  std::vector<int> up_from_1;
  for (int r = 2; r <= 24; ++r) up_from_1.push_back(r);
  up_from_1.push_back(0);
  // Rows 1 to 4 stay, row 5 is blank, and old rows 5 to 23 follow on rows 6 to 24.
  std::vector<int> mid_insert = {1, 2, 3, 4, 0};
  for (int r = 5; r <= 23; ++r) mid_insert.push_back(r);
  const LineCase cases[] = {
      {"Alt+Ins on row 24", 24, "<A-Ins>", keep_but_24},
      {"Alt+Ins on row 1", 1, "<A-Ins>", down_from_1},
      {"Alt+Ins on row 5", 5, "<A-Ins>", mid_insert},
      {"Alt+Del on row 24", 24, "<A-Del>", keep_but_24},
      {"Alt+Del on row 1", 1, "<A-Del>", up_from_1},
  };
  std::string page;
  // The Enter after "row 24" wraps to (1,1), which is where go_to has to start.
  for (int r = 1; r <= 24; ++r) page += "row " + std::to_string(r) + "<Enter>";
  for (const LineCase& c : cases) {
    Session s;
    // Starting in column 3 shows that the key keeps the column and does not return to the margin.
    s.run(page + go_to(c.row, 3) + c.key);
    for (int r = 1; r <= 24; ++r) {
      const int from = c.rows[static_cast<size_t>(r - 1)];
      const std::string expected = from == 0 ? padded("") : label_row(from);
      EXPECT_EQ(s.grid_row(r), expected) << c.name << " row " << r;
      EXPECT_EQ(s.screen_row(r), expected) << c.name << " row " << r;
    }
    EXPECT_EQ(s.editor().cursor_row, c.row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, 3) << c.name;
    EXPECT_EQ(s.cursor_row(), c.row) << c.name;
    EXPECT_EQ(s.cursor_col(), 3) << c.name;
  }
}

TEST(EraseKeys, BackspaceBlanksTheCellToTheLeft) {
  Session s;
  // After "ab" the cursor is at column 3, so Backspace goes to column 2 and blanks the b there.
  s.run("ab<BS>");
  EXPECT_EQ(s.grid_row(1), padded("a"));
  EXPECT_EQ(s.editor().cursor_col, 2);
  EXPECT_EQ(s.cursor_col(), 2);
}

}  // namespace
