// Blocks (Alt+B): a rectangle of the page chosen by two corners, then copied, moved, erased,
// filled, or sent to the clipboard and the block file.
#pragma once

#include "editor/bindings.h"

namespace blocks {

// The first press marks a corner with the bell. The second selects the block between that
// corner and the cursor and runs block mode: F2 Copy and F3 Move carry the block with the
// arrows or the mouse until Enter or a click puts it down, F4 erases it, F5 fills it with a
// key, F6 clips it, Alt+P paints it, Alt+F draws a box on its edge, F1 shows the help, and F10
// or Esc leave with nothing done; a click on a soft key is that key. Each command ends the
// mode, but for Copy: its copies go down one at a time until Esc or F10.
void block_key(editor::App& app);  // Alt+B

// The mode's slot table and the labels it shows while a block is selected.
editor::KeyTable block_mode_keys();

}  // namespace blocks
