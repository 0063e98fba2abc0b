// The File menu (F2): save, load and the directory listing on the soft-key line.
#pragma once

namespace editor {
class App;
}

namespace files {

void file_menu(editor::App& app);  // F2

}  // namespace files
