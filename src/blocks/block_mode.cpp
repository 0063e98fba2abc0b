// Block mode: its labels and slot table, the block shown over the page, and the commands,
// run through the mode runner inside the Alt+B handler.
#include "blocks/block_mode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "blocks/block_cells.h"
#include "blocks/clip_file.h"
#include "console/pc_key.h"
#include "editor/app.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "help/help_pages.h"
#include "window/file_message.h"
#include "window/key_wait.h"
#include "window/prompt_box.h"

namespace blocks {
namespace {

using editor::kPageCols;
using editor::kPageRows;

using console::kEnter;
using console::kEsc;

constexpr int kPromptRow = 21;
constexpr int kMessageRow = 22;

constexpr auto kSelectionLabels = std::to_array<editor::KeyLabel>({
    {1, "Help"},
    {2, "Copy"},
    {3, "Move"},
    {4, "Erase"},
    {5, "Fill"},
    {6, "Clip"},
    {10, "Main"},
});

// While a block is carried only these keys do anything.
void show_carry_labels(editor::App& app) {
  editor::set_soft_keys(app.console.display(), {{1, "Help"}, {10, "Main"}});
}

// Bit row - 1 for each page row a carried block at row covers.
uint32_t carried_rows(const BlockState& block, int row) {
  const int height = static_cast<int>(block.carried.chars.size());
  uint32_t rows = 0;
  for (int r = row; r < row + height && r <= kPageRows; ++r) rows |= 1u << (r - 1);
  return rows;
}

constexpr uint32_t kAllPageRows = (1u << kPageRows) - 1;

// The page as the grid holds it with the block over it in reverse video: the selection where
// it lies, or the block carried at its place, cut at the page edges (a block being moved leaves
// blanks behind). The cursor stands on the block's corner that moves. Only the page rows in
// rows (bit row - 1) are written: the others already show what they would get.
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
      for (int c = s.left; c <= s.right; ++c) {
        const editor::PageCell blank{};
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
  const size_t room = static_cast<size_t>(kPageCols - block.carry_col + 1);
  for (size_t i = 0; i < block.carried.chars.size(); ++i) {
    const int row = block.carry_row + static_cast<int>(i);
    if (row > kPageRows) break;
    if (((rows >> (row - 1)) & 1) == 0) continue;
    display.direct_write(std::string_view(block.carried.chars[i]).substr(0, room), row,
                         block.carry_col, console::kReverseVideo);
  }
  display.locate(block.carry_row, block.carry_col, true);
}

void show_block(editor::App& app) {
  show_block_rows(app, kAllPageRows);
}

// The page back as the grid holds it, and the editor's keys once no key waits.
void leave(editor::App& app) {
  app.state.blocks.carry = Carry::kNone;
  app.state.blocks.carried.clear();
  editor::redraw(app);
  editor::leave_mode(app);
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
  show_carry_labels(app);
  show_block(app);
}

void copy_key(editor::App& app) {
  start_carry(app, Carry::kCopy);
}

void move_key(editor::App& app) {
  start_carry(app, Carry::kMove);
}

// Enter while a block is carried: a moved block leaves blanks, then the block goes where it
// stands, and the cursor with it.
void put_down(editor::App& app) {
  BlockState& block = app.state.blocks;
  editor::EditorState& ed = app.state.editor;
  if (block.carry == Carry::kMove) fill_block(ed.screen, block.selection, editor::PageCell{});
  put_block(ed.screen, block.carried, block.carry_row, block.carry_col);
  ed.cursor_row = block.carry_row;
  ed.cursor_col = block.carry_col;
  leave(app);
}

// The arrows carry the block one cell, wrapping at the page edges as every move does.
void carry_by(editor::App& app, int rows, int cols) {
  BlockState& block = app.state.blocks;
  if (!carrying(app)) return;
  // Only the rows the block leaves and the rows it comes to change.
  const uint32_t left_rows = carried_rows(block, block.carry_row);
  block.carry_row = static_cast<int16_t>((block.carry_row - 1 + rows + kPageRows) % kPageRows + 1);
  block.carry_col = static_cast<int16_t>((block.carry_col - 1 + cols + kPageCols) % kPageCols + 1);
  show_block_rows(app, left_rows | carried_rows(block, block.carry_row));
}

void carry_up(editor::App& app) {
  carry_by(app, -1, 0);
}
void carry_left(editor::App& app) {
  carry_by(app, 0, -1);
}
void carry_right(editor::App& app) {
  carry_by(app, 0, 1);
}
void carry_down(editor::App& app) {
  carry_by(app, 1, 0);
}

void erase_key(editor::App& app) {
  if (carrying(app)) return;
  fill_block(app.state.editor.screen, app.state.blocks.selection, editor::PageCell{});
  leave(app);
}

// The character a key fills with: any key that types one into the page. In graphics mode the
// function keys give the characters of their labels. Enter, Tab and Backspace type nothing, a
// double quote never enters the page, and other extended keys are no character.
std::optional<uint8_t> fill_character(const editor::App& app, const std::string& key) {
  if (key.size() == 1) {
    const auto ch = static_cast<uint8_t>(key[0]);
    if (ch == console::kBackspace || ch == console::kTab || ch == kEnter || ch == '"') {
      return std::nullopt;
    }
    return ch;
  }
  if (!app.state.editor.graphics_mode() || key.size() != 2) return std::nullopt;
  const int function_key = console::function_key_of(static_cast<uint8_t>(key[1]));
  if (function_key == 0) return std::nullopt;
  return app.state.graphics.character(function_key);
}

// Asks for the fill character in the prompt box; Esc takes the question back, a key that is
// no character rings the bell and the question stays.
void fill_key(editor::App& app) {
  if (carrying(app)) return;
  console::Display& display = app.console.display();
  std::optional<uint8_t> ch;
  {
    // The function keys are answers here, not the mode's commands.
    const editor::SlotsHeldOff quiet(app.console.keyboard(), editor::kAllSlots);
    window::draw_prompt_box(app.console, kPromptRow);
    display.write_text("Fill with which key?");
    display.set_colours(7, 0);
    for (;;) {
      const std::string key = window::wait_for_key(app.console);
      if (key.size() == 1 && key[0] == kEsc) break;
      ch = fill_character(app, key);
      if (ch) break;
      display.ring_bell();
    }
  }
  if (!ch) {
    show_block(app);
    return;
  }
  fill_block(app.state.editor.screen, app.state.blocks.selection,
             editor::PageCell{*ch, app.state.editor.pen});
  leave(app);
}

// The block as UTF-8 text to the terminal's clipboard and into the block file. A file that
// cannot be written is said so in the prompt box; the clipboard has it all the same.
void clip_key(editor::App& app) {
  if (carrying(app)) return;
  const std::string text =
      block_text(copy_block(app.state.editor.screen, app.state.blocks.selection).chars);
  app.console.source().copy_to_clipboard(text);
  const os::FileResult result = write_clip_file(app.services(), app.state.blocks.clip_file, text);
  if (!result.ok) {
    window::draw_prompt_box_rows(app.console, kPromptRow);
    app.console.display().set_colours(7, 0);
    window::show_file_message(app.console, app.services(), "Can't save: " + result.reason,
                              kMessageRow);
  }
  leave(app);
}

void help_key(editor::App& app) {
  help::block_help(app);
  show_block(app);
}

constexpr auto kBlockKeys = std::to_array<editor::Binding>({
    {1, {}, &help_key},
    {2, {}, &copy_key},
    {3, {}, &move_key},
    {4, {}, &erase_key},
    {5, {}, &fill_key},
    {6, {}, &clip_key},
    {10, {}, &leave},
    {11, {}, &carry_up},
    {12, {}, &carry_left},
    {13, {}, &carry_right},
    {14, {}, &carry_down},
});
static_assert(editor::slots_unique_and_in_range(kBlockKeys));

// Alt+P: every cell of the block takes the pen's attribute, its character kept.
void paint_key(editor::App& app) {
  if (carrying(app)) return;
  paint_block(app.state.editor.screen, app.state.blocks.selection, app.state.editor.pen);
  leave(app);
}

// Keys no slot takes: Enter puts a carried block down, Esc leaves, Alt+P paints; others do
// nothing.
void other_key(editor::App& app, const std::string& key) {
  if (key.size() == 1 && key[0] == kEsc) {
    leave(app);
  } else if (key.size() == 1 && key[0] == kEnter && carrying(app)) {
    put_down(app);
  } else if (key.size() == 2 && key[0] == '\0' &&
             static_cast<uint8_t>(key[1]) == console::extended_code('p', console::kAlt)) {
    paint_key(app);
  }
}

}  // namespace

editor::KeyTable block_mode_keys() {
  return {"block mode", kBlockKeys, kSelectionLabels};
}

void block_key(editor::App& app) {
  BlockState& block = app.state.blocks;
  const editor::EditorState& ed = app.state.editor;
  if (!block.corner_marked) {
    block.corner_marked = true;
    block.corner_row = ed.cursor_row;
    block.corner_col = ed.cursor_col;
    app.console.display().ring_bell();  // the corner is not shown; the bell tells
    return;
  }
  block.corner_marked = false;
  block.selection = rect_between(block.corner_row, block.corner_col, ed.cursor_row, ed.cursor_col);
  // Graphics mode leaves page-changing keys on slots 23 to 25; like every slot outside the
  // mode's table they stay off while the block is up, and come back as they were.
  editor::run_mode(app, {.keys = block_mode_keys(), .start = &show_block, .other_key = &other_key});
}

}  // namespace blocks
