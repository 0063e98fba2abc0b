// Write text line: a pre-built line stored straight into display memory.
#include "window/text_line.h"

#include "window/video.h"

namespace window {

void write_text_line(console::Display& display, const TextLineSettings& line,
                     const WindowSettings& window) {
  direct_text_write(display, line.text_line, line.text_row, line.text_col, line.text_attribute,
                    window.display_page, window.fast);
}

}  // namespace window
