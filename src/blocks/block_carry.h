// Carrying a block in block mode: where it may stand, showing it over the page, carrying it with
// the arrows or the mouse, and putting it down.
#pragma once

#include "console/mouse_event.h"
#include "editor/app.h"

namespace blocks {

// The page as the grid holds it with the block over it in reverse video: the selection where it
// lies, or the block carried at its place, cut at the page edges (a block being moved leaves
// blanks behind). The cursor stands on the block's top left cell on the page.
void show_block(editor::App& app);

bool carrying(const editor::App& app);

// Copy or Move takes the block up where it lies; nothing while a block is carried already.
void start_carry(editor::App& app, Carry carry);

// Carries the block so that its top left corner goes to (row, col), or as near as it may go: the
// corner stays within the page's rows and columns and at most the block's size less one above
// or left of them, so at least one cell is on the page. It never wraps round an edge.
void carry_to(editor::App& app, int row, int col);

// Enter, or a click, while a block is carried: a moved block leaves blanks, then the block goes
// where it stands (the part past an edge is not put down), and the cursor to its top left cell
// on the page. A move ends the mode; a copy is one step of the undo history and stays carried
// for the next copy, until Esc or F10.
void put_down(editor::App& app);

// A mouse report on the page while a block is carried, its cell given on the page: a press
// inside the block takes hold of it where it was pressed, a press elsewhere brings its top left
// corner to the pointer; a drag carries it, and the release puts it down.
void carry_with_mouse(editor::App& app, const console::MouseEvent& event, int row, int col);

// The page back as the grid holds it, and the editor's keys once no key waits.
void leave(editor::App& app);

}  // namespace blocks
