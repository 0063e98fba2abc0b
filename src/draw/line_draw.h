// Line draw mode: F6, drawing single and double lines with the cursor keys.
#pragma once

#include "editor/bindings.h"

namespace draw {

// Runs the mode with its own labels and keys until F10, then returns with the restore-keys
// mark set so the main loop brings back the editor's labels and keys.
void line_draw_mode(editor::App& app);  // F6

// The mode's slot table and labels.
editor::KeyTable line_draw_keys();

}  // namespace draw
