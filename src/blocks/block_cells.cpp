// Copying, placing and filling rectangles of page cells, and a block as text.
#include "blocks/block_cells.h"

#include <algorithm>

#include "console/cp437.h"

namespace blocks {

BlockRect rect_between(int row_a, int col_a, int row_b, int col_b) {
  return BlockRect{
      static_cast<int16_t>(std::min(row_a, row_b)), static_cast<int16_t>(std::min(col_a, col_b)),
      static_cast<int16_t>(std::max(row_a, row_b)), static_cast<int16_t>(std::max(col_a, col_b))};
}

std::vector<std::string> copy_block(const editor::Grid& page, const BlockRect& rect) {
  std::vector<std::string> rows;
  for (int r = rect.top; r <= rect.bottom; ++r) {
    std::string row;
    for (int c = rect.left; c <= rect.right; ++c) row += static_cast<char>(page.at(r, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

void put_block(editor::Grid& page, const std::vector<std::string>& rows, int top, int left) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = top + static_cast<int>(i);
    if (row > editor::kPageRows) break;
    for (size_t j = 0; j < rows[i].size(); ++j) {
      const int col = left + static_cast<int>(j);
      if (col > editor::kPageCols) break;
      page.set(row, col, static_cast<uint8_t>(rows[i][j]));
    }
  }
}

void fill_block(editor::Grid& page, const BlockRect& rect, uint8_t ch) {
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) page.set(r, c, ch);
  }
}

std::string block_text(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text += console::cp437_to_utf8(row);
    text += '\n';
  }
  return text;
}

}  // namespace blocks
