// The page as ANSI art, the text the art tools write (code page 437 bytes, SGR sequences, CR LF),
// and such a text read back into the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/grid.h"

namespace files {

// The five bytes an ANSI text cannot hold as characters, because every reader takes them as
// controls: tab, line feed, carriage return, the end-of-file byte and escape (the glyphs
// ○ ◙ ♪ → ←).
bool ansi_control_byte(uint8_t byte);

struct AnsiArtText {
  std::string bytes;
  int symbols_blanked = 0;  // cells of the five control bytes, written as blanks
};

// The page from ESC [ 0 m on: each row's cells up to its last one that is not a blank in the
// default attribute, each cell's attribute given by files::sgr_change in the art form when it
// changes; a row that is not full ends with CR LF (a full one wraps by itself), the last row
// with nothing, and the text with ESC [ 0 m when the rendition is not plain by then. A cell of
// one of the control bytes is written as a blank in its attribute, and counted.
AnsiArtText encode_ansi_art(const editor::Grid& grid);

// What the page could not take of a text.
struct ArtCuts {
  bool rows = false;     // characters below the 24th row
  bool columns = false;  // characters right of the 80th column
  bool operator==(const ArtCuts&) const = default;
};

// Fills page rows 1 to 24 from an ANSI text in lines of width columns (80 unless a record says
// more): characters in the rendition the SGR sequences give (see SgrState), wrapping after
// the last column; CR, LF (down to column 1), tab (to the next multiple of 8), the cursor
// moves CUU A, CUD B, CUF C, CUB D, CUP H and f, save s and restore u, and ESC [ 2 J, which
// blanks the page and goes home. The end-of-file byte ends the text; every other escape or
// control sequence is passed over whole; every other byte is the character it stands for.
// Characters past row 24 or column 80 are left out and reported.
ArtCuts decode_ansi_art(std::string_view text, int width, editor::Grid& grid);

}  // namespace files
