// Help pages. Still to come; F1 is trapped and does nothing yet, in the editor and in the File
// menu, which stays open and unchanged.
#include "window/help_pages.h"

namespace window {

void main_help(editor::App&) {}
void file_help(editor::App&) {}

}  // namespace window
