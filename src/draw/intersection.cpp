// Junctions. Still to come; F5 is trapped and does nothing yet.
#include "draw/intersection.h"

namespace draw {

void intersection(editor::App&) {}

}  // namespace draw
