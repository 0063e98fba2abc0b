// Graphics character mode: F8 turns the function keys into sets of graphics characters.
#pragma once

#include "editor/bindings.h"

namespace draw {

void graphics_mode_on(editor::App& app);  // F8 in text mode
// After a restart of the main loop while the mode is on: the set labels and the mode's keys
// (Alt+1 to Alt+8 on slots 15 to 22) in place of the editor's, the current set kept.
void resume_graphics_mode(editor::App& app);
// Rebinds the slots for graphics mode; the main loop calls it on every pass while the mode is on,
// so the graphics keys hold again after anything that rebound the slots.
void bind_graphics_keys(editor::App& app);

// The mode's slot table and labels (every label is a character of the current set).
editor::KeyTable graphics_mode_keys();

}  // namespace draw
