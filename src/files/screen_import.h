// A UTF-8 text file made into a page: every character to its code page 437 byte, or the first
// place where that cannot be done.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "editor/grid.h"

namespace files {

// The most of a text an import reads: a page's text needs at most 5811 bytes (a byte order
// mark, and 24 lines of 80 three-byte characters with CR LF), so this leaves room for any
// blanks a text may have past the page and still never holds a large input in memory.
inline constexpr size_t kImportTextLimit = 64 * 1024;

// Where the text cannot become a page: line and column (both from 1, the column the one on
// the page, so a tab counts for the blanks it stands for), and why.
struct ImportError {
  int line = 0;
  int column = 0;
  std::string reason;
  bool operator==(const ImportError&) const = default;
};

// The page a UTF-8 text gives: line n in page row n, character by character from column 1, the
// rest blank. SGR sequences (ESC [ digits and semicolons m) give the characters after them their
// attribute, as files::SgrState reads the codes, from line to line until changed; without any,
// every cell has the default attribute. A byte order mark at the start is skipped; lines end as a
// load splits them (CR LF, LF or a lone CR), and a tab moves on to the next multiple of 8 columns.
// The first of these is an error: bytes that are no UTF-8, any other escape sequence, any other
// control character (named so: bytes 1 to 31 of a screen file are the PC symbols, which the text
// spells as such), a character with no code page 437 byte, a character past column 80, or a line
// past the 24th that holds anything. Blanks past column 80 and blank lines past the 24th would lose
// nothing and are dropped. An error's reason shows a character only when it prints as itself (see
// console::shows_as_itself).
std::variant<editor::Grid, ImportError> import_text(std::string_view utf8);

}  // namespace files
