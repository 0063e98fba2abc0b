// The invariant checks of the debug and test builds stop an index outside its range.
#include <gtest/gtest.h>

#include "console/display.h"
#include "console/keyboard.h"
#include "draw/graphics_state.h"
#include "editor/grid.h"
#include "key_script.h"

namespace {

#ifndef NDEBUG
TEST(InvariantChecks, IndexesOutsideTheirRangeStopTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test_support::ScriptKeySource keys;
  console::Keyboard keyboard(keys);
  EXPECT_DEATH(keyboard.enable(0), "invariant broken");
  EXPECT_DEATH(keyboard.enable(console::kSlotCount + 1), "invariant broken");
  editor::Grid grid;
  EXPECT_DEATH(grid.set(editor::kGridRows, 1, 'x'), "invariant broken");
  EXPECT_DEATH((void)grid.at(1, -1), "invariant broken");
  console::Display display;
  EXPECT_DEATH((void)display.key_label(11), "invariant broken");
  draw::GraphicsState graphics;
  graphics.current_set = 9;
  EXPECT_DEATH((void)graphics.character(1), "invariant broken");
  // The edges themselves are in range: the grid's border and slot 25.
  grid.set(0, 0, 'x');
  grid.set(editor::kGridRows - 1, editor::kGridCols - 1, 'x');
  keyboard.enable(console::kSlotCount);
  EXPECT_TRUE(keyboard.slot(console::kSlotCount).enabled);
}
#endif

}  // namespace
