// Boxes. The drawing itself is still to come; the keys are already bound and do nothing.
#include "draw/boxes.h"

namespace draw {

void mark_single_box(editor::App&) {}
void mark_double_box(editor::App&) {}
void mark_special_box(editor::App&) {}
void draw_box(editor::App&) {}

}  // namespace draw
