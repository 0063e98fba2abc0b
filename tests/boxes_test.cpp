// Boxes on key scripts: the mark keys, PgDn, the three styles and the frame's cells.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::move_by;
using test_support::padded;
using test_support::screen_line;
using test_support::Session;
using test_support::times;

// Upper left, upper right, lower left, lower right, vertical side, horizontal side.
using Frame = std::array<int, 6>;
constexpr Frame kSingle = {218, 191, 192, 217, 179, 196};
constexpr Frame kDouble = {201, 187, 200, 188, 186, 205};

// Every page cell, in the grid and on the display, holds the frame's character or a blank.
void expect_only_frame(const Session& s, const Frame& f, int r1, int c1, int r2, int c2,
                       const std::string& name) {
  for (int r = 1; r <= 24; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // Corners are told apart from sides by these flags: a cell on a frame row and a frame column
      // at once is a corner, while the inside tests are strict and leave the corners out. For a
      // frame on (7,7)-(8,8) nothing is inside, so only corners are expected.
      const bool top = r == r1, bottom = r == r2, left = c == c1, right = c == c2;
      const bool inside_rows = r > r1 && r<r2, inside_cols = c> c1 && c < c2;
      int want = ' ';
      if ((top || bottom) && (left || right)) {
        // The index follows the order of Frame: the lower right corner gives 2 + 1 = 3, which is
        // 217 for the single style.
        want = f[(bottom ? 2 : 0) + (right ? 1 : 0)];
      } else if ((top || bottom) && inside_cols) {
        want = f[5];
      } else if ((left || right) && inside_rows) {
        want = f[4];
      }
      // A failed ASSERT returns from this helper only, so the calling test still goes on to its
      // cursor and mark checks.
      ASSERT_EQ(s.grid(r, c), want) << name << " grid " << r << "," << c;
      ASSERT_EQ(s.screen_char(r, c), want) << name << " screen " << r << "," << c;
    }
  }
}

// Both the grid and the display are checked, since a frame could be drawn on one and not the
// other.
void expect_blank_page(const Session& s, const std::string& name) {
  for (int r = 1; r <= 24; ++r) {
    ASSERT_EQ(s.grid_row(r), padded("")) << name << " row " << r;
    ASSERT_EQ(s.screen_row(r), padded("")) << name << " row " << r;
  }
}

struct BoxCase {
  const char* name;
  std::string script;
  const Frame* frame;  // nullptr: nothing is drawn
  int r1, c1, r2, c2;  // the frame
  int end_row, end_col;
  // A PgDn that cannot draw because the cursor is not below and to the right of the mark keeps the
  // mark; one that draws uses it up.
  bool mark_left;  // the mark is still in force at the end
};

TEST(Boxes, MarkAndPgDnDrawTheFrameOrNothing) {
  // In the whole page case Left wraps from (1,1) to (24,80). F9 also sends the cursor home, so
  // moving by (4,4) after it ends at (5,5), not (6,6). Alt+Home with no special box chosen draws
  // nothing, yet PgDn still uses up its mark, unlike the cases where the cursor is badly placed.
  const BoxCase cases[] = {
      {"single box", go_to(5, 10) + "<Home>" + move_by(4, 20) + "<PgDn>", &kSingle, 5, 10, 9, 30, 9,
       30, false},
      {"double box", go_to(3, 2) + "<C-Home>" + move_by(2, 5) + "<PgDn>", &kDouble, 3, 2, 5, 7, 5,
       7, false},
      {"one down and one right: corners only", go_to(7, 7) + "<Home><Down><Right><PgDn>", &kSingle,
       7, 7, 8, 8, 8, 8, false},
      {"the whole page", "<Home><Left><PgDn>", &kSingle, 1, 1, 24, 80, 24, 80, false},
      {"a later mark replaces the kind and the corner",
       go_to(2, 2) + "<Home>" + move_by(2, 3) + "<C-Home>" + move_by(3, 4) + "<PgDn>", &kDouble, 4,
       5, 7, 9, 7, 9, false},
      {"PgDn on the mark's row, then further down",
       go_to(4, 4) + "<Home>" + move_by(0, 6) + "<PgDn>" + move_by(2, 0) + "<PgDn>", &kSingle, 4, 4,
       6, 10, 6, 10, false},
      {"PgDn in the mark's column, then further right",
       go_to(4, 4) + "<Home>" + move_by(3, 0) + "<PgDn><Right><PgDn>", &kSingle, 4, 4, 7, 5, 7, 5,
       false},
      {"PgDn to the upper left, then down and right",
       go_to(9, 9) + "<Home><Up><Left><PgDn>" + move_by(3, 3) + "<PgDn>", &kSingle, 9, 9, 11, 11,
       11, 11, false},
      {"a second PgDn does nothing",
       go_to(2, 2) + "<Home>" + move_by(2, 2) + "<PgDn>" + move_by(3, 3) + "<PgDn>", &kSingle, 2, 2,
       4, 4, 7, 7, false},
      {"PgDn without a mark", go_to(6, 6) + "<PgDn>", nullptr, 0, 0, 0, 0, 6, 6, false},
      {"PgDn on the mark itself", go_to(6, 6) + "<Home><PgDn>", nullptr, 0, 0, 0, 0, 6, 6, true},
      {"PgDn above and to the right", go_to(6, 6) + "<Home><Up><Right><PgDn>", nullptr, 0, 0, 0, 0,
       5, 7, true},
      {"F9 clears the mark", go_to(2, 2) + "<Home><F9>" + move_by(4, 4) + "<PgDn>", nullptr, 0, 0,
       0, 0, 5, 5, false},
      {"Alt+Home before any special box was chosen uses the mark up",
       go_to(3, 3) + "<A-Home>" + move_by(3, 3) + "<PgDn>", nullptr, 0, 0, 0, 0, 6, 6, false},
  };
  for (const BoxCase& c : cases) {
    Session s;
    s.run(c.script);
    if (c.frame) {
      expect_only_frame(s, *c.frame, c.r1, c.c1, c.r2, c.c2, c.name);
    } else {
      expect_blank_page(s, c.name);
    }
    // The cursor must stay where PgDn was pressed, in the editor's state and on the terminal,
    // whether or not a frame was drawn.
    EXPECT_EQ(s.editor().cursor_row, c.end_row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, c.end_col) << c.name;
    EXPECT_EQ(s.cursor_row(), c.end_row) << c.name;
    EXPECT_EQ(s.cursor_col(), c.end_col) << c.name;
    EXPECT_EQ(s.app().state.drawing.box_mark.kind != draw::BoxKind::kNone, c.mark_left) << c.name;
    EXPECT_TRUE(s.display().cursor().visible) << c.name;
  }
}

