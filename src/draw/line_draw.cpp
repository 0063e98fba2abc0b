// Line draw mode: its soft-key labels and slot table, run through the mode runner.
#include "draw/line_draw.h"

#include <array>
#include <string>
#include <string_view>

#include "draw/boxes.h"
#include "draw/intersection.h"
#include "draw/line_moves.h"
#include "draw/line_stroke.h"
#include "editor/app.h"
#include "editor/bindings.h"
#include "editor/editing_keys.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "editor/undo.h"
#include "help/help_pages.h"
#include "window/key_wait.h"

namespace draw {
namespace {

using console::kAlt;
using console::kCtrl;
using console::NamedKey;
using editor::Binding;
using editor::key_of;

void toggle_line_type(editor::App& app);
void toggle_pen(editor::App& app);
void leave(editor::App& app);

// Slots 6 to 9 (F6 to F9) are left out: they stay disabled for the whole mode.
constexpr auto kLineDrawKeys = std::to_array<Binding>({
    {1, {}, &help::line_draw_help},
    {2, {}, &toggle_line_type},
    {3, {}, &toggle_pen},
    {4, {}, &editor::repaint},
    {5, {}, &intersection},
    {10, {}, &leave},
    {11, {}, &line_up},
    {12, {}, &line_left},
    {13, {}, &line_right},
    {14, {}, &line_down},
    {15, key_of(NamedKey::kIns), &editor::insert_character},
    {16, key_of(NamedKey::kDel), &editor::delete_character},
    {17, key_of(NamedKey::kHome), &mark_single_box},
    {18, key_of(NamedKey::kPgDn), &draw_box},
    {19, key_of(NamedKey::kHome, kCtrl), &mark_double_box},
    {20, key_of(NamedKey::kHome, kAlt), &mark_special_box},
    {21, key_of('w', kCtrl), &editor::erase_up},
    {22, key_of('z', kCtrl), &editor::erase_down},
    {23, key_of('a', kCtrl), &editor::erase_left},
    {24, key_of('s', kCtrl), &editor::erase_right},
    {25, key_of('r', kAlt), &editor::toggle_ruler},
});
static_assert(editor::slots_unique_and_in_range(kLineDrawKeys));

// The line type and pen labels are the ones a fresh stroke starts with; start_mode sets them
// from the state.
constexpr auto kLineDrawLabels = std::to_array<editor::KeyLabel>({
    {1, "Help"},
    {2, "Dbl"},
    {3, "P-Dn"},
    {4, "Redraw"},
    {5, "Xing"},
    {10, "Main"},
});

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

void leave(editor::App& app) {
  end_stroke(app);
  editor::redraw(app);
  editor::leave_mode(app);
}

void start_mode(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  line.pen_down = false;
  line.double_lines = false;
  line.stroke_open = false;
  app.state.mouse.held = false;  // a press made before the mode is no start of a stroke
  console::Display& display = app.console.display();
  display.set_key_label(2, line.line_type_label());
  display.set_key_label(3, line.pen_label());
}

// Keys no slot takes are thrown away, for nothing is typed in this mode, but for Alt+Z and Alt+Y:
// they undo and redo here as in the editor, and the mouse key. A line drawn on from the cursor
// undo or redo leaves starts afresh, with a straight piece.
void other_key(editor::App& app, const std::string& key) {
  if (window::is_mouse_key(key)) {
    line_draw_mouse(app);
    return;
  }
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

editor::KeyTable line_draw_keys() {
  return {"line draw mode", kLineDrawKeys, kLineDrawLabels};
}

void line_draw_mode(editor::App& app) {
  // Until the main loop's soft-key set-up, the keys the mode found are back: the arrows only move
  // the cursor again.
  editor::run_mode(app, {.keys = line_draw_keys(), .start = &start_mode, .other_key = &other_key});
}

}  // namespace draw
