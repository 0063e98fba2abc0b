// Line draw mode. Still to come; F6 is trapped and does nothing yet.
#include "draw/line_draw.h"

namespace draw {

void line_draw_mode(editor::App&) {}

}  // namespace draw
