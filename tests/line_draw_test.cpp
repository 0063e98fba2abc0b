// Line draw mode on key scripts: its labels and keys, the pen, the line types and the walks.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "console/cp437.h"
#include "draw/line_moves.h"
#include "drawing_support.h"
#include "harness.h"

namespace {

using draw::BoxPart;
using draw::Direction;
using test_support::go_to;
using test_support::padded;
using test_support::screen_line;
using test_support::Session;
using test_support::times;

// Replays key scripts through a full Session and checks line draw mode, which F6 enters and F10
// leaves. Most tests compare two surfaces, the page grid that holds the drawing and the display
// that shows it, because keys such as Alt+R change only the display. With the pen down an arrow
// first draws in the cell it leaves, choosing the piece from the previous and the present move,
// and then moves. A new Session for each case keeps the pen, line type, last move and box mark
// from leaking into the next.
const std::string kModeLabels =
    "1Help   2Dbl    3P-Dn   4Redraw 5Xing   6       7       8       9       10Main  ";
using test_support::kEditorLabels;
// Exactly 80 characters, so it covers a whole display row when Alt+R shows it on the cursor's row.
const std::string kRuler =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";

TEST(LineDraw, PieceForEachMoveAfterEachLastMove) {
  using enum BoxPart;
  // The order must match the columns of parts below, since the same index i picks both the last
  // move and the expected piece.
  const Direction last[] = {Direction::kNone, Direction::kUp, Direction::kLeft, Direction::kRight,
                            Direction::kDown};
  struct Row {
    Direction move;
    BoxPart parts[5];  // after no move, up, left, right, down
  };
  // The piece joins the side the pen came from to the side it leaves by. Up after Left enters from
  // the right and leaves at the top, which is the lower left corner; a reversal such as Down after
  // Up stays straight.
  const Row table[] = {
      {Direction::kUp, {kVertical, kVertical, kLowerLeft, kLowerRight, kVertical}},
      {Direction::kLeft, {kHorizontal, kUpperRight, kHorizontal, kHorizontal, kLowerRight}},
      {Direction::kRight, {kHorizontal, kUpperLeft, kHorizontal, kHorizontal, kLowerLeft}},
      {Direction::kDown, {kVertical, kVertical, kUpperLeft, kUpperRight, kVertical}},
  };
  for (const Row& row : table) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(draw::line_piece_part(last[i], row.move), row.parts[i])
          << "move " << static_cast<int>(row.move) << " after " << i;
    }
  }
}

TEST(LineDraw, EntryRelabelsTheKeysAndLeavesThePageAlone) {
  Session s;
  s.run("hello<A-R><F6>");
  EXPECT_EQ(s.screen_row(25), kModeLabels);
  EXPECT_EQ(s.screen_row(1), kRuler);  // not redrawn
  EXPECT_EQ(s.grid_row(1), padded("hello"));
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 6);
}

// One walk on an empty page. In the second walk the three Rights fill columns 10 to 12 of row 5,
// the first Down puts the corner in column 13 and the second a vertical below it, and Left leaves
// the lower right corner at (7, 13) with the cursor on column 12. F3 twice forgets the last move,
// so the next piece is straight; F2 keeps it, so the turn is still a corner. At the edges the
// cursor wraps and the page does not scroll.
struct Walk {
  const char* name;
  int row, col;                     // where the pen goes down
  std::string keys;                 // typed after the pen is down
  std::map<int, std::string> rows;  // the page rows that are not blank, as glyphs
  int end_row, end_col;
};

