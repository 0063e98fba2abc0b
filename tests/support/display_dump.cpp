// Text pictures of the display for tests that compare whole rows and screens.
#include "display_dump.h"

#include "console/cp437.h"

namespace test_support {

std::string dump_row(const console::Display& display, int row) {
  std::string out;
  for (int c = 1; c <= console::kDisplayCols; ++c) {
    out += console::cp437_glyph_utf8(display.cell(row, c).ch);
  }
  return out;
}

}  // namespace test_support
