// The whole program on an App: start-up, then the editor between its restart points.
#pragma once

namespace editor {
class App;
}

namespace program {

// Runs start-up, then Initialise, the soft-key set-up and the main loop, re-entering at the
// restart point a handler names, until the program ends. Returns the exit status.
int run(editor::App& app);

}  // namespace program
