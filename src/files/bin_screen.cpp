// Writing the page as character and attribute pairs and reading them back.
#include "files/bin_screen.h"

#include <algorithm>

namespace files {

// Stores the page as a flat run of character and attribute bytes, row after row, with no header or
// line ends. Decoding computes each cell's offset from the given width, so wider or shorter data
// still fills the whole page.
std::string encode_bin_screen(const editor::Grid& grid) {
  std::string out;
  out.reserve(kBinScreenSize);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      const editor::PageCell cell = grid.cell(r, c);
      out += static_cast<char>(cell.ch);
      out += static_cast<char>(cell.attr);
    }
  }
  return out;
}

ArtCuts decode_bin_screen(std::string_view cells, int width, editor::Grid& grid) {
  width = std::max(width, 1);
  const size_t row_bytes = 2 * static_cast<size_t>(width);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      editor::PageCell cell;
      // At width 160 a row takes 320 bytes, so row 2, column 1 starts at 320.
      const size_t at = static_cast<size_t>(r - 1) * row_bytes + 2 * static_cast<size_t>(c - 1);
      // Each byte is checked separately: data ending after a character leaves that cell its
      // default attribute.
      if (c <= width && at < cells.size()) cell.ch = static_cast<uint8_t>(cells[at]);
      if (c <= width && at + 1 < cells.size()) cell.attr = static_cast<uint8_t>(cells[at + 1]);
      grid.put(r, c, cell);
    }
  }
  ArtCuts cuts;
  cuts.rows = cells.size() > editor::kPageRows * row_bytes;
  // Some row reaches past column 80.
  cuts.columns = width > editor::kPageCols && cells.size() > 2 * editor::kPageCols;
  return cuts;
}

}  // namespace files
