// Text pictures of the display.
#include "platform/display_dump.h"

#include "platform/cp437.h"

namespace platform {

// Walks the display's cells, with rows and columns counted from 1, and appends each glyph or
// attribute to a string. A glyph may take several UTF-8 bytes, so a text row can be longer than
// its column count.
std::string dump_row(const Display& display, int row) {
  std::string out;
  for (int c = 1; c <= kDisplayCols; ++c) out += cp437_glyph_utf8(display.cell(row, c).ch);
  return out;
}

std::vector<std::string> dump_text(const Display& display) {
  std::vector<std::string> rows;
  for (int r = 1; r <= kDisplayRows; ++r) rows.push_back(dump_row(display, r));
  return rows;
}

std::string dump_attributes(const Display& display, int row) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int c = 1; c <= kDisplayCols; ++c) {
    uint8_t a = display.cell(row, c).attr;
    // The high digit comes first: 0x1F gives "1F".
    out += kHex[a >> 4];
    out += kHex[a & 15];
  }
  return out;
}

}  // namespace platform
