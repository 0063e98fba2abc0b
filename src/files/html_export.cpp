// Writing the page as HTML, with the CGA palette for the colours of its cells.
#include "files/html_export.h"

#include <array>
#include <cstdio>

#include "console/cp437.h"
#include "console/printable_text.h"
#include "files/marked_cells.h"

namespace files {
namespace {

// Builds the document front to back in one string. html_page writes the head, then has put_row
// append each row up to the last marked one, and put_row splits a row into runs of equal
// attribute. Title and glyphs both go through put_escaped, while the tags are appended as they
// are. The blink bit is read in two places, over the whole grid for the style rule and per run for
// the class, and the two must agree.
constexpr uint8_t kBlinkBit = 0x80;

// Going byte by byte is enough for UTF-8: the bytes of a longer character are all 0x80 or above,
// so none can match these four.
void put_escaped(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

std::string hex_colour(int pc_colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(cga_colour(pc_colour)));
  return text;
}

// The opening tag of a run of cells in attribute attr (not the default).
std::string span_for(uint8_t attr) {
  std::string tag = "<span ";
  if ((attr & kBlinkBit) != 0) tag += "class=\"blink\" ";
  // The low four bits are the foreground and bits 4 to 6 the background: 0x9E gives the class
  // blink and #FFFF55 on #0000AA.
  tag += "style=\"color:" + hex_colour(attr & 0x0F) +
         ";background-color:" + hex_colour((attr >> 4) & 0x07) + "\">";
  return tag;
}

bool any_blink(const editor::Grid& grid) {
  for (int row = 1; row <= editor::kPageRows; ++row) {
    for (int col = 1; col <= editor::kPageCols; ++col) {
      if ((grid.attr(row, col) & kBlinkBit) != 0) return true;
    }
  }
  return false;
}

// One row: runs of cells in one attribute, the coloured ones in a span each.
void put_row(std::string& out, const editor::Grid& grid, int row) {
  const int cols = last_marked_column(grid, row);
  int col = 1;
  while (col <= cols) {
    const uint8_t attr = grid.attr(row, col);
    const bool coloured = attr != editor::kDefaultAttribute;
    if (coloured) out += span_for(attr);
    // The first cell matches by definition, so each run takes at least one cell and the outer loop
    // ends.
    for (; col <= cols && grid.attr(row, col) == attr; ++col) {
      put_escaped(out, console::cp437_glyph_utf8(grid.at(row, col)));
    }
    if (coloured) out += "</span>";
  }
  // A row with no marked cell still gets its line end, which keeps the rows below it in place.
  out += '\n';
}

}  // namespace

uint32_t cga_colour(int pc_colour) {
  static constexpr std::array<uint32_t, 16> kPalette{
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  return kPalette[static_cast<size_t>(pc_colour & 0x0F)];
}

std::string html_page(const editor::Grid& grid, std::string_view title) {
  std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
  put_escaped(out, console::printable_text(title));
  out += "</title>\n<style>pre { font-family: monospace; line-height: 1; }";
  if (any_blink(grid)) {
    out +=
        "\n.blink { animation: blink 1s step-end infinite; }\n"
        "@keyframes blink { 50% { color: transparent; } }\n"
        "@media (prefers-reduced-motion: reduce) { .blink { animation: none; } }";
  }
  out += "</style>\n</head>\n<body>\n<pre>\n";
  const int rows = last_marked_row(grid);
  for (int row = 1; row <= rows; ++row) put_row(out, grid, row);
  out += "</pre>\n</body>\n</html>\n";
  return out;
}

}  // namespace files
