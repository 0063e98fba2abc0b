// Building a page from a UTF-8 text, character by character.
#include "files/screen_import.h"

#include <cstdio>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"
#include "os/text_format.h"

namespace files {
namespace {

// "U+03B2 'β'", or "U+0009" for a character that shows nothing of its own.
std::string character_name(char32_t c, std::string_view bytes) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  return control ? std::string(code) : std::string(code) + " '" + std::string(bytes) + "'";
}

// One line (without its line end) into page row `row`, or the first fault in it.
std::optional<ImportError> import_line(std::string_view line, int number, editor::Grid& grid) {
  int column = 0;
  while (!line.empty()) {
    ++column;
    const console::Utf8Char u = console::decode_utf8(line);
    if (u.kind != console::Utf8Char::Kind::kChar) {
      return ImportError{number, column, "not UTF-8"};
    }
    const std::string_view bytes = line.substr(0, u.length);
    line.remove_prefix(u.length);
    if (u.c == U' ' && (column > editor::kPageCols || number > editor::kPageRows)) continue;
    if (number > editor::kPageRows) return ImportError{number, column, "more than 24 lines"};
    if (column > editor::kPageCols) {
      return ImportError{number, column, "line longer than 80 columns"};
    }
    const std::optional<uint8_t> byte = console::cp437_byte(u.c);
    if (!byte) {
      return ImportError{number, column,
                         "character " + character_name(u.c, bytes) + " has no code page 437 byte"};
    }
    grid.set(number, column, *byte);
  }
  return std::nullopt;
}

}  // namespace

std::variant<editor::Grid, ImportError> import_text(std::string_view text) {
  editor::Grid grid;
  if (text.starts_with(os::kUtf8ByteOrderMark)) {
    text.remove_prefix(os::kUtf8ByteOrderMark.size());
  }
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    // CR LF ends a line, and so does a CR at the very end of the text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (std::optional<ImportError> error = import_line(line, number, grid)) return *error;
  }
  return grid;
}

}  // namespace files
