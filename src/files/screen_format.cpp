// Encoding the page as a screen file and decoding any text file into the page.
#include "files/screen_format.h"

#include <algorithm>

#include "files/utf8_screen.h"
#include "os/line_ends.h"

namespace files {

std::string encode_screen(const editor::Grid& grid) {
  std::string out;
  out.reserve(kScreenFileSize);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    out += grid.row_text(r);
    out += "\r\n";
  }
  return out;
}

namespace {

// A file of exactly 24 rows of 80 bytes, each followed by CR LF, is read row by row, so that a
// page holding bytes 10 or 13 in its cells comes back exactly as it was saved.
bool is_saved_page(std::string_view bytes) {
  if (bytes.size() != kScreenFileSize) return false;
  for (size_t row = 0; row < 24; ++row) {
    if (bytes[row * 82 + 80] != '\r' || bytes[row * 82 + 81] != '\n') return false;
  }
  return true;
}

}  // namespace

void decode_screen(std::string_view bytes, editor::Grid& grid) {
  if (is_saved_page(bytes)) {
    for (int r = 1; r <= editor::kPageRows; ++r) {
      for (int c = 1; c <= editor::kPageCols; ++c) {
        grid.set(r, c, static_cast<uint8_t>(bytes[static_cast<size_t>((r - 1) * 82 + c - 1)]));
      }
    }
    return;
  }
  for (int r = 1; r <= editor::kPageRows; ++r) {
    // A line ends with LF, CR LF or a CR alone, the last line also with the end of the file.
    const std::string_view line = os::take_line(bytes);
    for (int c = 1; c <= editor::kPageCols; ++c) {
      const size_t i = static_cast<size_t>(c - 1);
      grid.set(r, c, i < line.size() ? static_cast<uint8_t>(line[i]) : editor::kBlank);
    }
  }
}

ScreenFileFormat read_screen_file(std::string_view bytes, editor::Grid& grid,
                                  const ScreenFileFormat& new_file_format) {
  // A file of exactly the shape a code page 437 save gives, with bytes past ASCII in it, is
  // what this program saved in code page 437: such a file never is a UTF-8 file that would
  // have lines of fewer than 80 characters, so it always loads as it was saved.
  const bool saved_in_cp437 =
      is_saved_page(bytes) && std::any_of(bytes.begin(), bytes.end(),
                                          [](char b) { return static_cast<uint8_t>(b) >= 0x80; });
  const bool ascii_is_utf8 = new_file_format.text.encoding == os::Encoding::kUtf8;
  if (!saved_in_cp437) {
    if (std::optional<Utf8ScreenText> text = read_utf8_screen(bytes, ascii_is_utf8)) {
      decode_screen(text->screen_file, grid);
      return text->format;
    }
  }
  decode_screen(bytes, grid);
  return kCp437ScreenFile;
}

std::string write_screen_file(const editor::Grid& grid, const ScreenFileFormat& format) {
  if (format.text.encoding == os::Encoding::kUtf8) return encode_utf8_screen(grid, format);
  return encode_screen(grid);
}

}  // namespace files
