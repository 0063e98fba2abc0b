// Junctions on key scripts: F5 and the key after it.
#include <gtest/gtest.h>

#include <string>

#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::Session;

struct JunctionCase {
  const char* key;
  int want;  // the junction placed, or 0 for a key that only cancels
};

// The cell (10, 20) holds a letter and the cursor stands on it when F5 is pressed.
TEST(Intersection, TheKeyAfterF5ChoosesTheJunctionOrCancels) {
  const JunctionCase cases[] = {
      {"w", 194},   {"W", 203}, {"a", 195}, {"A", 204},   {"s", 180},   {"S", 185},
      {"z", 193},   {"Z", 202}, {"x", 197}, {"X", 206},   {"q", 0},     {"<Enter>", 0},
      {"<Esc>", 0}, {"1", 0},   {"\"", 0},  {"<End>", 0}, {"<A-x>", 0}, {"<Tab>", 0},
  };
  for (const JunctionCase& c : cases) {
    Session s;
    s.run(go_to(10, 20) + "k<Left><F5>" + c.key);
    const int want = c.want ? c.want : 'k';
    EXPECT_EQ(s.grid(10, 20), want) << c.key;
    EXPECT_EQ(s.screen_char(10, 20), want) << c.key;
    EXPECT_EQ(s.grid_row(10), padded(std::string(19, ' ') + static_cast<char>(want))) << c.key;
    EXPECT_EQ(s.editor().cursor_row, 10) << c.key;
    EXPECT_EQ(s.editor().cursor_col, 20) << c.key;
    EXPECT_EQ(s.cursor_row(), 10) << c.key;
    EXPECT_EQ(s.cursor_col(), 20) << c.key;
    EXPECT_EQ(s.bells(), 0) << c.key;
    EXPECT_EQ(s.screen_row(25).substr(0, 8), "1Help   ") << c.key;
  }
}

// F5 takes exactly one key: the keys after it are typed as usual.
TEST(Intersection, TakesOnlyTheNextKey) {
  Session s;
  s.run("<F5>x<Right>y<F5>qz");
  EXPECT_EQ(s.grid_row(1), padded("\xc5yz"));
}

TEST(Intersection, AnArrowDuringTheWaitMovesTheCellTheJunctionGoesTo) {
  Session s;
  s.run(go_to(4, 4) + "<F5><Down><Right>X");
  EXPECT_EQ(s.grid(4, 4), ' ');
  EXPECT_EQ(s.grid(5, 5), 206);
  EXPECT_EQ(s.screen_char(5, 5), 206);
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 5);
}

TEST(Intersection, ReplacesAnotherJunction) {
  Session s;
  s.run("<F5>w<F5>Z");
  EXPECT_EQ(s.grid(1, 1), 202);
  EXPECT_EQ(s.screen_char(1, 1), 202);
}

}  // namespace
