// Mouse strokes in line draw mode, drawn through the same moves as the arrow keys.
#include "draw/line_stroke.h"

#include "draw/line_moves.h"
#include "editor/app.h"
#include "editor/mouse.h"
#include "editor/undo.h"

namespace draw {
namespace {

// Draws from the cursor to cell with the arrow keys' moves: along the row first, then along
// the column. The first move of a drag puts the pen down for the stroke.
void stroke_to(editor::App& app, editor::PageCursor cell) {
  editor::EditorState& ed = app.state.editor;
  if (ed.cursor_row == cell.row && ed.cursor_col == cell.col) return;
  LineDrawState& line = app.state.drawing.line_draw;
  if (!line.stroke_open) {
    line.stroke_open = true;
    line.pen_before_stroke = line.pen_down;
    line.pen_down = true;
  }
  while (ed.cursor_col < cell.col) line_right(app);
  while (ed.cursor_col > cell.col) line_left(app);
  while (ed.cursor_row < cell.row) line_down(app);
  while (ed.cursor_row > cell.row) line_up(app);
}

}  // namespace

void end_stroke(editor::App& app) {
  LineDrawState& line = app.state.drawing.line_draw;
  if (!line.stroke_open) return;
  line.stroke_open = false;
  line.pen_down = line.pen_before_stroke;
  // With the pen up the next stroke starts straight; with it down the arrows go on from the
  // stroke's end and join its last piece.
  if (!line.pen_down) line.last_direction = Direction::kNone;
}

void line_draw_mouse(editor::App& app) {
  const editor::GestureStep step = editor::take_page_gesture(app);
  switch (step.gesture) {
    case editor::Gesture::kNone:
      return;
    case editor::Gesture::kPress:
      end_stroke(app);  // a stroke whose release never came
      editor::move_cursor_to(app, step.cell);
      // The cursor has jumped: a line drawn on from here starts with a straight piece.
      app.state.drawing.line_draw.last_direction = Direction::kNone;
      editor::record_step(app);  // ends the open run, so the stroke is a step of its own
      return;
    case editor::Gesture::kDrag:
      stroke_to(app, step.cell);
      editor::record_step(app);
      return;
    case editor::Gesture::kRelease:
      stroke_to(app, step.cell);
      editor::record_step(app);
      end_stroke(app);
      editor::record_step(app);  // changes nothing, and so ends the stroke's run
      return;
  }
}

}  // namespace draw
