// The cursor keys of line draw mode: with the pen down each puts a line piece into the cell it
// leaves, a straight piece or a corner chosen from the previous move.
#pragma once

#include "draw/box_style.h"
#include "draw/drawing_state.h"

namespace editor {
class App;
}

namespace draw {

// The part of the line characters a move puts into the cell it leaves, after the last move.
// The piece joins the side the line came in by to the side it leaves by; a first move and a
// reversal put a straight piece along the move.
BoxPart line_piece_part(Direction last, Direction move);

// With the pen up only moves the cursor; with the pen down draws the piece, records the move
// and moves the cursor one cell with wrap-around.
void line_up(editor::App& app);
void line_left(editor::App& app);
void line_right(editor::App& app);
void line_down(editor::App& app);

}  // namespace draw
