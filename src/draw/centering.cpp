// Centring rows and the block of text rows. The cursor row and column never change.
#include "draw/centering.h"

#include "editor/app.h"

namespace draw {
namespace {

using editor::kBlank;
using editor::kPageCols;
using editor::kPageRows;

// Rewrites one page row, in the grid and cell by cell on the display.
void centre_row(editor::App& app, int row) {
  editor::Grid& grid = app.state.editor.screen;
  const std::string line = centred_line(grid.row_text(row));
  console::Display& display = app.console.display();
  for (int c = 1; c <= kPageCols; ++c) {
    const char ch = line[static_cast<size_t>(c - 1)];
    grid.set(row, c, static_cast<uint8_t>(ch));
    display.locate(row, c);
    display.write_text(std::string(1, ch));
  }
}

void hide_cursor_at_cursor_cell(editor::App& app) {
  const editor::EditorState& ed = app.state.editor;
  app.console.display().locate(ed.cursor_row, ed.cursor_col, false);
}

void show_cursor_at_cursor_cell(editor::App& app) {
  const editor::EditorState& ed = app.state.editor;
  app.console.display().locate(ed.cursor_row, ed.cursor_col, true);
}

bool row_is_blank(const editor::Grid& grid, int row) {
  for (int c = 1; c <= kPageCols; ++c) {
    if (grid.at(row, c) != kBlank) return false;
  }
  return true;
}

}  // namespace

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
  if (text.size() == 1) text += static_cast<char>(kBlank);
  const int h = half_rounded(static_cast<int>(text.size()));
  std::string line(static_cast<size_t>(40 - h), static_cast<char>(kBlank));
  line += text;
  line.append(static_cast<size_t>(41 - h), static_cast<char>(kBlank));
  line.resize(kPageCols);
  return line;
}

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
  for (int r = top; r <= bottom; ++r) {
    for (int c = 1; c <= kPageCols; ++c) ed.scratch.set(new_top + r - top, c, ed.screen.at(r, c));
  }
  for (int r = 1; r <= kPageRows; ++r) {
    for (int c = 1; c <= kPageCols; ++c) ed.screen.set(r, c, ed.scratch.at(r, c));
  }
  editor::redraw(app);
}

}  // namespace draw
