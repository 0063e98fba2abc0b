// The page drawn as a PNG picture in the PC's own 8 x 16 (or 9 x 16) font.
#pragma once

#include <string>

#include "editor/grid.h"

namespace files {

inline constexpr int kCellHeight = 16;
inline constexpr int kNarrowCellWidth = 8;
// The ninth column of a VGA text cell: blank, or the eighth repeated for line characters.
inline constexpr int kWideCellWidth = 9;

struct PagePicture {
  std::string png;    // the picture's bytes
  std::string error;  // why there is no picture; empty when png holds one
};

// Whether this program was built with PNG export. It loads libansilove when it draws, so a
// program built with it still reports an error where the library is not installed.
bool png_export_built();

// The whole page, all 24 rows of 80 cells, drawn in the code page 437 font with cells
// cell_width (8 or 9) by 16 pixels in the CGA palette: 640 x 384 pixels for 8, 720 x 384 for 9.
// The top attribute bit is blink, so a blinking cell is drawn as it shows when lit; the
// background is one of colours 0 to 7.
PagePicture page_png(const editor::Grid& grid, int cell_width);

}  // namespace files
