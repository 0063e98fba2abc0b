// Help pages. Still to come: F1 is trapped and does nothing yet in the editor, in line draw mode
// and in the File menu, which stays open and unchanged.
#include "window/help_pages.h"

namespace window {

void main_help(editor::App&) {}
void file_help(editor::App&) {}
void line_draw_help(editor::App&) {}

}  // namespace window
