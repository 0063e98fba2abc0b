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

// Whether a character of columns first to last of a row's character and attribute pairs is the
// bell (7); four cells at a time.
bool has_bell(const uint8_t* pairs, int first, int last) {
  const uint8_t* p = pairs + 2 * (first - 1);
  const uint8_t* const end = pairs + 2 * last;
  constexpr uint64_t kCharacters = 0x00FF00FF00FF00FFULL;
  constexpr uint64_t kBells = 0x0007000700070007ULL;
  constexpr uint64_t kOnes = 0x0001000100010001ULL;
  constexpr uint64_t kHighs = 0x8000800080008000ULL;
  for (; end - p >= 8; p += 8) {
    uint64_t word = 0;
    std::memcpy(&word, p, 8);
    // A character lane that is 7 becomes 0, and only a 0 lane sets its top bit when 1 is taken
    // from each (a lane holds at most 255; a borrow only follows a 0 lane).
    const uint64_t lanes = (word & kCharacters) ^ kBells;
    if (((lanes - kOnes) & kHighs) != 0) return true;
  }
  for (; p < end; p += 2) {
    if (*p == 7) return true;
  }
  return false;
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
    const UndoHistory::Cell* const all = cells.data();
    size_t end = i + 1;
    int last_col = first.col;
    while (end < cells.size() && all[end].row == first.row && all[end].col == last_col + 1) {
      ++last_col;
      ++end;
    }
    const bool bell = has_bell(ed.screen.row_pairs(first.row).data(), first.col, last_col);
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
