// Centring rows and the block of text rows. The cursor row and column never change.
#include "draw/centering.h"

#include <array>

#include "editor/app.h"

namespace draw {
namespace {

using editor::kBlank;
using editor::kPageCols;
using editor::kPageRows;

// Rewrites one page row, in the grid and cell by cell on the display. The text's cells keep
// their attributes as they move; the blanks around the text are blank in the default attribute.
// A row with no text stays as it is, colours and all.
void centre_row(editor::App& app, int row) {
  editor::Grid& grid = app.state.editor.screen;
  const std::string text = grid.row_text(row);
  const size_t first = text.find_first_not_of(static_cast<char>(kBlank));
  if (first == std::string::npos) return;
  const size_t last = text.find_last_not_of(static_cast<char>(kBlank));
  const std::string line = centred_line(text);
  const size_t new_first = line.find_first_not_of(static_cast<char>(kBlank));
  // Attributes are read from this copy because the loop below overwrites the same row: when the
  // text moves right, old cells are replaced before their attributes are needed.
  const std::array<editor::PageCell, kPageCols> old_cells = [&] {
    std::array<editor::PageCell, kPageCols> cells;
    for (int c = 1; c <= kPageCols; ++c) cells[static_cast<size_t>(c - 1)] = grid.cell(row, c);
    return cells;
  }();
  console::Display& display = app.console.display();
  for (size_t i = 0; i < kPageCols; ++i) {
    const char ch = line[i];
    const size_t from = i - new_first + first;  // wraps past the end for cells left of the text
    // Both tests are needed: with first 4 and new_first 35, i = 35 takes the attribute of old cell
    // 4, but i = 34 would land on old cell 3, which is not text.
    const uint8_t attr =
        i >= new_first && from <= last ? old_cells[from].attr : editor::kDefaultAttribute;
    const int c = static_cast<int>(i) + 1;
    grid.put(row, c, editor::PageCell{static_cast<uint8_t>(ch), attr});
    display.locate(row, c);
    display.write_design(std::string(1, ch), attr);
  }
}

void hide_cursor_at_cursor_cell(editor::App& app) {
  const editor::EditorState& ed = app.state.editor;
  app.console.display().locate(ed.cursor_row, ed.cursor_col, false);
}

// Also brings the display's cursor back to the editor's cell, since centre_row moves it with each
// locate.
void show_cursor_at_cursor_cell(editor::App& app) {
  const editor::EditorState& ed = app.state.editor;
  app.console.display().locate(ed.cursor_row, ed.cursor_col, true);
}

// Looks at characters only, so a row of coloured blanks counts as blank.
bool row_is_blank(const editor::Grid& grid, int row) {
  for (int c = 1; c <= kPageCols; ++c) {
    if (grid.at(row, c) != kBlank) return false;
  }
  return true;
}

}  // namespace

// Halves go to the even neighbour: 5 gives 2, 7 gives 4, and 6 gives exactly 3.
int half_rounded(int n) {
  const int half = n / 2;
  if (n % 2 == 0) return half;
  return half % 2 == 0 ? half : half + 1;
}

std::string centred_line(std::string_view row) {
  const size_t first = row.find_first_not_of(static_cast<char>(kBlank));
  std::string text;
  if (first != std::string_view::npos) {
    const size_t last = row.find_last_not_of(static_cast<char>(kBlank));
    text = std::string(row.substr(first, last - first + 1));
  }
  // The added blank makes h 1 instead of 0, so a lone character lands in column 40, not 41.
  if (text.size() == 1) text += static_cast<char>(kBlank);
  const int h = half_rounded(static_cast<int>(text.size()));
  // h must not pass 40, or the count wraps; a text of 80 gives exactly 40 and no blanks in front.
  std::string line(static_cast<size_t>(40 - h), static_cast<char>(kBlank));
  line += text;
  line.append(static_cast<size_t>(41 - h), static_cast<char>(kBlank));
  // The pieces add up to 80, 81 or 82 depending on how h was rounded, so the row is brought to its
  // fixed width here.
  line.resize(kPageCols);
  return line;
}

// Text on rows 3 to 8 gives 12 - 2 = 10 and ends on row 15; a block from 1 to 25 gives 0, so it
// keeps its top row.
int centred_top_row(int top, int bottom) {
  const int top_row = 12 - half_rounded(bottom - top);
  return top_row < 1 ? top : top_row;
}

void centre_line(editor::App& app) {
  hide_cursor_at_cursor_cell(app);
  centre_row(app, app.state.editor.cursor_row);
  show_cursor_at_cursor_cell(app);
}

void centre_page_horizontally(editor::App& app) {
  hide_cursor_at_cursor_cell(app);
  for (int r = 1; r <= kPageRows; ++r) centre_row(app, r);
  show_cursor_at_cursor_cell(app);
}

void centre_page_vertically(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  hide_cursor_at_cursor_cell(app);
  int top = 0;
  int bottom = 0;
  for (int r = 1; r <= kPageRows; ++r) {
    if (row_is_blank(ed.screen, r)) continue;
    if (top == 0) top = r;
    bottom = r;
  }
  if (top == 0) {
    show_cursor_at_cursor_cell(app);
    return;
  }
  const int new_top = centred_top_row(top, bottom);
  for (int r = 1; r <= kPageRows; ++r) {
    for (int c = 1; c <= kPageCols; ++c) ed.scratch.set(r, c, kBlank);
  }
  // Rows pass through the cleared scratch grid because old and new places can overlap; blank rows
  // within the block move with it.
  for (int r = top; r <= bottom; ++r) {
    for (int c = 1; c <= kPageCols; ++c) ed.scratch.put(new_top + r - top, c, ed.screen.cell(r, c));
  }
  for (int r = 1; r <= kPageRows; ++r) {
    for (int c = 1; c <= kPageCols; ++c) ed.screen.put(r, c, ed.scratch.cell(r, c));
  }
  editor::redraw(app);
}

}  // namespace draw
