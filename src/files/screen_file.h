// Saving the page as a screen file and loading it back, both asking for the name in the
// prompt box; the load also runs once at start-up for a name on the command line.
#pragma once

#include <string_view>

namespace editor {
class App;
}

namespace files {

// Asks "Filename:" and writes the page. With the exit-after-save mark set, a written file ends
// the program; a save given up or failed returns to the editor.
void save_screen(editor::App& app);
// Asks "Filename:" (or takes word 0 of the command line) and fills the page from the file.
void load_screen(editor::App& app);

}  // namespace files
