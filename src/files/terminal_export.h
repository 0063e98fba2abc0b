// The page as UTF-8 text with SGR colour sequences, for showing it in a terminal with cat.
#pragma once

#include <string>

#include "editor/grid.h"

namespace files {

// The page's rows up to the last one holding text or colour, each to its last such cell and
// ended by LF. Each cell is its code page 437 glyph in UTF-8 (byte 0 as a blank, bytes 1 to 31
// and 127 as their PC symbols, so no control byte ever reaches the terminal), in its attribute
// as the terminal dialect of sgr_change gives it. A row that ends in another rendition than the
// default resets it (ESC [ 0 m) before its line end, so the text ends in the default rendition
// and a terminal's colours never run past a line. A page without colour is its UTF-8 export.
std::string terminal_text(const editor::Grid& grid);

}  // namespace files
