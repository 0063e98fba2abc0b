// Building each output line from a page row and the answers, and the whole file from the page.
#include "programmer/formatted_output.h"

#include "console/cp437.h"
#include "programmer/number_text.h"

namespace programmer {

// Turns page rows into source lines. format_output asks last_output_row how far to go, has
// output_line assemble each row, and adds the encoded text and line end to the result.
// counter_part fills in the row counter separately for the begin and end texts.
std::string counter_part(std::string_view text, int16_t offset, int16_t row) {
  const size_t at = text.find(kLineCounter);
  if (at == std::string_view::npos) return std::string(text);
  // The sum is cut to 16 bits, so offset 32767 with row 1 gives -32768. number_text leads with a
  // blank or minus sign: offset 100 and row 5 turn "L^:" into "L 105:".
  const auto number = static_cast<int16_t>(offset + row);
  return std::string(text.substr(0, at)) + number_text(number) + std::string(text.substr(at + 1));
}

std::string output_line(const OutputSettings& settings, std::string_view row_text, int16_t row) {
  std::string line;
  if (settings.number_lines != 0) line += settings.start_text + ' ';
  line += counter_part(settings.begin_text, settings.offset, row);
  if (settings.quoted != 0) line += '"';
  if (settings.right_trim != 0) {
    const size_t last = row_text.find_last_not_of(' ');
    // An all-blank row has no last character to keep and becomes empty, so a quoted one comes out
    // as two adjacent quotes.
    row_text = last == std::string_view::npos ? std::string_view() : row_text.substr(0, last + 1);
  }
  line += row_text;
  if (settings.quoted != 0) line += '"';
  line += counter_part(settings.end_text, settings.offset, row);
  return line;
}

int last_output_row(const OutputSettings& settings, const editor::Grid& grid) {
  if (settings.active_area_only == 0) return editor::kPageRows;
  for (int row = editor::kPageRows; row >= 1; --row) {
    for (int col = 1; col <= editor::kPageCols; ++col) {
      if (grid.at(row, col) != editor::kBlank) return row;
    }
  }
  return 0;
}

FormattedOutput format_output(const OutputSettings& settings, const editor::Grid& grid,
                              const os::TextFormat& format) {
  // Numbering advances on a copy, leaving the caller's settings alone until the file is saved.
  // Start 10 with increment 10 numbers three rows 10, 20 and 30, and hands back 40.
  OutputSettings running = settings;
  FormattedOutput out;
  const int last = last_output_row(settings, grid);
  for (int row = 1; row <= last; ++row) {
    const std::string line = output_line(running, grid.row_text(row), static_cast<int16_t>(row));
    out.bytes += format.encoding == os::Encoding::kUtf8 ? console::cp437_to_utf8(line) : line;
    out.bytes += os::line_end_text(format.line_end);
    running.start_number = static_cast<int16_t>(running.start_number + running.increment);
    running.start_text = number_text(running.start_number);
  }
  out.start_number = running.start_number;
  out.start_text = running.start_text;
  return out;
}

}  // namespace programmer
