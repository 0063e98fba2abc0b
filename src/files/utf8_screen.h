// Screen files in UTF-8: telling one from a code page 437 file, reading it as code page 437
// bytes, and writing the page as UTF-8 text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/grid.h"
#include "files/files_state.h"

namespace files {

// The most of a line a load needs: a byte order mark, 80 characters of up to three bytes each
// (every glyph of code page 437 takes at most three) and a carriage return.
inline constexpr size_t kLongestLineBytes = 3 + editor::kPageCols * 3 + 1;

struct Utf8ScreenText {
  std::string screen_file;  // the page as a code page 437 screen file (24 lines of 80 bytes)
  ScreenFileFormat format;  // UTF-8, the file's first line end, its byte order mark, its rows
};

// The file's bytes read as UTF-8, when they are valid UTF-8, hold at least one character of
// more than one byte (or start with a byte order mark), and every character has a code page 437
// byte; otherwise nothing, and the file is read as bytes. With plain_ascii_counts, a file of
// ASCII characters alone counts too. CR LF, LF and a lone CR end lines; any other control
// character has no code page 437 byte (bytes 1 to 31 are the PC symbols), so a file holding one
// is read as bytes. Only what the page takes
// decides and is kept: the first 24 lines, and of each its first 80 characters; the rest of a
// line is dropped unread. The page comes as a screen file, read cell by cell, so that the glyphs
// of bytes 10 and 13 stay characters and never end a line.
std::optional<Utf8ScreenText> read_utf8_screen(std::string_view bytes, bool plain_ascii_counts);

// Where the written part of the page ends, blanks and byte 0 counting as blank: the last column
// of a row holding anything else (0 for a blank row), and the last row that is not blank (0 for
// a blank page).
int last_filled_column(const editor::Grid& grid, int row);
int last_filled_row(const editor::Grid& grid);

// The page as UTF-8 text in the given format: each cell as its glyph (byte 0 as a blank), each
// row ended by the format's line end; with full rows all 24 rows of 80 cells, otherwise the
// trailing blanks of each row and the blank rows after the last one dropped (a blank page is
// empty). A byte order mark goes first when the format has one.
std::string encode_utf8_screen(const editor::Grid& grid, const ScreenFileFormat& format);

}  // namespace files
