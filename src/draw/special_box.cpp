// Special box selection. Still to come; F3 is trapped and does nothing yet.
#include "draw/special_box.h"

namespace draw {

void special_box_selection(editor::App&) {}

}  // namespace draw
