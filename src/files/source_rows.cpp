// Picking the page's rows and cells for a source export and writing their characters.
#include "files/source_rows.h"

#include "console/cp437.h"
#include "files/attribute_sgr.h"
#include "files/marked_cells.h"
#include "files/utf8_screen.h"

namespace files {

// Fills text and attributes of each SourceRow in the same walk over the cells. attributes gets one
// byte a cell, while text grows by more where a glyph takes several bytes or a colour sequence
// goes in, so offsets in the two are sure to match only for code page 437 without colour. When
// trimmed by text alone, a blank page gives an empty vector, as last_filled_row is then 0.
std::vector<SourceRow> source_rows(const editor::Grid& grid, const SourceOptions& options,
                                   bool colour_counts) {
  const bool by_colour = options.colour || colour_counts;
  int rows = editor::kPageRows;
  if (options.trim) rows = by_colour ? last_marked_row(grid) : last_filled_row(grid);
  std::vector<SourceRow> out(static_cast<size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    SourceRow& line = out[static_cast<size_t>(row - 1)];
    int cols = editor::kPageCols;
    if (options.trim)
      cols = by_colour ? last_marked_column(grid, row) : last_filled_column(grid, row);
    // Starts at the default in each row, so a row's string can be printed without the rows before
    // it.
    uint8_t rendition = editor::kDefaultAttribute;
    for (int col = 1; col <= cols; ++col) {
      const editor::PageCell cell = grid.cell(row, col);
      line.attributes += static_cast<char>(cell.attr);
      if (options.colour) {
        line.text += sgr_change(rendition, cell.attr, SgrDialect::kTerminal);
        rendition = cell.attr;
      }
      if (options.characters == SourceCharacters::kCp437) {
        line.text += static_cast<char>(cell.ch == 0 ? editor::kBlank : cell.ch);
      } else {
        line.text += console::cp437_glyph_utf8(cell.ch);
      }
    }
    if (options.colour) {
      line.text += sgr_change(rendition, editor::kDefaultAttribute, SgrDialect::kTerminal);
    }
  }
  return out;
}

}  // namespace files
