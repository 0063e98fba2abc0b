// Help pages. Still to come; F1 is trapped and does nothing yet.
#include "window/help_pages.h"

namespace window {

void main_help(editor::App&) {}
void line_draw_help(editor::App&) {}

}  // namespace window
