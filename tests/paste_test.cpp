// Pasting: where a pasted text lands on the page, what of it is dropped or cut, and the paste
// key in each mode.
#include "editor/paste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using editor::PageCursor;
using test_support::padded;
using test_support::Session;

// Rows and columns count from 1, and to is where the cursor must stand after the paste.
struct PlaceCase {
  const char* name;
  PageCursor from;
  std::string text;
  std::vector<std::pair<int, std::string>> rows;  // page rows expected; the rest stay blank
  PageCursor to;
};

// The tab case shows a fixed step, not tab stops: a fills column 1, the tab takes the cursor from
// 2 to 10, b goes there and the cursor ends at 11. At the right edge, columns 75 to 80 take six of
// the 90 letters and the cursor stays at 80.
TEST(Paste, PlacesEachLineAtTheCursorsColumn) {
  const std::string long_line(90, 'L');
  const PlaceCase cases[] = {
      {"one line", {1, 1}, "abc", {{1, "abc"}}, {1, 4}},
      {"LF, CR LF and CR end lines",
       {2, 5},
       "a\nb\r\nc\rd",
       {{2, "    a"}, {3, "    b"}, {4, "    c"}, {5, "    d"}},
       {5, 6}},
      {"an empty line", {1, 3}, "a\n\nb", {{1, "  a"}, {3, "  b"}}, {3, 4}},
      {"a line end at the end", {1, 3}, "ab\n", {{1, "  ab"}}, {2, 3}},
      {"UTF-8 glyphs as their code page 437 bytes",
       {1, 1},
       "╔═╗ é☺",
       {{1, "\xc9\xcd\xbb \x82\x01"}},
       {1, 7}},
      {"no CP437 byte, double quotes and controls dropped",
       {1, 1},
       "a€\"b\x01\x7f"
       "c",
       {{1, "abc"}},
       {1, 4}},
      {"bytes that are no UTF-8 dropped",
       {1, 1},
       "a\xff\xe2\x95"
       "b",
       {{1, "ab"}},
       {1, 3}},
      {"a tab moves eight cells on", {1, 1}, "a\tb", {{1, "a        b"}}, {1, 11}},
      {"cut at column 80", {1, 75}, long_line, {{1, std::string(74, ' ') + "LLLLLL"}}, {1, 80}},
      {"cut after row 24", {23, 1}, "x\ny\nz\nw", {{23, "x"}, {24, "y"}}, {24, 2}},
  };
  for (const PlaceCase& c : cases) {
    editor::Grid page;
    const PageCursor to = editor::place_pasted_text(page, c.from, c.text);
    for (int r = 1; r <= 24; ++r) {
      std::string expected;
      // A row that is not listed leaves expected empty and is compared with blanks, so stray
      // writes fail too.
      for (const auto& [row, text] : c.rows) {
        if (row == r) expected = text;
      }
      ASSERT_EQ(page.row_text(r), padded(expected)) << c.name << ", row " << r;
    }
    // Row 25 lies just past the page, where the loop above does not look; a paste that ignored the
    // row limit would put its z there in the last case.
    for (int c2 = 0; c2 < editor::kGridCols; ++c2) {
      ASSERT_EQ(page.at(25, c2), editor::kBlank) << c.name << ": the border is never written";
    }
    EXPECT_EQ(to, c.to) << c.name;
  }
}

TEST(Paste, ThePasteKeyPlacesTheTextAndShowsIt) {
  Session s;
  // Two moves put the cursor in column 3, where all three lines start. The word three fills
  // columns 3 to 7, the ! goes to 8 and the cursor ends at 9.
  s.run("<Right><Right><Paste>one\ntwo\r\nthree</Paste>!");
  EXPECT_EQ(s.grid_row(1), padded("  one"));
  EXPECT_EQ(s.grid_row(2), padded("  two"));
  EXPECT_EQ(s.grid_row(3), padded("  three!"));
  EXPECT_EQ(s.screen_row(3), padded("  three!"));
  EXPECT_EQ(s.cursor_row(), 3);
  EXPECT_EQ(s.cursor_col(), 9);
}

TEST(Paste, IsNeitherTypedThroughTheKeysNorDrawnInLineDrawMode) {
  // In graphics mode a paste is its text; line draw mode types nothing, pastes included; a
  // prompt's answer is typed, never pasted.
  Session graphics;
  graphics.run("<F8><Paste>ab</Paste>c");
  EXPECT_EQ(graphics.grid_row(1), padded("abc"));
  Session line_draw;
  line_draw.run("<F6><Paste>abc</Paste><F10><Wait>x");
  // The x in column 1 shows that the paste neither wrote nor moved the cursor.
  EXPECT_EQ(line_draw.grid_row(1), padded("x"));
  Session prompt;
  prompt.run("<F2><F2><Paste>name</Paste><Enter>z");
  // The z stands alone, so nothing of the pasted name reached the page.
  EXPECT_EQ(prompt.grid_row(1), padded("z"));
}

}  // namespace
