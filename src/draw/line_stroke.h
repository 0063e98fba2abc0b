// The mouse in line draw mode: a drag draws a stroke along the pointer's path, a click moves.
#pragma once

namespace editor {
class App;
}

namespace draw {

// The mouse key of line draw mode. A left press on the page puts the cursor there and draws
// nothing; a drag draws with the pen down the pieces the arrow keys would draw from cell to
// cell along the pointer's path (a move across both rows and columns as a move along the row,
// then one along the column), and the release ends the stroke: the whole drag is one undo step
// and the pen is up or down again as it was before. A press on a soft-key label acts as its
// function key; other buttons and the wheel do nothing.
void line_draw_mouse(editor::App& app);

// Ends a stroke the mode is left in the middle of: the pen as it was before the drag.
void end_stroke(editor::App& app);

}  // namespace draw
