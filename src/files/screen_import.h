// A UTF-8 text file made into a page: every character to its code page 437 byte, or the first
// place where that cannot be done.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "editor/grid.h"

namespace files {

// Where the text cannot become a page: line and column (both from 1, columns counted in
// characters), and why.
struct ImportError {
  int line = 0;
  int column = 0;
  std::string reason;
  bool operator==(const ImportError&) const = default;
};

// The page a UTF-8 text gives: line n in page row n, character by character from column 1, the
// rest blank. A byte order mark at the start is skipped; LF and CR LF end lines, and so does a
// CR at the very end of the text. The first of these is an error: bytes that are no UTF-8, a
// character with no code page 437 byte (control characters included: bytes 1 to 31 are the PC
// symbols), a character past column 80, or a line past the 24th that holds anything. Blanks
// past column 80 and blank lines past the 24th would lose nothing and are dropped.
std::variant<editor::Grid, ImportError> import_text(std::string_view utf8);

}  // namespace files
