// The text line settings and Write text line: pre-built lines put straight into display memory.
#pragma once

#include <cstdint>
#include <string>

#include "window/window_settings.h"

namespace console {
class Display;
}

namespace window {

// Shared values the text line writer reads; callers set the row, column and line before each
// write. The attribute is that of the window the line goes into (30, yellow on blue).
struct TextLineSettings {
  int16_t text_row = 0;
  int16_t text_col = 0;
  std::string text_line;
  int16_t text_attribute = 0;
};

// Writes the text line at (text row, text column) with the text attribute, on the display page
// and with the fast flag of the window settings. Cursor and current colours stay; an empty line
// writes nothing.
void write_text_line(console::Display& display, const TextLineSettings& line,
                     const WindowSettings& window);

}  // namespace window