TEST(Boxes, MarkKeysRingTheBellAndChangeNothingElse) {
  const char* keys[] = {"<Home>", "<C-Home>", "<A-Home>"};
  for (const char* key : keys) {
    Session s;
    // The Left puts the cursor on the "b", so a mark key that moved the cursor or wrote a
    // character would show.
    s.run("ab<Left>" + std::string(key));
    EXPECT_EQ(s.bells(), 1) << key;
    EXPECT_EQ(s.grid_row(1), padded("ab")) << key;
    EXPECT_EQ(s.screen_row(1), screen_line("ab")) << key;
    EXPECT_EQ(s.cursor_row(), 1) << key;
    EXPECT_EQ(s.cursor_col(), 2) << key;
    EXPECT_EQ(s.editor().cursor_col, 2) << key;
  }
  Session pgdn;
  // The single bell is the mark's: neither the PgDn that draws nor the one after it, which finds
  // no mark, rings.
  pgdn.run("<Home><Down><Right><PgDn><PgDn>");
  EXPECT_EQ(pgdn.bells(), 1);
}

TEST(Boxes, FrameOverwritesWhatIsUnderItAndLeavesTheInsideAlone) {
  Session s;
  // The cursor goes from (3,7) back to (1,1) for the mark and then to (3,6), so the frame lies
  // exactly on the three rows of six letters.
  s.run("xxxxxx<Enter>xxxxxx<Enter>xxxxxx<Up><Up>" + times(6, "<Left>") + "<Home>" + move_by(2, 5) +
        "<PgDn>");
  EXPECT_EQ(s.screen_row(1), screen_line("┌────┐"));
  EXPECT_EQ(s.screen_row(2), screen_line("│xxxx│"));
  EXPECT_EQ(s.screen_row(3), screen_line("└────┘"));
  // The grid holds the sides as single code page 437 bytes, while the screen rows above are
  // compared as UTF-8.
  EXPECT_EQ(s.grid_row(2), padded("\xb3xxxx\xb3"));
}

TEST(Boxes, EmptyEntriesOfTheSpecialBoxLeaveTheirCellsAlone) {
  Session s;
  // Corners only: the sides' cells keep the letters under them.
  s.app().state.drawing.special_box.entries = {219, 178, 177, 176, std::nullopt, std::nullopt};
  // The mark is set at (1,1) and the box closed at (3,4), so the corners fall on a, d, i and l.
  s.run("abcd<Enter>efgh<Enter>ijkl<Up><Up>" + times(4, "<Left>") + "<A-Home>" + move_by(2, 3) +
        "<PgDn>");
  EXPECT_EQ(s.screen_row(1), screen_line("█bc▓"));
  EXPECT_EQ(s.screen_row(2), screen_line("efgh"));
  EXPECT_EQ(s.screen_row(3), screen_line("▒jk░"));
  EXPECT_EQ(s.grid_row(3), padded("\xb1jk\xb0"));
  EXPECT_EQ(s.cursor_row(), 3);
  EXPECT_EQ(s.cursor_col(), 4);
  // A box with some entries empty still counts as drawn and uses up the mark.
  EXPECT_EQ(s.app().state.drawing.box_mark.kind, draw::BoxKind::kNone);
}

}  // namespace
