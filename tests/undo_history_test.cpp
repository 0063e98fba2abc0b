// The undo history on its own: steps as changed cells, runs, the limit, the redo list, and
// pages changed in every cell.
#include "editor/undo_history.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using editor::Grid;
using editor::PageCursor;
using editor::StepRun;
using editor::UndoHistory;

// A page in which every cell differs from the one before and after it and from a blank.
Grid busy_page(int seed) {
  Grid page;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      page.set(r, c, static_cast<uint8_t>(33 + (r * 7 + c * 3 + seed) % 200));
    }
  }
  return page;
}

TEST(UndoHistory, AFullPageStepUndoesAndRedoesEveryCell) {
  UndoHistory history;
  Grid page;
  const Grid blank = page;
  page = busy_page(0);
  history.record(page, {5, 6});
  const Grid full = page;
  page = busy_page(1);
  history.record(page, {7, 8});

  auto undone = history.undo(page, {7, 8});
  ASSERT_TRUE(undone);
  EXPECT_EQ(page, full);
  EXPECT_EQ(undone->cursor, (PageCursor{5, 6}));
  EXPECT_EQ(undone->cells.size(), 24u * 80u);  // every page cell written, no border cell
  ASSERT_TRUE(history.undo(page, {5, 6}));
  EXPECT_EQ(page, blank);
  EXPECT_FALSE(history.undo(page, {1, 1}));

  auto redone = history.redo(page, {1, 1});
  ASSERT_TRUE(redone);
  EXPECT_EQ(page, full);
  EXPECT_EQ(redone->cursor, (PageCursor{5, 6}));
  ASSERT_TRUE(history.redo(page, {5, 6}));
  EXPECT_EQ(page, busy_page(1));
  EXPECT_FALSE(history.redo(page, {7, 8}));
}

// Alt+Ins / Alt+Del on the grid: rows row to 24 move down (row 24 dropping off) or up, and the
// row that comes in is blank.
void move_rows(Grid& page, int row, bool insert) {
  if (insert) {
    for (int r = editor::kPageRows; r > row; --r) page.copy_row(r, r - 1);
    page.blank_row(row);
  } else {
    for (int r = row; r < editor::kPageRows; ++r) page.copy_row(r, r + 1);
    page.blank_row(editor::kPageRows);
  }
}

TEST(UndoHistory, ARowMoveIsKeptAsTheMoveAndTheCellsThatStillDiffer) {
  struct Case {
    const char* name;
    int16_t row;
    bool insert;
    bool last_row_blank;  // then an insert drops nothing: the step holds no cell at all
    int moves_noted;      // more than one: the cells alone are kept, all of them
  };
  const Case cases[] = {
      {"insert at row 3", 3, true, false, 1}, {"delete at row 3", 3, false, false, 1},
      {"insert at row 1", 1, true, true, 1},  {"delete at row 24", 24, false, false, 1},
      {"two moves noted", 5, true, false, 2},
  };
  for (const Case& c : cases) {
    UndoHistory history;
    Grid page = busy_page(4);
    if (c.last_row_blank) page.blank_row(editor::kPageRows);
    history.record(page, {1, 1});
    const Grid before = page;
    const size_t bytes_before = history.step_bytes();
    move_rows(page, c.row, c.insert);
    for (int i = 0; i < c.moves_noted; ++i) history.note_rows_moved(c.row, c.insert);
    history.record(page, {c.row, 1});
    const Grid after = page;
    const size_t step = history.step_bytes() - bytes_before;
    if (c.moves_noted == 1) {
      EXPECT_LT(step, 400u) << c.name << ": about a row's cells, not the moved rows'";
    }
    auto undone = history.undo(page, {c.row, 1});
    ASSERT_TRUE(undone) << c.name;
    EXPECT_EQ(page, before) << c.name;
    auto redone = history.redo(page, {1, 1});
    ASSERT_TRUE(redone) << c.name;
    EXPECT_EQ(page, after) << c.name;
    ASSERT_TRUE(history.undo(page, {c.row, 1}));
    EXPECT_EQ(page, before) << c.name << ", undone again";
  }
}

