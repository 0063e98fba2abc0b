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
  display.clear();
  display.locate(1, 1, false);
  for (int r = 1; r <= kPageRows; ++r) {
    for (int c = 1; c <= kPageCols; ++c) {
      const PageCell cell = ed.screen.cell(r, c);
      display.locate(r, c);
      display.write_design(std::string_view(reinterpret_cast<const char*>(&cell.ch), 1), cell.attr);
    }
  }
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
