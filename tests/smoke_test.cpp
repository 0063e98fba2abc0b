// The program starts on an empty page with the text-mode soft-key line.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using test_support::Session;

TEST(StartUp, ShowsEmptyPageAndSoftKeyLine) {
  Session s;
  s.run("");
  EXPECT_FALSE(s.ended());
  EXPECT_EQ(s.screen_row(25),
            "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ");
  EXPECT_EQ(s.screen_attr(25, 2), 0x70);
  EXPECT_EQ(s.screen_attr(25, 1), 0x07);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.screen_row(r), std::string(80, ' ')) << r;
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 1);
  EXPECT_EQ(s.display().cursor().start, 0);
  EXPECT_EQ(s.display().cursor().stop, 7);
}

}  // namespace
