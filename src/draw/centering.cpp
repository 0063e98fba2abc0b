// Centring. Still to come; the keys are taken and do nothing yet.
#include "draw/centering.h"

namespace draw {

void centre_line(editor::App&) {}
void centre_page_horizontally(editor::App&) {}
void centre_page_vertically(editor::App&) {}

}  // namespace draw
