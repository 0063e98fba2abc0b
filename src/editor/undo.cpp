// The undo history on the program's page: recording after each command, undo and redo shown.
#include "editor/undo.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "editor/app.h"

namespace editor {
namespace {

PageCursor cursor_of(const EditorState& ed) {
  return PageCursor{ed.cursor_row, ed.cursor_col};
}

// Writes the cells the step changed, each stretch of neighbours in a row of one attribute at once,
// and puts the cursor where the step leaves it.
void show(App& app, const UndoHistory::Applied& applied) {
  EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  const std::vector<UndoHistory::Cell>& cells = applied.cells;
  // Rows the page turned move on the display as a block too, so the terminal moves them with
  // insert or delete line; the row that comes in is written whole, then the cells that changed.
  const int turned = applied.turned.row;
  if (turned != 0) {
    const int coming_in = applied.turned.down ? turned : kPageRows;
    if (applied.turned.down) {
      display.insert_row(turned);
    } else {
      display.delete_row(turned);
    }
    display.locate(coming_in, 1, false);
    display.write_design_cells(coming_in, 1, ed.screen.row_pairs(coming_in));
  }
  std::string text;
  for (size_t i = 0; i < cells.size();) {
    const UndoHistory::Cell first = cells[i];
    // The neighbours in the row go out as one row of cells; a run with a bell character in it
    // is written as text, whose bell holds the cursor back.
    // A cell's row and column as one word; the next neighbour's is one column on.
    const auto word_of = [](const UndoHistory::Cell& cell) {
      uint32_t word = 0;
      std::memcpy(&word, &cell, sizeof word);
      return word;
    };
    static_assert(sizeof(UndoHistory::Cell) == sizeof(uint32_t));
    UndoHistory::Cell next_cell{first.row, static_cast<int16_t>(first.col + 1)};
    const uint32_t step = word_of(next_cell) - word_of(first);
    uint32_t next = word_of(next_cell);
    const UndoHistory::Cell* const all = cells.data();
    const size_t count = cells.size();
    size_t end = i + 1;
    while (end < count && word_of(all[end]) == next) {
      next += step;
      ++end;
    }
    const bool bell = console::Display::pairs_have_bell(ed.screen.row_pairs(first.row).subspan(
        static_cast<size_t>(2 * (first.col - 1)), static_cast<size_t>(2 * (end - i))));
    if (!bell) {
      display.locate(first.row, first.col, false);
      display.write_design_cells(
          first.row, first.col,
          ed.screen.row_pairs(first.row).subspan(static_cast<size_t>(2 * (first.col - 1)),
                                                 static_cast<size_t>(2 * (end - i))));
      i = end;
      continue;
    }
    const uint8_t attr = ed.screen.attr(first.row, first.col);
    text.clear();
    do {
      text += static_cast<char>(ed.screen.at(cells[i].row, cells[i].col));
      ++i;
    } while (i < cells.size() && cells[i].row == first.row &&
             cells[i].col == cells[i - 1].col + 1 &&
             ed.screen.attr(cells[i].row, cells[i].col) == attr);
    display.locate(first.row, first.col, false);
    display.write_design(text, attr);
  }
  ed.cursor_row = applied.cursor.row;
  ed.cursor_col = applied.cursor.col;
  display.locate(ed.cursor_row, ed.cursor_col, true);
}

void show_or_ring(App& app, const std::optional<UndoHistory::Applied>& applied) {
  if (applied) {
    show(app, *applied);
  } else {
    app.console.display().ring_bell();
  }
}

}  // namespace

void continue_run(App& app, StepRun run) {
  app.state.undo.note_run(run);
}

void keep_run_open(App& app) {
  app.state.undo.note_keeps_run_open();
}

void note_rows_moved(App& app, int row, bool down) {
  app.state.undo.note_rows_moved(row, down);
}

void record_step(App& app) {
  app.state.undo.record(app.state.editor.screen, cursor_of(app.state.editor));
}

void undo(App& app) {
  EditorState& ed = app.state.editor;
  show_or_ring(app, app.state.undo.undo(ed.screen, cursor_of(ed)));
}

void redo(App& app) {
  EditorState& ed = app.state.editor;
  show_or_ring(app, app.state.undo.redo(ed.screen, cursor_of(ed)));
}

}  // namespace editor
