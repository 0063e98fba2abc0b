// Centring: the row and block rules as pure functions, and Ctrl+C, Alt+C, Alt+V on key scripts.
#include "draw/centering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::Session;

// A page row holding text from column col on.
std::string row_with(std::string_view text, int col) {
  // Columns count from 1, so col - 1 blanks go first: column 39 means 38 blanks. The subtraction
  // is cast to an unsigned size, so col must be at least 1.
  std::string row(static_cast<size_t>(col - 1), ' ');
  row += text;
  return padded(row);
}

TEST(HalfRounded, HalvesGoToTheEvenNeighbour) {
  // Even numbers halve exactly. Odd ones land on a half and go to whichever neighbour is even: 5
  // gives 2.5 and so 2, 7 gives 3.5 and so 4. Plain rounding up or down would fail one of the two.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0},  {2, 1},   {3, 2},   {5, 2},   {7, 4},
                                       {9, 4}, {10, 5}, {22, 11}, {23, 12}, {79, 40}, {80, 40}};
  for (auto [n, h] : cases) EXPECT_EQ(draw::half_rounded(n), h) << n;
}

TEST(CentredLine, TextStartsWhereTheTableSays) {
  // The columns agree with 41 - half_rounded(n): width 7 gives 41 - 4 = 37, and width 9 also gives
  // 41 - 4 = 37. Width 1 is the exception, measured as 2 and so starting at 40, not 41.
  const std::pair<int, int> first_column_by_width[] = {{1, 40},  {2, 40}, {3, 39}, {4, 39},
                                                       {5, 39},  {6, 38}, {7, 37}, {9, 37},
                                                       {10, 36}, {79, 1}, {80, 1}};
  for (auto [n, first] : first_column_by_width) {
    const std::string text(static_cast<size_t>(n), '#');
    // The text starts once against the left edge and once against the right (column 81 - n), so a
    // result that depended on where the text stood before would show.
    for (int col : {1, 81 - n}) {
      EXPECT_EQ(draw::centred_line(row_with(text, col)), row_with(text, first)) << n << " " << col;
    }
  }
}

TEST(CentredLine, EveryWidthKeepsItsTextAndStaysPut) {
  for (int n = 1; n <= 80; ++n) {
    // Text with inner blanks and codes that count as text: only 32 is blank.
    std::string text(static_cast<size_t>(n), ' ');
    // Every third character is set: 'a' at even offsets and 255 at odd ones, such as 0 and 3. The
    // rest stay blank, so a version that squeezed inner blanks or took 255 for a blank would fail.
    for (int i = 0; i < n; i += 3)
      text[static_cast<size_t>(i)] = static_cast<char>(i % 2 ? 255 : 'a');
    // The last character must not be blank, or it would merge with the row's padding and the text
    // would measure less than n. For n = 1 this replaces the 'a'.
    text.back() = 'z';
    const std::string line = draw::centred_line(row_with(text, 81 - n));
    ASSERT_EQ(line.size(), 80u);
    const size_t first = line.find_first_not_of(' ');
    EXPECT_EQ(line.substr(first, static_cast<size_t>(n)), text) << n;
    EXPECT_EQ(line.find_last_not_of(' '), first + static_cast<size_t>(n) - 1) << n;
    // The text's middle is within half a column of the page's middle (40.5), a single
    // character being measured as two.
    const int width = n == 1 ? 2 : n;
    // first is an offset from 0, hence the + 1. Five characters from column 39 have their middle
    // at 39 + 2 = 41, half a column off, which is the most allowed.
    const double middle = static_cast<double>(first + 1) + (width - 1) / 2.0;
    EXPECT_LE(std::abs(middle - 40.5), 0.5) << n;
    // Centring a row that is already centred changes nothing, so repeating the command cannot make
    // text creep sideways.
    EXPECT_EQ(draw::centred_line(line), line) << n;
  }
  EXPECT_EQ(draw::centred_line(padded("")), padded(""));
}

