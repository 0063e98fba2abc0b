// The extent of the cells that hold text or colour.
#include "files/marked_cells.h"

namespace files {

// Finds where a page's content ends by scanning backwards from the far edge with one test per
// cell, so blanks between marked cells stay inside the extent and only those after the last are
// left out.
bool marked(const editor::Grid& grid, int row, int col) {
  const editor::PageCell cell = grid.cell(row, col);
  return (cell.ch != editor::kBlank && cell.ch != 0) || cell.attr != editor::kDefaultAttribute;
}

int last_marked_column(const editor::Grid& grid, int row) {
  for (int col = editor::kPageCols; col >= 1; --col) {
    if (marked(grid, row, col)) return col;
  }
  return 0;
}

int last_marked_row(const editor::Grid& grid) {
  for (int row = editor::kPageRows; row >= 1; --row) {
    if (last_marked_column(grid, row) != 0) return row;
  }
  return 0;
}

}  // namespace files
