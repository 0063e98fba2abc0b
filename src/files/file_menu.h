// The File menu (F2): save, load and the directory listing on the soft-key line.
#pragma once

#include <string>

namespace editor {
class App;
}

namespace files {

// The command that plays the part of a paged directory listing of the current directory.
inline const std::string kDirectoryListing = "ls -l | more -e";

void file_menu(editor::App& app);  // F2

}  // namespace files
