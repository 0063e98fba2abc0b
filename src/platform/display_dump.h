// Text pictures of the display, for tests that compare whole screens.
#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

// The 25 rows as UTF-8 text, one string per row, each cell as its glyph.
std::vector<std::string> dump_text(const Display& display);
// One row as UTF-8 text.
std::string dump_row(const Display& display, int row);
// The attribute bytes of one row as two hex digits per cell.
std::string dump_attributes(const Display& display, int row);

}  // namespace platform
