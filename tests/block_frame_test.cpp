// Block mode's Alt+F on key scripts: a box on the block's edge in the style of the box mark key
// pressed last, one step of the undo history.
#include <gtest/gtest.h>

#include <string>

#include "block_support.h"
#include "console/cp437.h"
#include "draw/alt_box_layout.h"
#include "draw/box_style.h"
#include "harness.h"

namespace {

using draw::BoxPart;
using draw::BoxStyle;
using test_support::kBlockLabels;
using test_support::kEditorLabels;
using test_support::kLetters;
using test_support::run_on_lettered_page;
using test_support::Session;

// The block (2,2)-(4,6), selected from (1,1); the cursor ends on (4,6).
const std::string kBlock = "<Down><Right><A-b><Down><Down><Right><Right><Right><Right><A-b>";

// The lettered page with the style's frame on (2,2)-(4,6).
std::string framed_row(int r, const BoxStyle& style) {
  std::string row(80, static_cast<char>('a' + r - 1));
  const auto put = [&row](int col, BoxPart part, const BoxStyle& s) {
    if (s[part]) row[static_cast<size_t>(col - 1)] = static_cast<char>(*s[part]);
  };
  if (r == 2 || r == 4) {
    put(2, r == 2 ? BoxPart::kUpperLeft : BoxPart::kLowerLeft, style);
    for (int c = 3; c <= 5; ++c) put(c, BoxPart::kHorizontal, style);
    put(6, r == 2 ? BoxPart::kUpperRight : BoxPart::kLowerRight, style);
  } else if (r == 3) {
    put(2, BoxPart::kVertical, style);
    put(6, BoxPart::kVertical, style);
  }
  return row;
}

TEST(BlockFrame, AltFDrawsABoxOnTheBlocksEdgeInTheLastBoxStyle) {
  struct Case {
    const char* name;
    std::string before;  // keys before the block is selected, which change no cell
    BoxStyle style;
  };
  const Case cases[] = {
      {"single before any box key", "", draw::kSingleBoxStyle},
      {"double after Ctrl+Home", "<C-Home>", draw::kDoubleBoxStyle},
      {"single after Ctrl+Home then Home", "<C-Home><Home>", draw::kSingleBoxStyle},
      {"special after Alt+Home", "<F3>2<A-Home>", draw::kPredefinedBoxStyles[1]},
  };
  for (const Case& c : cases) {
    Session s({kLetters});
    run_on_lettered_page(s, c.before + kBlock + "<A-f>");
    for (int r = 1; r <= 24; ++r) {
      ASSERT_EQ(s.grid_row(r), framed_row(r, c.style)) << c.name << ", row " << r;
      ASSERT_EQ(s.screen_row(r), console::cp437_to_utf8(s.grid_row(r))) << c.name << ", row " << r;
    }
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.name;
    EXPECT_EQ(s.editor().cursor_row, 4) << c.name;
    EXPECT_EQ(s.editor().cursor_col, 6) << c.name;
  }
}

TEST(BlockFrame, TheBoxIsOneStepUndoneAndRedoneWhole) {
  struct Case {
    const char* keys;
    bool framed;
  };
  const Case cases[] = {{"<A-z>", false}, {"<A-z><A-y>", true}, {"<A-z><A-y><A-z>", false}};
  for (const Case& c : cases) {
    Session s({kLetters});
    run_on_lettered_page(s, "<C-Home>" + kBlock + "<A-f>" + c.keys);
    for (int r = 1; r <= 24; ++r) {
      const std::string expected =
          c.framed ? framed_row(r, draw::kDoubleBoxStyle) : std::string(80, 'a' + r - 1);
      ASSERT_EQ(s.grid_row(r), expected) << c.keys << ", row " << r;
      ASSERT_EQ(s.screen_row(r), console::cp437_to_utf8(expected)) << c.keys << ", row " << r;
    }
    EXPECT_EQ(s.editor().cursor_row, 4) << c.keys;
    EXPECT_EQ(s.editor().cursor_col, 6) << c.keys;
    EXPECT_EQ(s.bells(), 2) << c.keys;  // the box corner's and the block corner's
  }
}

// A block one row or one column wide holds no box: the bell, and the block stays up.
TEST(BlockFrame, ABlockOfOneRowOrColumnRingsTheBell) {
  for (const char* block : {"<A-b><Right><Right><A-b>", "<A-b><Down><A-b>", "<A-b><A-b>"}) {
    Session s({kLetters});
    run_on_lettered_page(s, std::string(block) + "<A-f>");
    EXPECT_EQ(s.bells(), 2) << block;
    EXPECT_EQ(s.grid_row(1), std::string(80, 'a')) << block;
    EXPECT_EQ(s.screen_row(25), kBlockLabels) << block;
  }
}

}  // namespace