TEST(CentredTopRow, BlocksOfEveryHeight) {
  // The rows agree with 12 - half_rounded(height - 1): height 4 gives 12 - 2 = 10, and height 8
  // gives 12 - 4 = 8. The arguments are the block's first and last rows, both included.
  const std::pair<int, int> top_by_height[] = {{1, 12}, {2, 12}, {3, 11}, {4, 10}, {5, 10},
                                               {6, 10}, {7, 9},  {8, 8},  {23, 1}};
  for (auto [height, top] : top_by_height) EXPECT_EQ(draw::centred_top_row(2, 2 + height - 1), top);
  for (int height = 1; height <= 23; ++height) {
    const int top = draw::centred_top_row(1, height);
    EXPECT_GE(top, 1) << height;
    EXPECT_LE(top + height - 1, 24) << height;
    // The same height against the bottom edge must give the same top row, so only the height
    // counts, not where the block was.
    EXPECT_EQ(draw::centred_top_row(25 - height, 24), top) << height;
  }
  // The whole page has nowhere to go.
  EXPECT_EQ(draw::centred_top_row(1, 24), 1);
}

// The setup keys must leave the cursor on row, because Ctrl+C acts on the cursor's row; expected
// is that whole row, padding included.
struct LineCase {
  const char* name;
  std::string setup;
  int row;
  std::string expected;
};

TEST(CentreLine, CtrlCCentresTheCursorRowAndKeepsTheCursor) {
  const std::string eighty(80, 'w');
  const std::string seventy_nine(79, 'v');
  const LineCase cases[] = {
      {"Hello", go_to(5, 20) + "Hello", 5, row_with("Hello", 39)},
      {"single X", go_to(3, 70) + "X", 3, row_with("X", 40)},
      {"inner blanks stay", go_to(2, 1) + "A  B", 2, row_with("A  B", 39)},
      {"full row", go_to(4, 1) + eighty + "<Up>", 4, eighty},
      {"79 from column 2", go_to(4, 2) + seventy_nine + "<Up>", 4, row_with(seventy_nine, 1)},
      {"blank row", go_to(6, 1), 6, padded("")},
  };
  for (const LineCase& c : cases) {
    Session s;
    s.run(c.setup + "<Right><Right><C-c>");
    const int row = s.editor().cursor_row;
    const int col = s.editor().cursor_col;
    // A second session runs the same keys without Ctrl+C, so the expected cursor position comes
    // from the editor itself and need not be worked out for each case.
    Session t;
    t.run(c.setup + "<Right><Right>");
    EXPECT_EQ(row, t.editor().cursor_row) << c.name;
    EXPECT_EQ(col, t.editor().cursor_col) << c.name;
    EXPECT_EQ(s.grid_row(c.row), c.expected) << c.name;
    EXPECT_EQ(s.screen_row(c.row), s.grid_row(c.row)) << c.name;
    EXPECT_EQ(s.cursor_row(), row) << c.name;
    EXPECT_EQ(s.cursor_col(), col) << c.name;
    EXPECT_TRUE(s.display().cursor().visible) << c.name;
    EXPECT_EQ(s.display().cursor().start, 0) << c.name;
  }
}

TEST(CentreLine, OnlyTheCursorRowChanges) {
  Session s;
  // <Up> from the third row puts the cursor on "mid", so both a row above and a row below are
  // there to show an unwanted change.
  s.run("top<Enter>mid<Enter>low<Up><C-c>");
  EXPECT_EQ(s.grid_row(1), padded("top"));
  EXPECT_EQ(s.grid_row(2), row_with("mid", 39));
  EXPECT_EQ(s.grid_row(3), padded("low"));
}

TEST(CentrePageHorizontally, AltCCentresEachRowOnItsOwn) {
  Session s;
  // The rows have widths 5, 2, 0 and 1, so they start at different columns; moving them all by one
  // shared distance would fail. The last two moves take the cursor from (4,4) to (5,5).
  s.run("Hello<Enter>Hi<Enter><Enter>  x<Down><Right><A-C>");
  EXPECT_EQ(s.grid_row(1), row_with("Hello", 39));
  EXPECT_EQ(s.grid_row(2), row_with("Hi", 40));
  EXPECT_EQ(s.grid_row(3), padded(""));
  EXPECT_EQ(s.grid_row(4), row_with("x", 40));
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.screen_row(r), s.grid_row(r)) << r;
  EXPECT_EQ(s.editor().cursor_row, 5);
  EXPECT_EQ(s.editor().cursor_col, 5);
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 5);
  EXPECT_TRUE(s.display().cursor().visible);
}

