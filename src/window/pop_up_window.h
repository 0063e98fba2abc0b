// The pop-up window module WINDOW: framed, titled, shadowed and exploding windows drawn straight
// into display memory.
#pragma once

#include <string>

#include "window/window_settings.h"

namespace console {
class Display;
}

namespace window {

// Draws the window the settings describe: the frame of its type one cell outside the interior,
// a blank interior, the title set into the top border when it fits, and the shadow; with
// explode -1 it is drawn growing from its centre, every step in full. Hides the cursor. Cells
// outside the 25 x 80 display are not written. Afterwards the title is empty, shadow and
// explode are 0, and a frame type out of range is stored back as 0. The module has no poll
// points: trapped keys pressed meanwhile stay pending until it returns.
void draw_window(console::Display& display, WindowSettings& settings);

// A window of the editor's own choices (the pen palette, the exports): single frame, black on
// grey as the soft-key labels, the title in the frame's colours, no shadow, drawn at once.
void draw_choice_window(console::Display& display, WindowSettings& settings, int top, int left,
                        int bottom, int right, std::string title);

}  // namespace window
