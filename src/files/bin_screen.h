// The page as binary text: each cell as its character byte and its attribute byte, row after
// row, and such cells read back.
#pragma once

#include <string>
#include <string_view>

#include "editor/grid.h"
#include "files/ansi_art.h"

namespace files {

inline constexpr size_t kBinScreenSize = 2 * editor::kPageRows * editor::kPageCols;  // 3840

// Rows 1 to 24, columns 1 to 80: 3840 bytes.
std::string encode_bin_screen(const editor::Grid& grid);

// Fills page rows 1 to 24 from cells in rows of width cells: the first 80 of each row, the first
// 24 rows; cells the data does not reach are blanks in the default attribute (a last character
// without its attribute byte gets the default one). Says what the page could not take.
ArtCuts decode_bin_screen(std::string_view cells, int width, editor::Grid& grid);

}  // namespace files
