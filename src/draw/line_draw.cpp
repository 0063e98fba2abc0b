// Line draw mode: its soft-key labels, its slot table and its key loop.
#include "draw/line_draw.h"

#include <array>
#include <string>
#include <string_view>

#include "console/pc_key.h"
#include "draw/boxes.h"
#include "draw/intersection.h"
#include "draw/line_moves.h"
#include "editor/app.h"
#include "editor/bindings.h"
#include "editor/editing_keys.h"
#include "editor/modes.h"
#include "editor/undo.h"
#include "help/help_pages.h"

namespace draw {
namespace {

using console::kAlt;
using console::kCtrl;
using editor::Binding;

void toggle_line_type(editor::App& app);
void toggle_pen(editor::App& app);
void leave_line_draw(editor::App& app);

// Slots 6 to 9 (F6 to F9) are left out: they stay disabled for the whole mode.
constexpr std::array<Binding, 21> kLineDrawKeys = {{
    {1, 0, 0, &help::line_draw_help},
    {2, 0, 0, &toggle_line_type},
    {3, 0, 0, &toggle_pen},
    {4, 0, 0, &editor::repaint},
    {5, 0, 0, &intersection},
    {10, 0, 0, &leave_line_draw},
    {11, 0, 0, &line_up},
    {12, 0, 0, &line_left},
    {13, 0, 0, &line_right},
    {14, 0, 0, &line_down},
    {15, 0, 82, &editor::insert_character},  // Ins
    {16, 0, 83, &editor::delete_character},  // Del
    {17, 0, 71, &mark_single_box},           // Home
    {18, 0, 81, &draw_box},                  // PgDn
    {19, kCtrl, 71, &mark_double_box},       // Ctrl+Home
    {20, kAlt, 71, &mark_special_box},       // Alt+Home
    {21, kCtrl, 17, &editor::erase_up},      // Ctrl+W
    {22, kCtrl, 44, &editor::erase_down},    // Ctrl+Z
    {23, kCtrl, 30, &editor::erase_left},    // Ctrl+A
    {24, kCtrl, 31, &editor::erase_right},   // Ctrl+S
    {25, kAlt, 19, &editor::toggle_ruler},   // Alt+R
}};

// The arrows as the editor has them, put back when the mode ends.
constexpr std::array<Binding, 4> kEditorArrows = {{
    {11, 0, 0, &editor::cursor_up},
    {12, 0, 0, &editor::cursor_left},
    {13, 0, 0, &editor::cursor_right},
    {14, 0, 0, &editor::cursor_down},
}};

void toggle_line_type(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.double_lines = !line.double_lines;  // a line may change type in mid-course
  app.console.display().set_key_label(2, line.line_type_label());
  editor::keep_run_open(app);  // and stays one stroke
}

void toggle_pen(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.last_direction = Direction::kNone;
  line.pen_down = !line.pen_down;
  app.console.display().set_key_label(3, line.pen_label());
}

void leave_line_draw(editor::App& app) {
  editor::redraw(app);
  editor::end_mode(app);
}

void start_mode(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.pen_down = false;
  line.double_lines = false;
  editor::disable_slots(app.console.keyboard(), editor::kEditorSlots);
  editor::set_soft_keys(app.console.display(), {
                                                   {1, "Help"},
                                                   {2, line.line_type_label()},
                                                   {3, line.pen_label()},
                                                   {4, "Redraw"},
                                                   {5, "Xing"},
                                                   {10, "Main"},
                                               });
  editor::apply_bindings(app, kLineDrawKeys);  // defines slots 15 to 25 and enables the table
  // A mark left by whatever ran before must not end the mode before it has begun.
  app.state.editor.leave_mode = false;
}

// Alt+Z and Alt+Y undo and redo here as in the editor. A line drawn on from the cursor undo or
// redo leaves starts afresh, with a straight piece.
void undo_key(editor::App& app, const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return;
  const auto code = static_cast<uint8_t>(key[1]);
  if (code == editor::kUndoCode) {
    editor::undo(app);
  } else if (code == editor::kRedoCode) {
    editor::redo(app);
  } else {
    return;
  }
  app.state.drawing.line_draw.last_direction = Direction::kNone;
}

}  // namespace

void line_draw_mode(editor::App& app) {
  start_mode(app);
  for (;;) {
    editor::bind_handlers(app, kLineDrawKeys);
    app.console.run_pending();
    if (app.state.editor.leave_mode) break;
    // Keys no slot takes are read and thrown away, but for undo and redo: nothing is typed in
    // this mode.
    const std::string key = app.console.read_key();
    if (key.empty()) app.console.idle();
    undo_key(app, key);
  }
  // Until the main loop's soft-key set-up, the arrows only move the cursor again.
  editor::bind_handlers(app, kEditorArrows);
}

}  // namespace draw
