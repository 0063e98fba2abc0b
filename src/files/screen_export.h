// The page as text for other programs: UTF-8 text, plain ASCII, or an HTML page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/grid.h"

namespace files {

enum class ExportFormat { kUtf8, kAscii, kHtml };

// The ASCII character a page byte stands for: printable ASCII as itself, byte 0 as a blank,
// horizontal lines as '-', vertical lines as '|', corners and junctions as '+', shades and
// blocks as '#', and every other byte below 32 or above 126 as '?'.
char ascii_for(uint8_t byte);

// The page in the format, every row ended by LF, the trailing blanks of each row and the blank
// rows after the last one dropped (byte 0 counts as a blank):
// - kUtf8: each cell as its glyph, as a UTF-8 screen file holds it;
// - kAscii: each cell as ascii_for gives it;
// - kHtml: a whole UTF-8 page titled by title, the rows in a pre element, with '<', '>' and
//   '&' (and '"' in the title) written as character references.
std::string export_page(const editor::Grid& grid, ExportFormat format, std::string_view title);

}  // namespace files