TEST(UndoHistory, CharactersAndColoursOfOneStepComeBackTogether) {
  struct Change {
    int16_t row, col;
    bool character, colour;
  };
  struct Case {
    const char* name;
    std::vector<Change> changes;
  };
  const Case cases[] = {
      {"one cell, both", {{5, 5, true, true}}},
      {"a colour, then a character three cells on", {{5, 5, false, true}, {5, 8, true, false}}},
      {"a character, then a colour three cells on", {{5, 5, true, false}, {5, 8, false, true}}},
      {"rows apart", {{1, 1, false, true}, {2, 3, true, true}, {24, 80, true, false}}},
      {"a whole row of colours and one character", {{7, 1, true, false}}},
  };
  for (const Case& c : cases) {
    UndoHistory history;
    Grid page = busy_page(5);
    history.record(page, {1, 1});
    const Grid before = page;
    for (const Change& ch : c.changes) {
      if (ch.character) page.set(ch.row, ch.col, '#');
      if (ch.colour) page.set_attr(ch.row, ch.col, 0x1E);
    }
    if (c.changes.size() == 1 && !c.changes[0].colour && c.changes[0].row == 7) {
      for (int col = 1; col <= editor::kPageCols; ++col) page.set_attr(7, col, 0x4F);
    }
    history.record(page, {2, 2});
    const Grid after = page;
    ASSERT_TRUE(history.undo(page, {2, 2})) << c.name;
    EXPECT_EQ(page, before) << c.name;
    ASSERT_TRUE(history.redo(page, {1, 1})) << c.name;
    EXPECT_EQ(page, after) << c.name;
  }
}

TEST(UndoHistory, CellsFarApartAndCloseTogetherComeBackExactly) {
  // Changes with gaps of one, two and three unchanged cells, and across a row's end.
  const int cols[] = {1, 3, 6, 10, 80};
  UndoHistory history;
  Grid page = busy_page(3);
  history.record(page, {1, 1});
  const Grid before = page;
  for (int c : cols) page.set(4, c, '#');
  page.set(5, 1, '#');
  history.record(page, {4, 2});
  const Grid after = page;
  auto undone = history.undo(page, {4, 2});
  EXPECT_EQ(page, before);
  ASSERT_TRUE(undone);
  for (const UndoHistory::Cell& cell : undone->cells) {
    EXPECT_TRUE(cell.row >= 1 && cell.row <= 24 && cell.col >= 1 && cell.col <= 80);
  }
  history.redo(page, {1, 1});
  EXPECT_EQ(page, after);
}

TEST(UndoHistory, ARunJoinsItsCommandsAndKeepsTheCellsFirstValues) {
  UndoHistory history;
  Grid page;
  history.record(page, {2, 2});
  for (char ch : {'a', 'b', 'c'}) {
    page.set(2, 2, static_cast<uint8_t>(ch));  // the same cell typed over three times
    history.note_run(StepRun::kTyping);
    history.record(page, {2, 3});
  }
  page.set(2, 3, 'd');
  history.note_run(StepRun::kTyping);
  history.record(page, {2, 4});
  EXPECT_EQ(history.undo_steps(), 1u);
  ASSERT_TRUE(history.undo(page, {2, 4}));
  EXPECT_EQ(page, Grid());

  // A stroke is a run of its own kind: typing after it starts a step, and a command that keeps
  // the run open does not end it.
  page.set(1, 1, 'x');
  history.note_run(StepRun::kStroke);
  history.record(page, {1, 2});
  history.note_keeps_run_open();
  history.record(page, {1, 2});
  page.set(1, 2, 'y');
  history.note_run(StepRun::kStroke);
  history.record(page, {1, 3});
  page.set(1, 3, 'z');
  history.note_run(StepRun::kTyping);
  history.record(page, {1, 4});
  EXPECT_EQ(history.undo_steps(), 2u);
  EXPECT_EQ(history.redo_steps(), 0u);
}

