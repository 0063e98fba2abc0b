// The whole program on an App: start-up, then the editor between its restart points.
#pragma once

namespace editor {
class App;
}

namespace program {

// Runs start-up, then Initialise, the soft-key set-up and the main loop, re-entering at the
// restart point a handler names, until the program ends. Returns the exit status.
int run(editor::App& app);

// The soft-key set-up: the text-mode labels and slots (graphics mode's when it is on), and the
// restore-keys mark cleared. The main loop comes next.
void soft_key_setup(editor::App& app);

// --utf8: screen files under a new name and the Programmer's Interface output are written in
// UTF-8 with LF instead of code page 437 with CR LF.
void write_new_files_in_utf8(editor::App& app);

}  // namespace program
