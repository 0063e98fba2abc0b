// Drawing the three rows of the prompt box and placing the prompt cursor in it.
#include "window/prompt_box.h"

#include <string>

#include "console/console.h"

namespace window {

// Colours, rows, then cursor: the order matters, since the row loop moves the cursor itself.
void draw_prompt_box(console::Console& console, int top_row) {
  draw_prompt_box_rows(console, top_row);
  // Column 31 is the first cell right of the frame's left side at column 30.
  console.display().locate(top_row + 1, 31, true, 6, 7);
}

void draw_prompt_box_rows(console::Console& console, int top_row) {
  console.display().set_colours(14, 1);
  write_prompt_box_rows(console, top_row);
}

void write_prompt_box_rows(console::Console& console, int top_row) {
  console::Display& display = console.display();
  // 27 cells plus two corners make 29 columns, 30 to 58. The middle row's blanks overwrite what
  // stood there.
  const std::string rule(27, static_cast<char>(196));
  const std::string rows[3] = {
      static_cast<char>(218) + rule + static_cast<char>(191),
      static_cast<char>(179) + std::string(27, ' ') + static_cast<char>(179),
      static_cast<char>(192) + rule + static_cast<char>(217),
  };
  for (int i = 0; i < 3; ++i) {
    display.locate(top_row + i, 30);
    display.write_line(rows[i]);
  }
}

}  // namespace window