TEST(LineDraw, WalksWithThePenDown) {
  // clang-format off
  const Walk walks[] = {
      {"Right three times", 5, 10, times(3, "<Right>"), {{5, "         ───"}}, 5, 13},
      {"then Down twice and Left", 5, 10, times(3, "<Right>") + "<Down><Down><Left>",
       {{5, "         ───┐"}, {6, "            │"}, {7, "            ┘"}}, 7, 12},
      {"a loop round clockwise", 2, 2, "<Right><Right><Down><Down><Left><Left><Up><Up>",
       {{2, " ──┐"}, {3, " │ │"}, {4, " └─┘"}}, 2, 2},
      {"a loop round anticlockwise", 2, 4, "<Left><Left><Down><Down><Right><Right><Up><Up>",
       {{2, " ┌──"}, {3, " │ │"}, {4, " └─┘"}}, 2, 4},
      {"Right then Left", 5, 10, "<Right><Left>", {{5, "         ──"}}, 5, 10},
      {"Right then Left twice", 5, 10, "<Right><Left><Left>", {{5, "         ──"}}, 5, 9},
      {"Down then Up", 5, 10, "<Down><Up>", {{5, "         │"}, {6, "         │"}}, 5, 10},
      {"a turn without F3", 5, 10, "<Right><Right><Down>", {{5, "         ──┐"}}, 6, 12},
      {"F3 twice before the turn", 5, 10, "<Right><Right><F3><F3><Down>",
       {{5, "         ──│"}}, 6, 12},
      {"F2 before the turn", 5, 10, "<Right><Right><F2><Down><Down>",
       {{5, "         ──╗"}, {6, "           ║"}}, 7, 12},
      {"F2 twice", 5, 10, "<F2><F2><Right><Down>", {{5, "         ─┐"}}, 6, 11},
      {"Right at the last cell", 24, 80, "<Right>", {{24, std::string(79, ' ') + "─"}}, 1, 1},
      {"Down at row 24", 24, 3, "<Down>", {{24, "  │"}}, 1, 3},
      {"Up at row 1", 1, 5, "<Up>", {{1, "    │"}}, 24, 5},
      {"Left at column 1", 7, 1, "<Left>", {{7, "─"}}, 6, 80},
      {"Left at the first cell", 1, 1, "<Left>", {{1, "─"}}, 24, 80},
  };
  // clang-format on
  for (const Walk& w : walks) {
    Session s;
    // The pen is up on entry, so F3 has to come before the walk's keys.
    s.run(go_to(w.row, w.col) + "<F6><F3>" + w.keys);
    for (int r = 1; r <= 24; ++r) {
      auto it = w.rows.find(r);
      // A row missing from the map must be blank, so a stray piece anywhere in rows 1 to 24 fails
      // the walk.
      EXPECT_EQ(s.screen_row(r), screen_line(it == w.rows.end() ? "" : it->second))
          << w.name << " row " << r;
      // A fatal check, so one mismatch ends the test instead of reporting up to 1920 cells.
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(s.grid(r, c), s.screen_char(r, c)) << w.name;
    }
    // The editor's own cursor and the display's cursor are separate values and must agree after
    // the last key.
    EXPECT_EQ(s.editor().cursor_row, w.end_row) << w.name;
    EXPECT_EQ(s.editor().cursor_col, w.end_col) << w.name;
    EXPECT_EQ(s.cursor_row(), w.end_row) << w.name;
    EXPECT_EQ(s.cursor_col(), w.end_col) << w.name;
  }
}

TEST(LineDraw, PenAndLineTypeLabelsNameWhatTheKeyWillDo) {
  Session s;
  s.run("<F6><F3><F2>");
  // Each label is 8 columns wide, so offset 8 and length 16 cut out the labels of F2 and F3.
  EXPECT_EQ(s.screen_row(25).substr(8, 16), "2Sngl   3P-Up   ");
  Session t;
  t.run("<F6><F3><F2><F3><F2>");
  EXPECT_EQ(t.screen_row(25), kModeLabels);
}

TEST(LineDraw, WithThePenUpTheArrowsOnlyMove) {
  Session s;
  // From (1, 3) the arrows lead through (1, 4), (3, 4), (3, 3) and (2, 3). F3 twice leaves the pen
  // up again, so the last Right only moves to (2, 4).
  s.run("ab<F6><Right><Down><Down><Left><Up><F3><F3><Right>");
  EXPECT_EQ(s.grid_row(1), padded("ab"));
  for (int r = 2; r <= 24; ++r) EXPECT_EQ(s.grid_row(r), padded("")) << r;
  EXPECT_EQ(s.screen_row(1), screen_line("ab"));
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_col(), 4);
}

