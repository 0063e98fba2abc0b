// Carrying a block: its limits at the page edges, showing it, the mouse's hold on it, putting
// it down.
#include "blocks/block_carry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "blocks/block_cells.h"
#include "editor/modes.h"
#include "editor/undo.h"

namespace blocks {
namespace {

using editor::kPageCols;
using editor::kPageRows;

int carried_height(const BlockState& block) {
  return static_cast<int>(block.carried.chars.size());
}

int carried_width(const BlockState& block) {
  return block.carried.chars.empty() ? 1 : static_cast<int>(block.carried.chars[0].size());
}

// The top left cell of the carried block that is on the page.
int16_t first_row_on_page(const BlockState& block) {
  return std::max<int16_t>(block.carry_row, 1);
}
int16_t first_col_on_page(const BlockState& block) {
  return std::max<int16_t>(block.carry_col, 1);
}

void show_carry_labels(editor::App& app) {
  editor::set_soft_keys(app.console.display(), {{1, "Help"}, {10, "Main"}});
}

// Bit row - 1 for each page row a block carried with its top at row covers.
uint32_t carried_rows(const BlockState& block, int row) {
  uint32_t rows = 0;
  for (int r = std::max(row, 1); r < row + carried_height(block) && r <= kPageRows; ++r) {
    rows |= 1u << (r - 1);
  }
  return rows;
}

constexpr uint32_t kAllPageRows = (1u << kPageRows) - 1;

// show_block for the page rows in rows (bit row - 1) only: the others already show what they
// would get.
void show_block_rows(editor::App& app, uint32_t rows) {
  const BlockState& block = app.state.blocks;
  const editor::EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  const BlockRect& s = block.selection;
  for (int r = 1; r <= kPageRows; ++r) {
    if (((rows >> (r - 1)) & 1) == 0) continue;
    std::span<const uint8_t> pairs = ed.screen.row_pairs(r);
    std::array<uint8_t, 2 * kPageCols> moved_from;
    if (block.carry == Carry::kMove && r >= s.top && r <= s.bottom) {
      std::copy(pairs.begin(), pairs.end(), moved_from.begin());
      const editor::PageCell blank{};
      for (int c = s.left; c <= s.right; ++c) {
        moved_from[static_cast<size_t>(2 * (c - 1))] = blank.ch;
        moved_from[static_cast<size_t>(2 * (c - 1) + 1)] = blank.attr;
      }
      pairs = moved_from;
    }
    display.direct_write_design_cells(r, 1, pairs);
  }
  if (block.carry == Carry::kNone) {
    display.fill_attribute(s.top, s.left, s.bottom, s.right, console::kReverseVideo);
    display.locate(ed.cursor_row, ed.cursor_col, true);
    return;
  }
  // Cut at each edge: the columns left of the page are passed over, those past it left off.
  const int col = first_col_on_page(block);
  const size_t skip = static_cast<size_t>(col - block.carry_col);
  const size_t room = static_cast<size_t>(kPageCols - col + 1);
  for (size_t i = 0; i < block.carried.chars.size(); ++i) {
    const int row = block.carry_row + static_cast<int>(i);
    if (row < 1) continue;
    if (row > kPageRows) break;
    if (((rows >> (row - 1)) & 1) == 0) continue;
    const std::string_view chars(block.carried.chars[i]);
    if (skip >= chars.size()) continue;
    display.direct_write(chars.substr(skip, room), row, col, console::kReverseVideo);
  }
  display.locate(first_row_on_page(block), col, true);
}

}  // namespace

void show_block(editor::App& app) {
  show_block_rows(app, kAllPageRows);
}

bool carrying(const editor::App& app) {
  return app.state.blocks.carry != Carry::kNone;
}

void start_carry(editor::App& app, Carry carry) {
  BlockState& block = app.state.blocks;
  if (carrying(app)) return;
  block.carry = carry;
  block.carried = copy_block(app.state.editor.screen, block.selection);
  block.carry_row = block.selection.top;
  block.carry_col = block.selection.left;
  block.mouse_hold = MouseHold::kNone;
  show_carry_labels(app);
  show_block(app);
}

void carry_to(editor::App& app, int row, int col) {
  BlockState& block = app.state.blocks;
  if (!carrying(app)) return;
  // Only the rows the block leaves and the rows it comes to change.
  const uint32_t left_rows = carried_rows(block, block.carry_row);
  block.carry_row = static_cast<int16_t>(std::clamp(row, 2 - carried_height(block), kPageRows));
  block.carry_col = static_cast<int16_t>(std::clamp(col, 2 - carried_width(block), kPageCols));
  show_block_rows(app, left_rows | carried_rows(block, block.carry_row));
}

void put_down(editor::App& app) {
  BlockState& block = app.state.blocks;
  editor::EditorState& ed = app.state.editor;
  if (!carrying(app)) return;
  if (block.carry == Carry::kMove) fill_block(ed.screen, block.selection, editor::PageCell{});
  put_block(ed.screen, block.carried, block.carry_row, block.carry_col);
  ed.cursor_row = first_row_on_page(block);
  ed.cursor_col = first_col_on_page(block);
  block.mouse_hold = MouseHold::kNone;
  if (block.carry == Carry::kMove) {
    leave(app);
    return;
  }
  editor::record_step(app);  // each copy put down is a step of its own
  show_block(app);
}

void carry_with_mouse(editor::App& app, const console::MouseEvent& event, int row, int col) {
  BlockState& block = app.state.blocks;
  if (!carrying(app)) return;
  switch (event.action) {
    case console::MouseAction::kPress: {
      if (event.button != console::kLeftButton) return;
      const bool inside = row >= block.carry_row && row < block.carry_row + carried_height(block) &&
                          col >= block.carry_col && col < block.carry_col + carried_width(block);
      block.mouse_hold = MouseHold::kBlock;
      block.hold_row = static_cast<int16_t>(inside ? row - block.carry_row : 0);
      block.hold_col = static_cast<int16_t>(inside ? col - block.carry_col : 0);
      break;
    }
    case console::MouseAction::kDrag:
      // A drag of the left button whose press the mode did not see brings the top left corner
      // to the pointer.
      if (block.mouse_hold == MouseHold::kNone && event.button == console::kLeftButton) {
        block.mouse_hold = MouseHold::kBlock;
        block.hold_row = 0;
        block.hold_col = 0;
      }
      if (block.mouse_hold != MouseHold::kBlock) return;
      break;
    case console::MouseAction::kRelease:
      if (block.mouse_hold != MouseHold::kBlock) return;
      carry_to(app, row - block.hold_row, col - block.hold_col);
      put_down(app);
      return;
    default:
      return;
  }
  carry_to(app, row - block.hold_row, col - block.hold_col);
}

void leave(editor::App& app) {
  BlockState& block = app.state.blocks;
  block.carry = Carry::kNone;
  block.carried.clear();
  block.mouse_hold = MouseHold::kNone;
  editor::redraw(app);
  editor::leave_mode(app);
}

}  // namespace blocks
