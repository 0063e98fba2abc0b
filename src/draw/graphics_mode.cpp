// Graphics character mode. Still to come; F8 is trapped and does nothing yet.
#include "draw/graphics_mode.h"

namespace draw {

void graphics_mode_on(editor::App&) {}
void bind_graphics_keys(editor::App&) {}
void graphics_help(editor::App&) {}

}  // namespace draw
