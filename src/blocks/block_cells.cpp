// Copying, placing and filling rectangles of page cells, and a block as text.
#include "blocks/block_cells.h"

#include <algorithm>

#include "console/cp437.h"

namespace blocks {

// Turns two corners into an ordered, inclusive rectangle, which the copy, fill and paint loops
// below walk from top left to bottom right without clipping; corners (5, 9) and (2, 3) give rows 2
// to 5, columns 3 to 9.
BlockRect rect_between(int row_a, int col_a, int row_b, int col_b) {
  return BlockRect{
      static_cast<int16_t>(std::min(row_a, row_b)), static_cast<int16_t>(std::min(col_a, col_b)),
      static_cast<int16_t>(std::max(row_a, row_b)), static_cast<int16_t>(std::max(col_a, col_b))};
}

// The result is a snapshot, so a move can blank the selection before putting the block down, even
// where the two overlap.
BlockCells copy_block(const editor::Grid& page, const BlockRect& rect) {
  BlockCells cells;
  for (int r = rect.top; r <= rect.bottom; ++r) {
    std::string chars;
    std::string attrs;
    for (int c = rect.left; c <= rect.right; ++c) {
      chars += static_cast<char>(page.at(r, c));
      attrs += static_cast<char>(page.attr(r, c));
    }
    cells.chars.push_back(std::move(chars));
    cells.attrs.push_back(std::move(attrs));
  }
  return cells;
}

void put_block(editor::Grid& page, const BlockCells& cells, int top, int left) {
  for (size_t i = 0; i < cells.chars.size(); ++i) {
    const int row = top + static_cast<int>(i);
    // Rows above the page are skipped but still counted: with top at -1, the third row of cells
    // lands on page row 1.
    if (row < 1) continue;
    if (row > editor::kPageRows) break;
    for (size_t j = 0; j < cells.chars[i].size(); ++j) {
      const int col = left + static_cast<int>(j);
      if (col < 1) continue;
      if (col > editor::kPageCols) break;
      // attrs is indexed by the bounds of chars, so both must have the same shape, as copy_block
      // builds them.
      page.put(row, col,
               editor::PageCell{static_cast<uint8_t>(cells.chars[i][j]),
                                static_cast<uint8_t>(cells.attrs[i][j])});
    }
  }
}

void fill_block(editor::Grid& page, const BlockRect& rect, editor::PageCell cell) {
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) page.put(r, c, cell);
  }
}

void paint_block(editor::Grid& page, const BlockRect& rect, uint8_t attr) {
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) page.set_attr(r, c, attr);
  }
}

std::string block_text(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += console::cp437_to_utf8(row);
    // The last row gets its line feed too; no rows give empty text.
    text += '\n';
  }
  return text;
}

}  // namespace blocks
