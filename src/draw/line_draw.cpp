// Line draw mode: its soft-key labels, its slot table and its key loop.
#include "draw/line_draw.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "draw/boxes.h"
#include "draw/intersection.h"
#include "draw/line_moves.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/key_bindings.h"
#include "platform/pc_key.h"
#include "window/help_pages.h"

namespace draw {
namespace {

using editor::Binding;
using platform::kAlt;
using platform::kCtrl;

void toggle_line_type(editor::App& app);
void toggle_pen(editor::App& app);
void leave_line_draw(editor::App& app);

// Slots 6 to 9 (F6 to F9) are left out: they stay disabled for the whole mode.
constexpr std::array<Binding, 21> kLineDrawKeys = {{
    {1, 0, 0, &window::line_draw_help},
    {2, 0, 0, &toggle_line_type},
    {3, 0, 0, &toggle_pen},
    {4, 0, 0, &editor::redraw},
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

void bind_slots(editor::App& app, std::span<const Binding> table) {
  for (const Binding& b : table) {
    void (*command)(editor::App&) = b.command;
    app.console.keyboard().bind(b.slot, [&app, command] { command(app); });
  }
}

void toggle_line_type(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.double_lines = !line.double_lines;  // a line may change type in mid-course
  app.console.display().set_key_label(2, line.line_type_label());
}

void toggle_pen(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.last_direction = Direction::kNone;
  line.pen_down = !line.pen_down;
  app.console.display().set_key_label(3, line.pen_label());
}

void leave_line_draw(editor::App& app) {
  editor::redraw(app);
  app.state.editor.restore_keys = true;
  app.state.editor.leave_mode = true;
}

void start_mode(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.pen_down = false;
  line.double_lines = false;
  platform::Display& display = app.console.display();
  platform::Keyboard& keyboard = app.console.keyboard();
  display.hide_key_labels();
  for (int slot = 1; slot <= 22; ++slot) keyboard.disable(slot);
  for (int key = 1; key <= 10; ++key) display.set_key_label(key, "");
  const std::array<std::pair<int, std::string_view>, 6> labels = {{
      {1, "Help"},
      {2, line.line_type_label()},
      {3, line.pen_label()},
      {4, "Redraw"},
      {5, "Xing"},
      {10, "Main"},
  }};
  for (const auto& [key, label] : labels) display.set_key_label(key, label);
  editor::apply_bindings(app, kLineDrawKeys);  // defines slots 15 to 25 and enables the table
  display.show_key_labels();
  // A mark left by whatever ran before must not end the mode before it has begun.
  app.state.editor.leave_mode = false;
}

}  // namespace

void line_draw_mode(editor::App& app) {
  start_mode(app);
  for (;;) {
    bind_slots(app, kLineDrawKeys);
    app.console.run_pending();
    if (app.state.editor.leave_mode) break;
    // Keys no slot takes are read and thrown away: nothing is typed in this mode.
    if (app.console.read_key().empty()) app.console.idle();
  }
  // Until the main loop's soft-key set-up, the arrows only move the cursor again.
  bind_slots(app, kEditorArrows);
}

}  // namespace draw
