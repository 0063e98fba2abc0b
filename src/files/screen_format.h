// The screen file format: the page as 24 lines of exactly 80 bytes, each ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "editor/grid.h"

namespace files {

inline constexpr size_t kScreenFileSize = 24 * 82;  // 1968 bytes

// The page rows 1 to 24 of the grid as a screen file.
std::string encode_screen(const editor::Grid& grid);

// Fills page rows 1 to 24 of the grid from a text file's bytes: the first 24 lines (ended by
// CR LF, LF alone or CR alone), each cut at 80 or padded with blanks; missing rows blank. Every
// other byte is kept exactly. A file of exactly the saved shape is read row by row instead, so
// bytes 10 and 13 in its cells stay. The border of the grid is not touched.
void decode_screen(std::string_view bytes, editor::Grid& grid);

}  // namespace files
