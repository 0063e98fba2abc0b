// The page for other programs: UTF-8 text, plain ASCII, coloured terminal text, an HTML page or
// a PNG picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/grid.h"
#include "files/page_picture.h"

namespace files {

enum class ExportFormat { kUtf8, kAscii, kHtml, kAnsi, kPng };

// The ASCII character a page byte stands for: printable ASCII as itself, byte 0 as a blank,
// horizontal lines as '-', vertical lines as '|', corners and junctions as '+', shades and
// blocks as '#', and every other byte below 32 or above 126 as '?'.
char ascii_for(uint8_t byte);

struct ExportedPage {
  std::string bytes;  // the export
  std::string error;  // why there is none; empty when bytes holds it
};

// The page in the format. The text formats end every row by LF and drop the trailing blanks of
// each row and the blank rows after the last one (byte 0 counts as a blank):
// - kUtf8: each cell as its glyph, as a UTF-8 screen file holds it;
// - kAscii: each cell as ascii_for gives it;
// - kAnsi: the glyphs in their colours for a terminal (see terminal_text), a coloured blank
//   counting as text;
// - kHtml: a whole UTF-8 page titled by title (see html_page), a coloured blank counting as
//   text.
// kPng is the picture of page_png, cells cell_width pixels wide; only it can fail.
ExportedPage export_page(const editor::Grid& grid, ExportFormat format, std::string_view title,
                         int cell_width = kNarrowCellWidth);

}  // namespace files
