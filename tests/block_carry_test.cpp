// Carrying a block on key scripts: cut at all four page edges and never wrapped, many copies
// from one Copy, and the mouse carrying the block and clicking the soft keys.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "block_support.h"
#include "console/display.h"
#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::kBlockLabels;
using test_support::kCarryLabels;
using test_support::kEditorLabels;
using test_support::kLetters;
using test_support::letters_with;
using test_support::padded;
using test_support::run_on_lettered_page;
using test_support::Session;
using test_support::times;

// The block (1,1)-(2,3) of the lettered page: "aaa" over "bbb".
const std::string kTopLeftBlock = "<A-b><Right><Right><Down><A-b>";

struct PageCase {
  const char* name;
  std::string keys;                               // from the lettered page, cursor at (1,1)
  std::vector<std::pair<int, std::string>> rows;  // rows expected, others unchanged
  int cursor_row = 0, cursor_col = 0;             // 0: not looked at
};

// Plays each case on the lettered page and compares every row of the grid and the screen.
void expect_pages(const std::vector<PageCase>& cases) {
  for (const PageCase& c : cases) {
    Session s({kLetters});
    run_on_lettered_page(s, c.keys);
    for (int r = 1; r <= 24; ++r) {
      const std::string expected = test_support::expected_lettered_row(r, c.rows);
      ASSERT_EQ(s.grid_row(r), expected) << c.name << ", row " << r;
      ASSERT_EQ(s.screen_row(r), expected) << c.name << ", row " << r;
    }
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.name;
    if (c.cursor_row != 0) {
      EXPECT_EQ(s.editor().cursor_row, c.cursor_row) << c.name;
      EXPECT_EQ(s.editor().cursor_col, c.cursor_col) << c.name;
      EXPECT_EQ(s.cursor_row(), c.cursor_row) << c.name;
      EXPECT_EQ(s.cursor_col(), c.cursor_col) << c.name;
    }
  }
}

// At every edge the block goes on until one cell of it is left on the page, and stops there;
// what lies past the edge is not put down, and nothing comes round at the other side.
TEST(BlockCarry, EachEdgeCutsTheBlockAndNoneWrapsIt) {
  expect_pages({
      {"top: only the block's last row stays",
       kTopLeftBlock + "<F2>" + times(5, "<Up>") + "<Enter><Esc>",
       {{1, letters_with(1, 1, "bbb")}},
       1,
       1},
      {"left: only the block's last column stays",
       kTopLeftBlock + "<F2>" + times(5, "<Down>") + times(5, "<Left>") + "<Enter><Esc>",
       {{6, letters_with(6, 1, "a")}, {7, letters_with(7, 1, "b")}},
       6,
       1},
      {"right: only the block's first column stays",
       kTopLeftBlock + "<F2>" + times(5, "<Down>") + times(100, "<Right>") + "<Enter><Esc>",
       {{6, letters_with(6, 80, "a")}, {7, letters_with(7, 80, "b")}},
       6,
       80},
      {"bottom: only the block's first row stays",
       kTopLeftBlock + "<F2>" + times(30, "<Down>") + "<Enter><Esc>",
       {{24, letters_with(24, 1, "aaa")}},
       24,
       1},
      {"top left corner: one cell",
       kTopLeftBlock + "<F2>" + times(3, "<Up>") + times(4, "<Left>") + "<Enter><Esc>",
       {{1, letters_with(1, 1, "b")}},
       1,
       1},
      {"a move up past the top leaves blanks behind",
       "<Down><Down>" + kTopLeftBlock + "<F3>" + times(5, "<Up>") + "<Enter>",
       {{1, letters_with(1, 1, "ddd")},
        {3, letters_with(3, 1, "   ")},
        {4, letters_with(4, 1, "   ")}},
       1,
       1},
      {"back from past an edge the block is whole again",
       kTopLeftBlock + "<F2>" + times(5, "<Left>") + times(4, "<Down>") + times(12, "<Right>") +
           "<Enter><Esc>",
       {{5, letters_with(5, 11, "aaa")}, {6, letters_with(6, 11, "bbb")}},
       5,
       11},
  });
}

TEST(BlockCarry, ABlockPastAnEdgeShowsOnlyWhatIsOnThePage) {
  Session s({kLetters});
  run_on_lettered_page(s, kTopLeftBlock + "<F3>" + times(4, "<Down>") + times(4, "<Left>"));
  // The corner stands at (5,-1): the block's last column shows at (5,1) and (6,1).
  EXPECT_EQ(s.screen_row(5), letters_with(5, 1, "a"));
  EXPECT_EQ(s.screen_row(6), letters_with(6, 1, "b"));
  EXPECT_EQ(s.screen_attr(5, 1), console::kReverseVideo);
  EXPECT_EQ(s.screen_attr(5, 2), console::kNormalAttribute);
  EXPECT_EQ(s.screen_attr(5, 80), console::kNormalAttribute);
  EXPECT_EQ(s.screen_attr(5, 79), console::kNormalAttribute);
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 1);
}

