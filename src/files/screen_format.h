// The screen file format: the page as 24 lines of exactly 80 bytes, each ended by CR LF, and
// the choice between it and a UTF-8 screen file.
#pragma once

#include <string>
#include <string_view>

#include "editor/grid.h"
#include "files/files_state.h"
#include "files/utf8_screen.h"
#include "os/line_cap.h"

namespace files {

inline constexpr size_t kScreenFileSize = 24 * 82;  // 1968 bytes

// The most of a screen file a load reads: far more than the 24 rows of a page take in either
// format, with room for lines that are cut at 80 columns, so that a huge file without line ends
// is not read to its end (a load is no poll point: an ending signal waits for it).
inline constexpr size_t kScreenFileReadBound = 1024 * 1024;

// What a load reads of a screen file: the first 24 lines, of each the most the page takes in
// either format; the first bytes are kept whole, so a file of the saved shape, whose cells may
// hold line-end bytes, comes back as it was, and one byte more than that shape keeps a longer
// file from ever looking like it. No more than kScreenFileReadBound is read.
inline constexpr os::LineLimits kScreenFileReadLimits{static_cast<size_t>(editor::kPageRows),
                                                      kLongestLineBytes, kScreenFileSize + 1,
                                                      kScreenFileReadBound};

// The page rows 1 to 24 of the grid as a screen file.
std::string encode_screen(const editor::Grid& grid);

// Fills page rows 1 to 24 of the grid from a text file's bytes: the first 24 lines (ended by
// CR LF, LF alone or CR alone), each cut at 80 or padded with blanks; missing rows blank. Every
// other byte is kept exactly. A file of exactly the saved shape is read row by row instead, so
// bytes 10 and 13 in its cells stay. The border of the grid is not touched.
void decode_screen(std::string_view bytes, editor::Grid& grid);

// Fills page rows 1 to 24 from a screen file in either format and says which it had. A file
// read_utf8_screen takes as UTF-8 is turned into code page 437 first; anything else is read as
// bytes by decode_screen. A file of ASCII characters alone is both: it takes the format new files
// get, and in UTF-8 keeps its own line ends. A file of exactly the saved shape above that holds
// bytes past ASCII is always code page 437: it is what a save in code page 437 writes, while a
// UTF-8 file of that shape would have lines of fewer than 80 characters.
ScreenFileFormat read_screen_file(std::string_view bytes, editor::Grid& grid,
                                  const ScreenFileFormat& new_file_format);

// The page as a screen file in the given format: encode_screen for code page 437, else
// encode_utf8_screen.
std::string write_screen_file(const editor::Grid& grid, const ScreenFileFormat& format);

}  // namespace files