// Rows 1 to 3 hold "abcdef" and the cursor stands on (2, 3) when F6 is pressed.
const std::string kThreeRows = "abcdef<Enter>abcdef<Enter>abcdef<Up>" + times(4, "<Left>");

// One key sequence typed in the mode from (2, 3) with the pen up, so the arrows inside a case move
// without drawing.
struct ModeKeyCase {
  const char* name;
  std::string keys;
  std::string rows[3];  // page rows 1 to 3, as glyphs
  int end_row, end_col;
  // Marking a box corner rings once; closing the box with PgDn adds no ring.
  int bells;
  std::string screen_row2 = "";  // the display's row 2 when it differs from the page
};

// Home marks (2, 3), the arrows reach (3, 5), and PgDn draws the box over rows 2 to 3 and columns
// 3 to 5, leaving the cursor there. Ctrl with W, Z, A or S steps up, down, left or right and
// blanks the cell it lands on: Ctrl+A from column 3 clears column 2.
TEST(LineDraw, EachSlotOfTheModeDoesItsAction) {
  // clang-format off
  const ModeKeyCase cases[] = {
      {"F1 and a key to leave the help", "<F1>q", {"abcdef", "abcdef", "abcdef"}, 2, 3, 0},
      {"F5 x", "<F5>x", {"abcdef", "ab┼def", "abcdef"}, 2, 3, 0},
      {"F5 W", "<F5>W", {"abcdef", "ab╦def", "abcdef"}, 2, 3, 0},
      {"Ins", "<Ins>", {"abcdef", "ab cdef", "abcdef"}, 2, 3, 0},
      {"Del", "<Del>", {"abcdef", "abdef", "abcdef"}, 2, 3, 0},
      {"Home and PgDn", "<Home><Down><Right><Right><PgDn>",
       {"abcdef", "ab┌─┐f", "ab└─┘f"}, 3, 5, 1},
      {"Ctrl+Home and PgDn", "<C-Home><Down><Right><Right><PgDn>",
       {"abcdef", "ab╔═╗f", "ab╚═╝f"}, 3, 5, 1},
      {"Alt+Home and PgDn", "<A-Home><Down><Right><PgDn>",
       {"abcdef", "abcdef", "abcdef"}, 3, 4, 1},
      {"Ctrl+W", "<C-w>", {"ab def", "abcdef", "abcdef"}, 1, 3, 0},
      {"Ctrl+Z", "<C-z>", {"abcdef", "abcdef", "ab def"}, 3, 3, 0},
      {"Ctrl+A", "<C-a>", {"abcdef", "a cdef", "abcdef"}, 2, 2, 0},
      {"Ctrl+S", "<C-s>", {"abcdef", "abc ef", "abcdef"}, 2, 4, 0},
      {"Alt+R", "<A-R>", {"abcdef", "abcdef", "abcdef"}, 2, 3, 0, kRuler},
      {"Alt+R then F4", "<A-R><F4>", {"abcdef", "abcdef", "abcdef"}, 2, 3, 0},
  };
  // clang-format on
  for (const ModeKeyCase& c : cases) {
    Session s;
    s.run(kThreeRows + "<F6>" + c.keys);
    for (int r = 1; r <= 3; ++r) {
      const std::string& row = c.rows[r - 1];
      EXPECT_EQ(s.grid_row(r), padded(console::utf8_to_cp437(row))) << c.name << " row " << r;
      const bool ruler = r == 2 && !c.screen_row2.empty();
      EXPECT_EQ(s.screen_row(r), ruler ? c.screen_row2 : screen_line(row))
          << c.name << " row " << r;
    }
    EXPECT_EQ(s.cursor_row(), c.end_row) << c.name;
    EXPECT_EQ(s.cursor_col(), c.end_col) << c.name;
    EXPECT_EQ(s.bells(), c.bells) << c.name;
    // No case leaves the mode or changes the pen or line type, not even the help.
    EXPECT_EQ(s.screen_row(25), kModeLabels) << c.name;
  }
}

