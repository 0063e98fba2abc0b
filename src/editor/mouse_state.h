// What the editor keeps of the mouse between reports: the left button held since a press on the
// page, and where that press was.
#pragma once

#include <cstdint>

namespace editor {

struct MouseState {
  bool held = false;  // the left button went down on the page and has not come up since
  int16_t press_row = 1;
  int16_t press_col = 1;
};

}  // namespace editor