TEST(UndoHistory, ACommandThatChangesNothingEndsTheRun) {
  UndoHistory history;
  Grid page;
  page.set(1, 1, 'a');
  history.note_run(StepRun::kTyping);
  history.record(page, {1, 2});
  history.record(page, {1, 5});  // a move
  page.set(1, 5, 'b');
  history.note_run(StepRun::kTyping);
  history.record(page, {1, 6});
  EXPECT_EQ(history.undo_steps(), 2u);
  auto undone = history.undo(page, {1, 6});
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->cursor, (PageCursor{1, 5}));
  EXPECT_EQ(page.at(1, 1), 'a');
}

TEST(UndoHistory, KeepsTheLastThousandStepsAndDropsRedoOnANewStep) {
  UndoHistory history;
  Grid page;
  for (int i = 0; i < 1010; ++i) {
    page.set(1, 1, static_cast<uint8_t>('a' + i % 26));
    history.record(page, {1, 1});
  }
  EXPECT_EQ(history.undo_steps(), UndoHistory::kStepLimit);
  while (history.undo(page, {1, 1})) {
  }
  EXPECT_EQ(page.at(1, 1), 'a' + 9);  // the state after the tenth step
  ASSERT_TRUE(history.redo(page, {1, 1}));
  EXPECT_EQ(history.redo_steps(), UndoHistory::kStepLimit - 1);
  page.set(2, 2, 'n');
  history.record(page, {1, 1});
  EXPECT_EQ(history.redo_steps(), 0u);
  EXPECT_FALSE(history.redo(page, {1, 1}));
}

TEST(UndoHistory, ChangesNotYetRecordedAreAStepOfTheirOwnBeforeAnUndo) {
  UndoHistory history;
  Grid page;
  page.set(3, 3, 'q');
  history.record(page, {3, 4});
  page.set(9, 9, 'r');  // not recorded
  ASSERT_TRUE(history.undo(page, {9, 10}));
  EXPECT_EQ(page.at(9, 9), editor::kBlank);
  EXPECT_EQ(page.at(3, 3), 'q');
  ASSERT_TRUE(history.undo(page, {3, 4}));
  EXPECT_EQ(page.at(3, 3), editor::kBlank);
}

}  // namespace

namespace {

// The history looks for a command's changes only in the cells the page says were written since
// the last record; whatever else changes a page is still seen whole.
TEST(UndoHistory, ChangesAreFoundHoweverThePageWasChanged) {
  UndoHistory history;
  Grid page = busy_page(4);
  history.record(page, {1, 1});
  const Grid before = page;
  page = busy_page(5);  // assigned whole: nothing says which cells
  history.record(page, {1, 1});
  Grid other = busy_page(6);  // another grid altogether
  history.record(other, {2, 2});
  ASSERT_TRUE(history.undo(other, {2, 2}));
  EXPECT_EQ(other, busy_page(5));
  ASSERT_TRUE(history.undo(other, {1, 1}));
  EXPECT_EQ(other, before);

  // Two histories over one grid: one taking the page's record of written cells does not hide
  // the cells from the other.
  UndoHistory first;
  UndoHistory second;
  Grid shared = busy_page(7);
  first.record(shared, {1, 1});
  second.record(shared, {1, 1});
  const Grid start = shared;
  shared.set(3, 3, '#');
  first.record(shared, {3, 4});
  shared.set(9, 9, '%');
  second.record(shared, {9, 10});
  ASSERT_TRUE(second.undo(shared, {9, 10}));
  EXPECT_EQ(shared, start) << "both cells changed since the second history's last record";
}

}  // namespace