// Keys that type one capital letter at column 1 of each listed row (rows ascending).
std::string letters_on_rows(const std::vector<int>& rows) {
  std::string keys;
  int row = 1;
  for (int r : rows) {
    for (; row < r; ++row) keys += "<Down>";
    // Row 1 gets 'A' and row 24 gets 'X', so each row can be told apart after a move. The <Left>
    // that follows undoes the step typing made, keeping the next letter in column 1.
    keys += static_cast<char>('A' + r - 1);
    keys += "<Left>";
  }
  return keys;
}

// moved_by is in rows, positive for down. Rows 3 to 6 have height 4 and belong at row 10, so they
// move by 7; rows 20 to 24 belong at row 10 too and move by -10.
struct BlockCase {
  const char* name;
  std::vector<int> rows;
  int moved_by;
};

TEST(CentrePageVertically, AltVMovesTheBlockToTheMiddle) {
  std::vector<int> all;
  for (int r = 1; r <= 24; ++r) all.push_back(r);
  const BlockCase cases[] = {
      {"rows 3 to 6", {3, 4, 5, 6}, 7},
      {"row 1 only", {1}, 11},
      {"gap inside the block", {20, 22, 24}, -10},
      {"already centred", {12, 13}, 0},
      {"the whole page", all, 0},
  };
  for (const BlockCase& c : cases) {
    const std::string keys = letters_on_rows(c.rows) + "<Up><Right><Right>";
    Session before;
    before.run(keys);
    Session s;
    s.run(keys + "<A-V>");
    for (int r = 1; r <= 24; ++r) {
      // Looks back from each row to the one that should have landed there. With a move of 7, row
      // 10 comes from row 3, while rows 1 to 7 have no source on the page and must be blank.
      const int from = r - c.moved_by;
      const std::string expected = from >= 1 && from <= 24 ? before.grid_row(from) : padded("");
      EXPECT_EQ(s.grid_row(r), expected) << c.name << " row " << r;
      EXPECT_EQ(s.screen_row(r), s.grid_row(r)) << c.name << " row " << r;
    }
    EXPECT_EQ(s.editor().cursor_row, before.editor().cursor_row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, before.editor().cursor_col) << c.name;
    EXPECT_EQ(s.cursor_row(), before.cursor_row()) << c.name;
    EXPECT_EQ(s.cursor_col(), before.cursor_col()) << c.name;
    EXPECT_TRUE(s.display().cursor().visible) << c.name;
    Session twice;
    // A second Alt+V must leave the block where the first one put it.
    twice.run(keys + "<A-V><A-V>");
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(twice.grid_row(r), s.grid_row(r)) << c.name << r;
  }
}

TEST(CentrePageVertically, BlankPageStaysAndTheCursorIsShown) {
  Session s;
  // With no text there is no block to measure; the command must still leave the cursor shown and
  // in its place.
  s.run(go_to(4, 9) + "<A-V>");
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.grid_row(r), padded("")) << r;
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.cursor_col(), 9);
  EXPECT_TRUE(s.display().cursor().visible);
}

TEST(CentrePageVertically, OnlyWhatIsLeftAfterDeletingRowsCounts) {
  Session s;
  // Text on rows 1 to 5; rows 1 and 2 are then deleted, leaving c, d, e on rows 1 to 3.
  s.run("a<Enter>b<Enter>c<Enter>d<Enter>e<Up><Up><Up><Up><A-Del><A-Del><A-V>");
  for (int r = 1; r <= 24; ++r) {
    const char* expected = r == 11 ? "c" : r == 12 ? "d" : r == 13 ? "e" : "";
    EXPECT_EQ(s.grid_row(r), padded(expected)) << r;
  }
}

}  // namespace
