// The undo history: each step keeps the page cells (characters and attributes) one command changed
// and the cursor before and after it, never whole pages; the oldest steps go first once the history
// is full.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "editor/grid.h"

namespace editor {

struct PageCursor {
  int16_t row = 1;
  int16_t col = 1;
  bool operator==(const PageCursor&) const = default;
};

// Commands whose changes, one after the other, make a single step: a run of typed characters,
// and a line-draw stroke from pen down to pen up.
enum class StepRun : uint8_t { kNone, kTyping, kStroke };

// Page rows row to 24 turned one row down or up (Grid::rotate_rows); row 0 for none.
struct RowTurn {
  int8_t row = 0;
  bool down = false;
};

class UndoHistory {
 public:
  static constexpr size_t kStepLimit = 1000;

  // What the command that runs says about itself before it ends: its changes continue the open
  // run of this kind instead of starting a step.
  void note_run(StepRun run) { noted_run_ = run; }
  // It changes no cell and does not end the open run (a graphics key only hands its character
  // to the typing; a line type change within a stroke).
  void note_keeps_run_open() { noted_keep_open_ = true; }
  // It moved page rows as a block: rows row to 24 one row down (a row opened at row, row 24
  // dropping off) or up (the row at row closed, a row coming in at 24). The step keeps the move
  // and only the cells that then differ, rather than every moved row's cells.
  void note_rows_moved(int row, bool down);

  // Ends a command. The cells of page that differ from the page as the last record left it
  // become a new step, with the cursor of that record as the cursor before and cursor as the
  // one after, or join the open run when the command said it continues it. A new step drops the
  // steps an undo left for redoing. A command that changed nothing ends the open run unless it
  // continues it or said it keeps it open; one that says it continues a run when none is open
  // opens it with no step yet, and the step the run's first change makes has the cursor of
  // where the run began as its cursor before.
  void record(const Grid& page, PageCursor cursor);

  // A page cell an undo or redo wrote.
  struct Cell {
    int16_t row;
    int16_t col;
  };
  struct Applied {
    PageCursor cursor;        // where the cursor goes
    std::vector<Cell> cells;  // the cells written into the page
    // Rows the page turned as well (Grid::rotate_rows), to be moved on the display before
    // the cells, which are given where they are once the rows turned, are written.
    RowTurn turned;
  };
  // Puts the cells of the last step done back as they were before it, or makes the first step
  // undone again; nothing when there is no such step. Changes to page not yet recorded are
  // recorded first, with cursor, as a step of their own. The open run ends either way.
  std::optional<Applied> undo(Grid& page, PageCursor cursor);
  std::optional<Applied> redo(Grid& page, PageCursor cursor);

  // How a step's cells are held while they are worked on: for each byte of the grid (by its
  // index in Grid::bytes(): a cell's character, then its attribute) the value the step holds
  // for it, or a value above 255 for none; and a stretch of bytes by index, first to last,
  // empty when last < first.
  using CellValues = std::array<uint16_t, Grid::kBytes>;
  struct CellSpan {
    int first = 0;
    int last = -1;
  };

  size_t undo_steps() const { return done_; }
  size_t redo_steps() const { return steps_.size() - done_; }
  // Bytes the steps take: the step records and the cell bytes they hold.
  size_t step_bytes() const;

 private:
  // A step's cells as runs of consecutive grid bytes: the first byte's index in two bytes, the
  // count, then one byte per grid byte. Each is the byte's value on the other side of the step:
  // before it while the step is done, after it while it is undone, so undo and redo both swap.
  // A step with a row turn holds the cells that differ from the page before it with its rows
  // turned: undo swaps them back and turns the rows back, redo turns and then swaps.
  //
  // A step that changed most of a long stretch of the grid keeps the stretch's bytes whole
  // instead, in grid order from span_first: undo and redo swap them with the page's.
  static constexpr int16_t kNoSpan = -1;
  struct Step {
    std::vector<uint8_t> runs;
    PageCursor before;
    PageCursor after;
    RowTurn turn;
    int16_t span_first = kNoSpan;
  };

  // The cells in which page differs from the page as the last record left it.
  CellSpan changed_cells(const Grid& page) const;
  // The page as it now stands is recorded: its cells in changed, and the cursor.
  void take(const Grid& page, CellSpan changed, PageCursor cursor);
  // before and after: the cursor where the step began and where it ended. whole_span: the step
  // may keep its stretch whole (it starts no run, whose commands add to its runs).
  void start_step(const Grid& page, PageCursor before, PageCursor after, CellSpan changed,
                  RowTurn turn, bool whole_span);
  // The cells in changed in which page differs from the page as the last record left it,
  // packed in runs.
  std::vector<uint8_t> encoded_changes(const Grid& page, CellSpan changed);
  Applied swap_span(Grid& page, Step& step);
  void extend_open_step(const Grid& page, PageCursor cursor, CellSpan changed);
  // Packs the cells the open step gathered into its runs; nothing when they are packed.
  void pack_open_step();
  Applied swap_cells(Grid& page, Step& step);

  Grid recorded_;  // the page as the last record or undo left it
  PageCursor recorded_cursor_;
  // The grid that was recorded last, so only the cells it says were written since are looked
  // at; compared as an address, never followed.
  const Grid* recorded_from_ = nullptr;
  uint32_t recorded_untouches_ = 0;
  std::deque<Step> steps_;
  size_t done_ = 0;  // steps_[0, done_) can be undone, the rest redone
  StepRun open_run_ = StepRun::kNone;
  // Whether the open run has made its step yet, and the cursor where it began.
  bool open_run_has_step_ = false;
  PageCursor run_began_at_;
  StepRun noted_run_ = StepRun::kNone;
  bool noted_keep_open_ = false;
  RowTurn noted_turn_;
  int turns_noted_ = 0;
  // While a run goes on, its step's cells are kept unpacked here, so a typed key adds its cell
  // without packing the whole step again; they are packed when the run ends or the runs are
  // needed.
  bool open_unpacked_ = false;
  CellValues open_values_{};
  CellSpan open_held_;
  std::vector<uint8_t> scratch_;  // reused for packing
  std::vector<uint8_t> stretch_;
};

}  // namespace editor
