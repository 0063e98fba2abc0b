// Line draw moves: the piece for each move, placed through Place, then the cursor step.
#include "draw/line_moves.h"

#include <string>

#include "draw/line_pieces.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/undo.h"

namespace draw {
namespace {

// The arm a move leaves its cell by.
uint8_t arm_towards(Direction d) {
  switch (d) {
    case Direction::kUp:
      return kArmUp;
    case Direction::kDown:
      return kArmDown;
    case Direction::kLeft:
      return kArmLeft;
    case Direction::kRight:
      return kArmRight;
    case Direction::kNone:
      break;
  }
  return 0;
}

// The arm a move enters the next cell by: the opposite side.
uint8_t arm_from(Direction d) {
  switch (d) {
    case Direction::kUp:
      return kArmDown;
    case Direction::kDown:
      return kArmUp;
    case Direction::kLeft:
      return kArmRight;
    case Direction::kRight:
      return kArmLeft;
    case Direction::kNone:
      break;
  }
  return 0;
}

void cursor_step(editor::App& app, Direction move) {
  switch (move) {
    case Direction::kUp:
      editor::cursor_up(app);
      break;
    case Direction::kDown:
      editor::cursor_down(app);
      break;
    case Direction::kLeft:
      editor::cursor_left(app);
      break;
    case Direction::kRight:
      editor::cursor_right(app);
      break;
    case Direction::kNone:
      break;
  }
}

void line_move(editor::App& app, Direction move) {
  LineDrawState& line = app.state.drawing.line_draw;
  if (line.pen_down) {
    const BoxPart part = line_piece_part(line.last_direction, move);
    editor::EditorState& ed = app.state.editor;
    ed.pending_key = std::string(1, static_cast<char>(*line.line_characters()[part]));
    editor::place(app);
    line.last_direction = move;
    editor::continue_run(app, editor::StepRun::kStroke);  // pen down to pen up is one step
  }
  // The pending key is empty now, so the move's Place only brings the cursor to the new cell.
  cursor_step(app, move);
}

}  // namespace

BoxPart line_piece_part(Direction last, Direction move) {
  const uint8_t ahead = arm_towards(move);
  const uint8_t behind = arm_from(last);
  const bool straight = last == Direction::kNone || behind == ahead;
  const uint8_t arms = straight ? ahead | arm_from(move) : behind | ahead;
  return box_part_with_arms(arms).value_or(BoxPart::kHorizontal);
}

void line_up(editor::App& app) {
  line_move(app, Direction::kUp);
}
void line_left(editor::App& app) {
  line_move(app, Direction::kLeft);
}
void line_right(editor::App& app) {
  line_move(app, Direction::kRight);
}
void line_down(editor::App& app) {
  line_move(app, Direction::kDown);
}

}  // namespace draw
