// Screen files: saving the page as text and loading it back.
#pragma once

namespace editor {
class App;
}

namespace files {

// The save that the exit question leads into.
void save_screen(editor::App& app);

}  // namespace files
