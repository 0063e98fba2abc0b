// The formatted output: the page turned into source lines by the output settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/grid.h"
#include "os/text_format.h"
#include "programmer/output_settings.h"

namespace programmer {

// A begin or end text with its first line counter replaced by the number text of offset plus
// row (16-bit arithmetic); further line counters stay as they are.
std::string counter_part(std::string_view text, int16_t offset, int16_t row);

// The output line of a page row (columns 1 to 80 as bytes) without its line end: the start text
// and a blank when lines are numbered, the begin part, the page text (right-trimmed of blanks,
// quoted, as the settings say) and the end part.
std::string output_line(const OutputSettings& settings, std::string_view row_text, int16_t row);

// The last row to write: 24, or with active area only the lowest row holding anything but
// blanks, 0 for a blank page.
int last_output_row(const OutputSettings& settings, const editor::Grid& grid);

struct FormattedOutput {
  std::string bytes;         // every line ended by the format's line end
  int16_t start_number = 0;  // what the settings hold after these lines
  std::string start_text;
};

// The whole output file for the page, and the start number and text it leaves behind: the
// start number grows by the increment after every line, with 16-bit wrap-around. In code page
// 437 each line is written as its bytes; in UTF-8 each line's bytes (page text and typed texts
// alike) as their glyphs, byte 0 as a blank. Either way a page cell holding byte 10 or 13 stays
// a character of its line, never a line end.
FormattedOutput format_output(const OutputSettings& settings, const editor::Grid& grid,
                              const os::TextFormat& format = os::kCp437CrLf);

}  // namespace programmer
