// The display operations on the page: Place, Redraw, Repaint, Toggle ruler and Clear grids.
#include "editor/grid.h"

#include "editor/app.h"

namespace editor {

void place(App& app) {
  place(app, app.state.editor.pen);
}

void place(App& app, uint8_t attr) {
  EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  display.locate(ed.cursor_row, ed.cursor_col);
  if (!ed.pending_key.empty()) {
    display.write_design(ed.pending_key, attr);
    ed.screen.put(ed.cursor_row, ed.cursor_col,
                  PageCell{static_cast<uint8_t>(ed.pending_key[0]), attr});
  }
  ed.pending_key.clear();
}

void redraw(App& app) {
  EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  // Every page cell is written, so the page is as a clear followed by the cells would leave it:
  // a bell character rings and leaves its cell blank in the current colours.
  const console::Cell cleared{kBlank, display.current_attribute()};
  for (int r = 1; r <= kPageRows; ++r)
    display.write_design_cells(r, 1, ed.screen.row_pairs(r), &cleared);
  display.locate(ed.cursor_row, ed.cursor_col, true, 0, 7);
}

void repaint(App& app) {
  app.console.source().repaint();
  redraw(app);
}

void toggle_ruler(App& app) {
  EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  if (ed.ruler_flag == 1) {
    ed.ruler_flag = 0;
    redraw(app);
    return;
  }
  ed.ruler_flag = 1;
  display.locate(ed.cursor_row, 1, false);
  display.write_text(ed.ruler_text);
  display.locate(ed.cursor_row, ed.cursor_col, true);
}

void clear_grids(App& app) {
  app.state.editor.screen.clear();
  app.state.editor.scratch.clear();
}

}  // namespace editor
