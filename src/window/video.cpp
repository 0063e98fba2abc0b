// The video primitives over the console's display memory.
#include "window/video.h"

#include <algorithm>

#include "console/display.h"

namespace window {
namespace {

constexpr int kDisplayCells = console::kDisplayRows * console::kDisplayCols;

uint8_t low_byte(int16_t value) {
  return static_cast<uint8_t>(value & 0xFF);
}

}  // namespace

int16_t attribute_from_colours(int16_t foreground, int16_t background) {
  return console::attribute_of(foreground, background);
}

void direct_text_write(console::Display& display, std::string_view text, int16_t row, int16_t col,
                       int16_t attribute, int16_t page, int16_t /*fast*/) {
  if (text.empty() || page != 0) return;
  // Cells are addressed as one run of display memory, 80 to a row.
  int first = (row - 1) * console::kDisplayCols + (col - 1);
  if (first < 0) {
    const int skipped = -first;
    if (skipped >= static_cast<int>(text.size())) return;
    text.remove_prefix(static_cast<size_t>(skipped));
    first = 0;
  }
  if (first >= kDisplayCells) return;
  if (static_cast<int>(text.size()) > kDisplayCells - first) {
    text = text.substr(0, static_cast<size_t>(kDisplayCells - first));
  }
  // One display row at a time: the display's direct write addresses by row and column.
  while (!text.empty()) {
    const int r = first / console::kDisplayCols + 1;
    const int c = first % console::kDisplayCols + 1;
    const size_t run = std::min(text.size(), static_cast<size_t>(console::kDisplayCols - c + 1));
    display.direct_write(text.substr(0, run), r, c, low_byte(attribute));
    text.remove_prefix(run);
    first += static_cast<int>(run);
  }
}

void rectangle_attribute_fill(console::Display& display, int16_t top, int16_t left, int16_t bottom,
                              int16_t right, int16_t attribute, int16_t page, int16_t /*fast*/) {
  if (page != 0) return;
  display.fill_attribute(top, left, bottom, right, low_byte(attribute));
}

}  // namespace window
