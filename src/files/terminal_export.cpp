// Writing the page's glyphs with the SGR changes between their attributes.
#include "files/terminal_export.h"

#include "console/cp437.h"
#include "files/attribute_sgr.h"
#include "files/marked_cells.h"

namespace files {

// Walks the marked cells once, with rendition holding the attribute last written so that
// sgr_change gets both the old and the new one. Each row may start from the default only because
// the row before it was brought back to it ahead of its line end.
std::string terminal_text(const editor::Grid& grid) {
  std::string out;
  const int rows = last_marked_row(grid);
  for (int row = 1; row <= rows; ++row) {
    uint8_t rendition = editor::kDefaultAttribute;
    const int cols = last_marked_column(grid, row);
    for (int col = 1; col <= cols; ++col) {
      const editor::PageCell cell = grid.cell(row, col);
      out += sgr_change(rendition, cell.attr, SgrDialect::kTerminal);
      rendition = cell.attr;
      out += console::cp437_glyph_utf8(cell.ch);
    }
    out += sgr_change(rendition, editor::kDefaultAttribute, SgrDialect::kTerminal);
    out += '\n';
  }
  return out;
}

}  // namespace files
