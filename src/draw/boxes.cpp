// Boxes: marking the first corner and drawing the frame through Place.
#include "draw/boxes.h"

#include "editor/app.h"
#include "editor/box_frame.h"

namespace draw {
namespace {

void mark(editor::App& app, BoxKind kind) {
  const editor::EditorState& ed = app.state.editor;
  BoxMark& box = app.state.drawing.box_mark;
  box.kind = kind;
  app.state.drawing.last_box_kind = kind;
  box.first_row = ed.cursor_row;
  box.first_col = ed.cursor_col;
  app.console.display().ring_bell();  // the mark itself is not shown; the bell tells
}

}  // namespace

void mark_single_box(editor::App& app) {
  mark(app, BoxKind::kSingle);
}
void mark_double_box(editor::App& app) {
  mark(app, BoxKind::kDouble);
}
void mark_special_box(editor::App& app) {
  mark(app, BoxKind::kSpecial);
}

void draw_box(editor::App& app) {
  BoxMark& box = app.state.drawing.box_mark;
  if (box.kind == BoxKind::kNone) return;
  const int16_t second_row = app.state.editor.cursor_row;
  const int16_t second_col = app.state.editor.cursor_col;
  // Not below and to the right: the mark stays so the user can move on and try again.
  if (second_col <= box.first_col || second_row <= box.first_row) return;
  const BoxStyle style = editor::box_style_of(app, box.kind);
  editor::draw_frame(app, style, box.first_row, box.first_col, second_row, second_col);
  box.kind = BoxKind::kNone;
}

void draw_frame(editor::App& app, const BoxStyle& style, int16_t first_row, int16_t first_col,
                int16_t second_row, int16_t second_col) {
  editor::draw_frame(app, style, first_row, first_col, second_row, second_col);
}

}  // namespace draw