TEST(LineDraw, KeysNoSlotTakesAreThrownAway) {
  const char* keys[] = {"q",     "7",     "\"",    "<Enter>", "<Tab>",   "<BS>", "<Esc>",
                        "<A-c>", "<A-v>", "<C-c>", "<A-Ins>", "<A-Del>", "<F6>", "<F7>",
                        "<F8>",  "<F9>",  "<F11>", "<End>",   "<PgUp>"};
  for (const char* key : keys) {
    Session s;
    // The pen is down, so a key wrongly taken as a move would leave a piece on the page as well as
    // shift the cursor.
    s.run(kThreeRows + "<F6><F3>" + key);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(s.grid_row(r), padded("abcdef")) << key << " row " << r;
      EXPECT_EQ(s.screen_row(r), screen_line("abcdef")) << key << " row " << r;
    }
    EXPECT_EQ(s.cursor_row(), 2) << key;
    EXPECT_EQ(s.cursor_col(), 3) << key;
    // The whole of kModeLabels cannot match here, because slot 3 reads P-Up while the pen is down.
    EXPECT_EQ(s.screen_row(25).substr(0, 24), "1Help   2Dbl    3P-Up   ") << key;
    EXPECT_EQ(s.screen_row(25).substr(40), kModeLabels.substr(40)) << key;
  }
}

TEST(LineDraw, F10RedrawsAndBringsBackTheEditorsKeys) {
  Session s;
  s.run("ab<A-R><F6><F3><Right><F10>");
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
  // The ruler covered this row before F10, so seeing the page's text again proves the redraw.
  EXPECT_EQ(s.screen_row(1), screen_line("ab─"));
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 4);
  EXPECT_FALSE(s.editor().restore_keys_mark);

  // Back in the editor the keys type and move again, and F6 starts afresh.
  Session t;
  // The double line goes to column 1 and x to column 2; the two later Rights only move, from
  // column 3 to 5. The second F6 starts with the pen up and single lines, although the first stay
  // ended with neither.
  t.run("<F6><F3><F2><Right><F10>x<Right><F6><Right>");
  // The grid holds code page 437 bytes, where 0xcd is the double horizontal. The escape ends
  // before x, which is no hex digit.
  EXPECT_EQ(t.grid_row(1), padded("\xcdx"));
  EXPECT_EQ(t.screen_row(25), kModeLabels);
  EXPECT_EQ(t.cursor_col(), 5);
}

// The mark belongs to the drawing state rather than to the mode, so a corner set on one side of F6
// or F10 can be closed on the other, with the kind it was marked with.
TEST(LineDraw, ABoxMarkSurvivesTheModeBothWays) {
  Session into;
  into.run("<Home><F6><Down><Right><PgDn>");
  EXPECT_EQ(into.screen_row(1), screen_line("┌┐"));
  EXPECT_EQ(into.screen_row(2), screen_line("└┘"));
  EXPECT_EQ(into.screen_row(25), kModeLabels);

  Session out;
  out.run("<F6><C-Home><F10><Down><Right><PgDn>");
  EXPECT_EQ(out.screen_row(1), screen_line("╔╗"));
  EXPECT_EQ(out.screen_row(2), screen_line("╚╝"));
}

TEST(LineDraw, ABoxDrawnInTheModeKeepsTheLineType) {
  Session s;
  // Home asks for a single box although F2 chose double lines. The pen then draws a double piece
  // over the box's lower right corner at (2, 2), which shows that the box did not reset the line
  // type.
  s.run("<F6><F2><Home><Down><Right><PgDn><F3><Right>");
  EXPECT_EQ(s.screen_row(1), screen_line("┌┐"));
  EXPECT_EQ(s.screen_row(2), screen_line("└═"));
}

}  // namespace
