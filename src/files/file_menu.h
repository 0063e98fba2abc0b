// The File menu (F2): save, load and the directory listing on the soft-key line.
#pragma once

#include <string>

#include "platform/key_source.h"

namespace editor {
class App;
}

namespace files {

// The command that plays the part of a paged directory listing of the current directory. Each
// page is one line fewer than the rows a command is given, for the pager's prompt.
inline const std::string kDirectoryListing =
    "ls -l | more -e -n " + std::to_string(platform::kCommandRows - 1);

void file_menu(editor::App& app);  // F2

}  // namespace files
