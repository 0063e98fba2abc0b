// Editing commands. Every move wraps at the page edges; only Ins and Alt+Ins open room.
#include "editor/editing_keys.h"

#include "editor/app.h"
#include "editor/undo.h"

namespace editor {
namespace {

void step_up(EditorState& ed) {
  if (--ed.cursor_row < 1) ed.cursor_row = kPageRows;
}

void step_down(EditorState& ed) {
  if (++ed.cursor_row > kPageRows) ed.cursor_row = 1;
}

void step_left(EditorState& ed) {
  if (--ed.cursor_col < 1) {
    ed.cursor_col = kPageCols;
    step_up(ed);
  }
}

void step_right(EditorState& ed) {
  if (++ed.cursor_col > kPageCols) {
    ed.cursor_col = 1;
    step_down(ed);
  }
}

// Blanks the cell the cursor has just moved to, colour and all, and puts the console cursor
// back on it.
void blank_cursor_cell(App& app) {
  EditorState& ed = app.state.editor;
  ed.pending_key = std::string(1, static_cast<char>(kBlank));
  place(app, kDefaultAttribute);
  app.console.display().locate(ed.cursor_row, ed.cursor_col);
}

void write_row_cells(App& app, int row, int from_col) {
  if (from_col > kPageCols) return;
  console::Display& display = app.console.display();
  display.locate(row, from_col, false);
  display.write_design_cells(
      row, from_col,
      app.state.editor.screen.row_pairs(row).subspan(static_cast<size_t>(2 * (from_col - 1))));
}

}  // namespace

void cursor_up(App& app) {
  step_up(app.state.editor);
  place(app);
}

void cursor_down(App& app) {
  step_down(app.state.editor);
  place(app);
}

void cursor_left(App& app) {
  step_left(app.state.editor);
  place(app);
}

void cursor_right(App& app) {
  step_right(app.state.editor);
  place(app);
}

void erase_up(App& app) {
  step_up(app.state.editor);
  blank_cursor_cell(app);
}

void erase_down(App& app) {
  step_down(app.state.editor);
  blank_cursor_cell(app);
}

void erase_left(App& app) {
  step_left(app.state.editor);
  blank_cursor_cell(app);
}

void erase_right(App& app) {
  step_right(app.state.editor);
  blank_cursor_cell(app);
}

void enter(App& app) {
  EditorState& ed = app.state.editor;
  step_down(ed);
  ed.cursor_col = 1;
  place(app);
}

void tab(App& app) {
  for (int i = 0; i < 8; ++i) cursor_right(app);
}

void type_character(App& app) {
  place(app);
  step_right(app.state.editor);
  continue_run(app, StepRun::kTyping);  // typed characters up to the next command are one step
}

void insert_character(App& app) {
  EditorState& ed = app.state.editor;
  const int row = ed.cursor_row;
  for (int c = kPageCols; c >= ed.cursor_col; --c)
    ed.screen.put(row, c, ed.screen.cell(row, c - 1));
  ed.screen.set(row, ed.cursor_col, kBlank);
  app.console.display().locate(row, 1, false);
  write_row_cells(app, row, 1);
  app.console.display().locate(ed.cursor_row, ed.cursor_col, true);
}

void delete_character(App& app) {
  EditorState& ed = app.state.editor;
  const int row = ed.cursor_row;
  for (int c = ed.cursor_col; c <= kPageCols; ++c)
    ed.screen.put(row, c, ed.screen.cell(row, c + 1));
  ed.screen.set(row, kPageCols, kBlank);
  write_row_cells(app, row, ed.cursor_col);
  app.console.display().locate(ed.cursor_row, ed.cursor_col, true);
}

void insert_line(App& app) {
  EditorState& ed = app.state.editor;
  for (int r = kPageRows; r > ed.cursor_row; --r) ed.screen.copy_row(r, r - 1);
  ed.screen.blank_row(ed.cursor_row);
  note_rows_moved(app, ed.cursor_row, true);
  // The rows move on the display as a block, so the terminal moves them too instead of
  // getting every row again; the redraw then changes only what the grid has otherwise.
  app.console.display().insert_row(ed.cursor_row);
  redraw(app);
  app.console.display().locate(ed.cursor_row, ed.cursor_col);
}

void delete_line(App& app) {
  EditorState& ed = app.state.editor;
  for (int r = ed.cursor_row; r < kPageRows; ++r) ed.screen.copy_row(r, r + 1);
  ed.screen.blank_row(kPageRows);
  note_rows_moved(app, ed.cursor_row, false);
  app.console.display().delete_row(ed.cursor_row);
  redraw(app);
  app.console.display().locate(ed.cursor_row, ed.cursor_col);
}

}  // namespace editor
