// Where the part of a coloured page worth exporting ends: text, or colour on a blank.
#pragma once

#include "editor/grid.h"

namespace files {

// Whether a cell shows anything a blank page does not: a character other than a blank or byte
// 0, or an attribute other than the default (a blank on a blue background is part of a design).
bool marked(const editor::Grid& grid, int row, int col);

// The last marked column of a row (0 when none is), and the last row with a marked cell (0 for
// a page with none). On a page without colour they are last_filled_column and last_filled_row.
int last_marked_column(const editor::Grid& grid, int row);
int last_marked_row(const editor::Grid& grid);

}  // namespace files
