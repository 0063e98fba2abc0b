// The main loop: reads a key into the pending key and dispatches the keys it owns.
#pragma once

namespace editor {
class App;
}

namespace program {

// Runs until the restore-keys mark asks for the soft-key set-up again, or Esc ends graphics
// mode (which needs the set-up as well).
void main_loop(editor::App& app);

}  // namespace program
