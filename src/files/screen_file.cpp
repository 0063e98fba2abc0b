// Screen files. Until saving exists, the save behaves as one given up with an empty name:
// the exit-after-save mark is cleared, the page redrawn, and editing goes on.
#include "files/screen_file.h"

#include "editor/app.h"

namespace files {

void save_screen(editor::App& app) {
  app.state.editor.exit_after_save = false;
  editor::redraw(app);
}

}  // namespace files
