// Reading a UTF-8 screen file into code page 437 bytes and writing the page as UTF-8.
#include "files/utf8_screen.h"

#include "console/cp437.h"
#include "console/utf8.h"
#include "os/line_ends.h"

namespace files {

std::optional<Utf8ScreenText> read_utf8_screen(std::string_view bytes, bool plain_ascii_counts) {
  Utf8ScreenText text;
  text.format = kUtf8ScreenFile;
  bool multibyte = false;
  if (bytes.starts_with(os::kUtf8ByteOrderMark)) {
    bytes.remove_prefix(os::kUtf8ByteOrderMark.size());
    text.format.text.byte_order_mark = true;
    multibyte = true;
  }
  // The rows as a saved page, written in place as they are read: the page is read cell by cell,
  // so a glyph of byte 10 or 13 stays a character and never becomes a line end.
  constexpr size_t kRowBytes = editor::kPageCols + 2;
  std::string& page = text.screen_file;
  constexpr auto kRows = static_cast<size_t>(editor::kPageRows);
  page.assign(kRows * kRowBytes, static_cast<char>(editor::kBlank));
  for (size_t r = 0; r < kRows; ++r) {
    page[r * kRowBytes + editor::kPageCols] = '\r';
    page[r * kRowBytes + editor::kPageCols + 1] = '\n';
  }
  bool line_end_seen = false;
  bool full_rows = true;  // so far every line had exactly 80 characters and a line end
  int line = 0;
  size_t column = 0;    // the characters of the line so far
  bool beyond = false;  // the line goes on past its 80th character: skipped until its end
  while (!bytes.empty() && line < editor::kPageRows) {
    // CR LF, LF and a lone CR end a line, as they do in a file read as bytes.
    const os::LineEndAt line_end = os::line_end_at(bytes);
    if (line_end.length > 0) {
      // A CR that ends the file says nothing of the file's line ends.
      if (!line_end_seen && bytes != "\r") {
        line_end_seen = true;
        text.format.text.line_end = line_end.kind;
      }
      full_rows = full_rows && column == editor::kPageCols && !beyond && bytes != "\r";
      bytes.remove_prefix(line_end.length);
      ++line;
      column = 0;
      beyond = false;
      continue;
    }
    const console::Utf8Char u = console::decode_utf8(bytes);
    if (column == editor::kPageCols) {
      beyond = true;
      // Past the page's edge: dropped unread, whatever the bytes are.
      bytes.remove_prefix(u.kind == console::Utf8Char::Kind::kIncomplete ? bytes.size() : u.length);
      continue;
    }
    if (u.kind != console::Utf8Char::Kind::kChar) return std::nullopt;
    // A control character has no byte: bytes 1 to 31 are the PC symbols.
    const std::optional<uint8_t> byte = console::cp437_byte(u.c);
    if (!byte) return std::nullopt;
    multibyte = multibyte || u.length > 1;
    page[static_cast<size_t>(line) * kRowBytes + column++] = static_cast<char>(*byte);
    bytes.remove_prefix(u.length);
  }
  if (!multibyte && !plain_ascii_counts) return std::nullopt;
  text.format.full_rows = full_rows && line == editor::kPageRows;
  return text;
}

int last_filled_column(const editor::Grid& grid, int row) {
  for (int col = editor::kPageCols; col >= 1; --col) {
    const uint8_t b = grid.at(row, col);
    if (b != editor::kBlank && b != 0) return col;
  }
  return 0;
}

int last_filled_row(const editor::Grid& grid) {
  for (int row = editor::kPageRows; row >= 1; --row) {
    if (last_filled_column(grid, row) != 0) return row;
  }
  return 0;
}

std::string encode_utf8_screen(const editor::Grid& grid, const ScreenFileFormat& format) {
  std::string out;
  if (format.text.byte_order_mark) out += os::kUtf8ByteOrderMark;
  const int rows = format.full_rows ? editor::kPageRows : last_filled_row(grid);
  // At most three bytes a glyph and two a line end: the text is built without growing.
  out.reserve(out.size() + static_cast<size_t>(rows) * (editor::kPageCols * 3 + 2));
  for (int row = 1; row <= rows; ++row) {
    const int cols = format.full_rows ? editor::kPageCols : last_filled_column(grid, row);
    for (int col = 1; col <= cols; ++col) out += console::cp437_glyph_utf8(grid.at(row, col));
    out += os::line_end_text(format.text.line_end);
  }
  return out;
}

}  // namespace files
