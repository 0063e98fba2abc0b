// Blocks of page cells: the rectangle two corners span, and copying, placing, filling and
// writing out its cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blocks/block_state.h"
#include "editor/grid.h"

namespace blocks {

// The rectangle with these two opposite corners, whichever way round they are given.
BlockRect rect_between(int row_a, int col_a, int row_b, int col_b);

// The block's cells, characters and attributes.
BlockCells copy_block(const editor::Grid& page, const BlockRect& rect);

// Writes the cells into the page with their top left cell at (top, left), which may lie above or
// left of the page. Cells that would fall outside rows 1 to 24 or columns 1 to 80 are cut: a
// block is never written outside the page.
void put_block(editor::Grid& page, const BlockCells& cells, int top, int left);

// Sets every cell of the block to cell.
void fill_block(editor::Grid& page, const BlockRect& rect, editor::PageCell cell);

// Sets the attribute of every cell of the block; the characters stay.
void paint_block(editor::Grid& page, const BlockRect& rect, uint8_t attr);

// The rows as UTF-8 text, each row's cells as the glyphs the screen shows and ended by a line
// feed; trailing blanks are kept, so the block comes back whole when pasted.
std::string block_text(const std::vector<std::string>& rows);

}  // namespace blocks
