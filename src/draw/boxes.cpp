// Boxes: marking the first corner and drawing the frame through Place.
#include "draw/boxes.h"

#include <string>

#include "editor/app.h"

namespace draw {
namespace {

void mark(editor::App& app, BoxKind kind) {
  const editor::EditorState& ed = app.state.editor;
  BoxMark& box = app.state.drawing.box_mark;
  box.kind = kind;
  box.first_row = ed.cursor_row;
  box.first_col = ed.cursor_col;
  app.console.display().ring_bell();  // the mark itself is not shown; the bell tells
}

void put(editor::App& app, int16_t row, int16_t col, std::optional<uint8_t> ch) {
  editor::EditorState& ed = app.state.editor;
  ed.cursor_row = row;
  ed.cursor_col = col;
  ed.pending_key = ch ? std::string(1, static_cast<char>(*ch)) : std::string();
  editor::place(app);
}

const BoxStyle& style_of(const editor::App& app, BoxKind kind) {
  switch (kind) {
    case BoxKind::kDouble:
      return kDoubleBoxStyle;
    case BoxKind::kSpecial:
      return app.state.drawing.special_box;
    default:
      return kSingleBoxStyle;
  }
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
  const BoxStyle style = style_of(app, box.kind);
  draw_frame(app, style, box.first_row, box.first_col, second_row, second_col);
  box.kind = BoxKind::kNone;
}

void draw_frame(editor::App& app, const BoxStyle& style, int16_t first_row, int16_t first_col,
                int16_t second_row, int16_t second_col) {
  for (int16_t row : {first_row, second_row}) {
    const bool top = row == first_row;
    put(app, row, first_col, style[top ? BoxPart::kUpperLeft : BoxPart::kLowerLeft]);
    for (int16_t c = first_col + 1; c < second_col; ++c) {
      put(app, row, c, style[BoxPart::kHorizontal]);
    }
    put(app, row, second_col, style[top ? BoxPart::kUpperRight : BoxPart::kLowerRight]);
  }
  for (int16_t col : {first_col, second_col}) {
    for (int16_t r = first_row + 1; r < second_row; ++r) {
      put(app, r, col, style[BoxPart::kVertical]);
    }
  }
  editor::EditorState& ed = app.state.editor;
  ed.cursor_row = second_row;
  ed.cursor_col = second_col;
  app.console.display().locate(second_row, second_col);
}

}  // namespace draw
