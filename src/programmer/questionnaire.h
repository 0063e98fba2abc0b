// The Programmer's Interface (F4): the questionnaire that collects the output settings, then
// the file name, and writes the page as source lines.
#pragma once

#include "editor/bindings.h"

namespace programmer {

// The handler of F4. Runs the mode with its own soft keys (F1 "Help", F2 "Preset", F10 "Main")
// until the output is written or given up, a preset is saved, or F10 is pressed.
void programmers_interface(editor::App& app);

// The mode's slot table and labels.
editor::KeyTable programmers_interface_keys();

}  // namespace programmer
