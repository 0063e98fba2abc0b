// Block mode: its labels and slot table, the commands and the mouse, run through the mode
// runner inside the Alt+B handler.
#include "blocks/block_mode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "blocks/block_carry.h"
#include "blocks/block_cells.h"
#include "blocks/clip_file.h"
#include "console/display.h"
#include "console/pc_key.h"
#include "editor/app.h"
#include "editor/box_frame.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "editor/undo.h"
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

void copy_key(editor::App& app) {
  start_carry(app, Carry::kCopy);
}

void move_key(editor::App& app) {
  start_carry(app, Carry::kMove);
}

// The arrows carry the block one cell; at an edge it stops, one cell still on the page.
void carry_by(editor::App& app, int rows, int cols) {
  const BlockState& block = app.state.blocks;
  carry_to(app, block.carry_row + rows, block.carry_col + cols);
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

bool is_mouse_key(const std::string& key) {
  return key.size() == 2 && key[0] == '\0' && static_cast<uint8_t>(key[1]) == console::kMouseCode;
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
// no character rings the bell and the question stays, and the mouse is passed over.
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
      if (is_mouse_key(key)) continue;  // the mouse is no answer, and no wrong one either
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

// Alt+F: a box on the block's outermost cells, in the style of the box mark key pressed last,
// written in the pen; the cursor stays where it was. A block of one row or one column holds no
// box: the bell, and the block stays up.
void frame_key(editor::App& app) {
  if (carrying(app)) return;
  const BlockRect& s = app.state.blocks.selection;
  if (s.height() < 2 || s.width() < 2) {
    app.console.display().ring_bell();
    return;
  }
  editor::EditorState& ed = app.state.editor;
  const int16_t row = ed.cursor_row;
  const int16_t col = ed.cursor_col;
  editor::draw_frame(app, editor::last_box_style(app), s.top, s.left, s.bottom, s.right);
  ed.cursor_row = row;
  ed.cursor_col = col;
  leave(app);
}

// A click on a soft key's number or label runs that key as its slot would, record and all.
void run_soft_key(editor::App& app, int key) {
  for (const editor::Binding& b : kBlockKeys) {
    if (b.slot != key) continue;
    b.command(app);
    editor::record_step(app);
    return;
  }
}

// The mouse: a click (press and release on the same soft key of row 25) is that key; while a
// block is carried, reports on the page carry it (see carry_with_mouse). A press outside the
// display and the wheel do nothing; a drag past the page's edges is taken to the nearest cell
// of the page.
void mouse_report(editor::App& app) {
  const std::optional<console::MouseEvent> event = app.console.keyboard().take_mouse();
  if (!event) return;
  BlockState& block = app.state.blocks;
  const bool on_display = event->row <= console::kDisplayRows && event->col <= kPageCols;
  const bool on_labels = on_display && event->row == console::kSoftKeyRow;
  const int key = on_labels ? console::soft_key_at_column(event->col) : 0;
  if (event->action == console::MouseAction::kPress) {
    block.mouse_hold = MouseHold::kNone;  // a press begins afresh, whatever went before
    if (event->button != console::kLeftButton || !on_display) return;
    if (on_labels) {
      block.mouse_hold = MouseHold::kSoftKey;
      block.held_key = static_cast<int8_t>(key);
      return;
    }
  }
  if (block.mouse_hold == MouseHold::kSoftKey) {
    if (event->action != console::MouseAction::kRelease) return;
    block.mouse_hold = MouseHold::kNone;
    if (key != 0 && key == block.held_key) run_soft_key(app, key);
    return;
  }
  const int row = std::clamp<int>(event->row, 1, kPageRows);
  const int col = std::clamp<int>(event->col, 1, kPageCols);
  carry_with_mouse(app, *event, row, col);
}

bool is_alt_key(const std::string& key, char letter) {
  return key.size() == 2 && key[0] == '\0' &&
         static_cast<uint8_t>(key[1]) == console::extended_code(letter, console::kAlt);
}

// Keys no slot takes: Enter puts a carried block down, Esc leaves, Alt+P paints, Alt+F frames,
// and the mouse; others do nothing.
void other_key(editor::App& app, const std::string& key) {
  if (key.size() == 1 && key[0] == kEsc) {
    leave(app);
  } else if (key.size() == 1 && key[0] == kEnter && carrying(app)) {
    put_down(app);
  } else if (is_alt_key(key, 'p')) {
    paint_key(app);
  } else if (is_alt_key(key, 'f')) {
    frame_key(app);
  } else if (is_mouse_key(key)) {
    mouse_report(app);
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
  block.mouse_hold = MouseHold::kNone;
  // Graphics mode leaves page-changing keys on slots 23 to 25; like every slot outside the
  // mode's table they stay off while the block is up, and come back as they were.
  editor::run_mode(app, {.keys = block_mode_keys(), .start = &show_block, .other_key = &other_key});
}

}  // namespace blocks
