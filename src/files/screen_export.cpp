// Turning the page into each export format.
#include "files/screen_export.h"

#include "console/cp437.h"
#include "files/html_export.h"
#include "files/terminal_export.h"
#include "files/utf8_screen.h"

namespace files {
namespace {

// The page rows in ASCII, trimmed as every export has them.
std::string ascii_rows(const editor::Grid& grid) {
  std::string out;
  const int rows = last_filled_row(grid);
  for (int row = 1; row <= rows; ++row) {
    const int cols = last_filled_column(grid, row);
    for (int col = 1; col <= cols; ++col) out += ascii_for(grid.at(row, col));
    out += '\n';
  }
  return out;
}

}  // namespace

char ascii_for(uint8_t byte) {
  if (byte == 0) return ' ';
  if (byte >= 32 && byte <= 126) return static_cast<char>(byte);
  const char32_t c = console::cp437_to_unicode(byte);
  if (c == 0x2500 || c == 0x2550) return '-';
  if (c == 0x2502 || c == 0x2551) return '|';
  if (c >= 0x2500 && c <= 0x257F) return '+';  // the rest of the box drawing characters
  if (c >= 0x2580 && c <= 0x259F) return '#';  // blocks and shades
  return '?';
}

ExportedPage export_page(const editor::Grid& grid, ExportFormat format, std::string_view title,
                         int cell_width) {
  switch (format) {
    case ExportFormat::kUtf8:
      return {encode_utf8_screen(grid, kUtf8ScreenFile), {}};
    case ExportFormat::kAscii:
      return {ascii_rows(grid), {}};
    case ExportFormat::kAnsi:
      return {terminal_text(grid), {}};
    case ExportFormat::kHtml:
      return {html_page(grid, title), {}};
    case ExportFormat::kPng:
      break;
  }
  PagePicture picture = page_png(grid, cell_width);
  return {std::move(picture.png), std::move(picture.error)};
}

}  // namespace files
