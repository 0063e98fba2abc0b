// The File menu (F2): save, load and the directory listing on the soft-key line.
#pragma once

#include "editor/bindings.h"

namespace files {

void file_menu(editor::App& app);  // F2

// The menu's slot table and labels.
editor::KeyTable file_menu_keys();

}  // namespace files
