// Building a page from a UTF-8 text, character by character.
#include "files/screen_import.h"

#include <array>
#include <cstdio>
#include <optional>

#include "console/cp437.h"
#include "console/printable_text.h"
#include "console/utf8.h"
#include "files/sgr_state.h"
#include "os/line_ends.h"
#include "os/text_format.h"

namespace files {
namespace {

constexpr int kTabWidth = 8;

// The short names of the control characters U+0000 to U+001F.
constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

std::string code_of(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

// Why a character has no cell: "control character U+0007 (BEL)", or "character U+03B2 'β' has
// no code page 437 byte", the character itself shown only when it prints as itself.
std::string no_byte_reason(char32_t c, std::string_view bytes) {
  if (is_control(c)) {
    std::string name = "control character " + code_of(c);
    if (c < 0x20) name += std::string(" (") + kControlNames[c] + ")";
    if (c == 0x7F) name += " (DEL)";
    return name;
  }
  std::string name = "character " + code_of(c);
  if (console::shows_as_itself(c)) name += " '" + std::string(bytes) + "'";
  return name + " has no code page 437 byte";
}

// The length of the SGR sequence (ESC [ digits and semicolons m) at the start of text, 0 for none.
size_t sgr_length(std::string_view text) {
  if (!text.starts_with("\x1b[")) return 0;
  const size_t end = text.find_first_not_of("0123456789;", 2);
  return end != std::string_view::npos && text[end] == 'm' ? end + 1 : 0;
}

// One line (without its line end) into page row `row` in the rendition sgr leaves, or the first
// fault in it.
std::optional<ImportError> import_line(std::string_view line, int number, SgrState& sgr,
                                       editor::Grid& grid) {
  int column = 0;                       // the page column of the last character placed
  uint8_t attribute = sgr.attribute();  // worked out again only where a sequence changes it
  while (!line.empty()) {
    if (const size_t length = sgr_length(line)) {
      sgr.apply(line.substr(2, length - 3));
      attribute = sgr.attribute();
      line.remove_prefix(length);
      continue;
    }
    if (line[0] == '\x1b') {
      return ImportError{number, column + 1, "escape sequence that is not a colour (ESC [ ... m)"};
    }
    const console::Utf8Char u = console::decode_utf8(line);
    if (u.kind != console::Utf8Char::Kind::kChar) {
      return ImportError{number, column + 1, "not UTF-8"};
    }
    const std::string_view bytes = line.substr(0, u.length);
    line.remove_prefix(u.length);
    if (u.c == U'\t') {
      // Blanks up to the next tab stop; the page is blank already.
      column = (column / kTabWidth + 1) * kTabWidth;
      continue;
    }
    ++column;
    if (u.c == U' ' && (column > editor::kPageCols || number > editor::kPageRows)) continue;
    if (number > editor::kPageRows) return ImportError{number, column, "more than 24 lines"};
    if (column > editor::kPageCols) {
      return ImportError{number, column, "line longer than 80 columns"};
    }
    const std::optional<uint8_t> byte = is_control(u.c) ? std::nullopt : console::cp437_byte(u.c);
    if (!byte) return ImportError{number, column, no_byte_reason(u.c, bytes)};
    grid.put(number, column, editor::PageCell{*byte, attribute});
  }
  return std::nullopt;
}

}  // namespace

std::variant<editor::Grid, ImportError> import_text(std::string_view text) {
  editor::Grid grid;
  if (text.starts_with(os::kUtf8ByteOrderMark)) {
    text.remove_prefix(os::kUtf8ByteOrderMark.size());
  }
  SgrState sgr;  // a colour goes on from line to line until changed
  for (int number = 1; !text.empty(); ++number) {
    if (std::optional<ImportError> error = import_line(os::take_line(text), number, sgr, grid)) {
      return *error;
    }
  }
  return grid;
}

}  // namespace files