// Copy puts a copy down at each Enter and carries the block on; Esc or F10 ends it, and each
// copy is a step of its own.
TEST(BlockCarry, CopyPutsDownACopyAtEachEnterUntilEscOrF10) {
  const std::string copies = "AB<Left><A-b><Left><A-b><F2><Down><Enter><Down><Enter><Down><Enter>";
  {
    Session carrying;
    carrying.run(copies);
    EXPECT_EQ(carrying.screen_row(25), kCarryLabels);
    EXPECT_EQ(carrying.grid_row(3), padded("AB"));
    EXPECT_EQ(carrying.screen_attr(4, 1), console::kReverseVideo);  // still carried
  }
  struct Case {
    const char* ending;
    int rows_with_ab;  // rows 1 to n hold AB, the rest is blank
    int cursor_row;
  };
  const Case cases[] = {
      {"<Esc>", 4, 4},
      {"<F10>", 4, 4},
      {"<Esc><A-z>", 3, 3},
      {"<Esc><A-z><A-z>", 2, 2},
      {"<Esc><A-z><A-z><A-z>", 1, 1},
      {"<Esc><A-z><A-z><A-z><A-y>", 2, 2},
  };
  for (const Case& c : cases) {
    Session s;
    s.run(copies + c.ending);
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(s.grid_row(r), padded(r <= c.rows_with_ab ? "AB" : "")) << c.ending << " " << r;
      EXPECT_EQ(s.screen_row(r), s.grid_row(r)) << c.ending << " " << r;
    }
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.ending;
    EXPECT_EQ(s.screen_attr(2, 1), console::kNormalAttribute) << c.ending;
    EXPECT_EQ(s.editor().cursor_row, c.cursor_row) << c.ending;
    EXPECT_EQ(s.editor().cursor_col, 1) << c.ending;
  }
  // Move is one put-down that ends the mode, as before.
  Session moved;
  moved.run("AB<Left><A-b><Left><A-b><F3><Down><Enter>x");
  EXPECT_EQ(moved.grid_row(1), padded(""));
  EXPECT_EQ(moved.grid_row(2), padded("xB"));
}

TEST(BlockCarry, TheMouseCarriesTheBlockAndAClickPutsItDown) {
  expect_pages({
      {"a press inside the block keeps its offset as it is dragged",
       kTopLeftBlock + "<F3><Press 2 2><Drag 5 9><Drag 10 20><Release 10 20>",
       {{1, letters_with(1, 1, "   ")},
        {2, letters_with(2, 1, "   ")},
        {9, letters_with(9, 19, "aaa")},
        {10, letters_with(10, 19, "bbb")}},
       9,
       19},
      {"a click elsewhere brings the top left corner there",
       kTopLeftBlock + "<F3><Click 10 20>",
       {{1, letters_with(1, 1, "   ")},
        {2, letters_with(2, 1, "   ")},
        {10, letters_with(10, 20, "aaa")},
        {11, letters_with(11, 20, "bbb")}},
       10,
       20},
      {"each click of a copy puts one down",
       kTopLeftBlock + "<F2><Click 5 5><Click 8 70><Esc>",
       {{5, letters_with(5, 5, "aaa")},
        {6, letters_with(6, 5, "bbb")},
        {8, letters_with(8, 70, "aaa")},
        {9, letters_with(9, 70, "bbb")}},
       8,
       70},
      {"a drag past the page stops at its last cell",
       kTopLeftBlock + "<F2><Press 1 1><Drag 30 100><Release 30 100><Esc>",
       {{24, letters_with(24, 80, "a")}},
       24,
       80},
      {"a drag past the top left keeps one cell of the block",
       "<Down><Down>" + kTopLeftBlock + "<F2><Press 4 3><Drag 1 1><Release 1 1><Esc>",
       {{1, letters_with(1, 1, "d")}},
       1,
       1},
      {"the wheel and the right button do nothing, the keys still work",
       kTopLeftBlock +
           "<F2><WheelDown 5 5><Press 7 7 right><Drag 9 9 right><Release 9 9 right><Down><Enter>"
           "<Esc>",
       {{2, letters_with(2, 1, "aaa")}, {3, letters_with(3, 1, "bbb")}},
       2,
       1},
  });
  // While the button is held the block follows; nothing is put down before the release.
  Session held;
  held.run("abc<Left><A-b><Left><Left><A-b><F2><Press 1 2><Drag 6 12>");
  EXPECT_EQ(held.grid_row(6), padded(""));
  EXPECT_EQ(held.screen_row(6), padded("          abc"));
  EXPECT_EQ(held.screen_attr(6, 11), console::kReverseVideo);
  EXPECT_EQ(held.screen_row(25), kCarryLabels);
}

// A click on a soft key's number or label is that key; a press and release on two different
// keys, or on the blank between labels, is none.
TEST(BlockCarry, AClickOnASoftKeyIsThatKey) {
  const std::string erased = letters_with(1, 1, "   ");
  expect_pages({
      {"Move, then a click puts it down",
       kTopLeftBlock + "<Click 25 20><Click 5 5>",
       {{1, erased},
        {2, letters_with(2, 1, "   ")},
        {5, letters_with(5, 5, "aaa")},
        {6, letters_with(6, 5, "bbb")}}},
      {"Erase on its number",
       kTopLeftBlock + "<Click 25 25>",
       {{1, erased}, {2, letters_with(2, 1, "   ")}}},
      {"Main leaves", kTopLeftBlock + "<Click 25 79><Wait>z", {{2, letters_with(2, 3, "z")}}},
      {"Main leaves a copy being carried", kTopLeftBlock + "<F2><Down><Down><Click 25 74>", {}},
  });
  const char* const none[] = {"<Click 25 24>", "<Press 25 20><Release 25 28>", "<Click 25 60>",
                              "<Press 25 20><Drag 10 10><Release 10 10>", "<Click 26 20>"};
  for (const char* click : none) {
    Session s({kLetters});
    run_on_lettered_page(s, kTopLeftBlock + click);
    EXPECT_EQ(s.screen_row(25), kBlockLabels) << click;
    EXPECT_EQ(s.grid_row(1), std::string(80, 'a')) << click;
    EXPECT_EQ(s.screen_attr(1, 1), console::kReverseVideo) << click;
  }
  Session help;
  help.run("abc<A-b><Left><A-b><Click 25 3>");
  EXPECT_NE(help.screen_row(3).find("Block Help"), std::string::npos) << help.screen_row(3);
}

}  // namespace
