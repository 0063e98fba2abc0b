// The File menu. Still to come; F2 is trapped and does nothing yet.
#include "files/file_menu.h"

namespace files {

void file_menu(editor::App&) {}

}  // namespace files
