// Text pictures of the display, for tests that compare whole screens.
#pragma once

#include <string>

#include "console/display.h"

namespace test_support {

// One display row as UTF-8 text, each cell as its glyph.
std::string dump_row(const console::Display& display, int row);

}  // namespace test_support
