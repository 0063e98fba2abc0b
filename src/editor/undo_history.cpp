// Recording steps as the cells that changed, packed in runs, and swapping them back and forth.
#include "editor/undo_history.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace editor {
namespace {

// A step holds its values by unit: the grid's characters first (units 0 to kCells - 1), then
// its attributes, so a change of characters alone, or of colours alone, is one stretch of
// units, and a line of equal characters is a fill run whatever their colours.
constexpr int kCellCount = Grid::kBytes;  // units: a character or an attribute of a grid cell
constexpr uint16_t kNotHeld = 0xFFFF;
constexpr int kLongestRun = 255;
// Unchanged cells between changed ones that a run takes in rather than ending: fewer than the
// three bytes a new run's header costs. They hold their own value, so swapping them changes
// nothing.
constexpr int kLongestGap = 2;
// Equal values in a row that are worth a fill run of their own (four bytes) rather than a part
// of a literal run, which would need a new run after them too.
constexpr int kShortestFill = 8;
// The flag in a run's first two bytes that marks a fill run: one value for all its cells.
constexpr uint16_t kFillFlag = 0x8000;

using CellValues = UndoHistory::CellValues;
using CellSpan = UndoHistory::CellSpan;

// The grid keeps each cell's character and attribute side by side (byte 2 x cell + plane).
int unit_of(int byte) {
  return (byte & 1) * Grid::kCells + Grid::cell_of_byte(byte);
}
int byte_of(int unit) {
  return (unit % Grid::kCells) * 2 + unit / Grid::kCells;
}
int row_of(int unit) {
  return unit % Grid::kCells / kGridCols;
}
int col_of(int unit) {
  return unit % Grid::kCells % kGridCols;
}
uint8_t value_at(const Grid& grid, int unit) {
  return grid.bytes()[static_cast<size_t>(byte_of(unit))];
}
uint8_t byte_at(const Grid& grid, int byte) {
  return grid.bytes()[static_cast<size_t>(byte)];
}

// The first and the last cell in which two grids differ, looking only within look. Equal
// blocks are passed over a block at a time.
CellSpan differing(const Grid& a, const Grid& b, CellSpan look) {
  constexpr int kBlock = 64;
  const uint8_t* x = a.bytes().data();
  const uint8_t* y = b.bytes().data();
  int first = look.first;
  while (first + kBlock <= look.last + 1 && std::memcmp(x + first, y + first, kBlock) == 0) {
    first += kBlock;
  }
  while (first <= look.last && x[first] == y[first]) ++first;
  if (first > look.last) return {};
  int last = look.last;
  while (last - kBlock + 1 > first &&
         std::memcmp(x + last - kBlock + 1, y + last - kBlock + 1, kBlock) == 0) {
    last -= kBlock;
  }
  while (x[last] == y[last]) --last;
  return {first, last};
}

void hold(CellSpan& span, int index) {
  if (span.last < span.first) {
    span = {index, index};
    return;
  }
  span.first = std::min(span.first, index);
  span.last = std::max(span.last, index);
}

// The cells, in page order, where they are once rows turn.row to 24 turned, still in page order:
// the row that goes round moves to the other end of the turned rows.
void turn_cells(std::vector<UndoHistory::Cell>& cells, RowTurn turn) {
  const auto at_or_below = [&cells](int row) {
    return std::find_if(cells.begin(), cells.end(),
                        [row](const UndoHistory::Cell& c) { return c.row >= row; });
  };
  const auto turned = at_or_below(turn.row);
  if (turn.down) {
    const auto last_row = at_or_below(kPageRows);
    for (auto c = turned; c != cells.end(); ++c)
      c->row = c->row == kPageRows ? turn.row : c->row + 1;
    std::rotate(turned, last_row, cells.end());
  } else {
    const auto next_row = at_or_below(turn.row + 1);
    for (auto c = turned; c != cells.end(); ++c)
      c->row = c->row == turn.row ? kPageRows : c->row - 1;
    std::rotate(turned, next_row, cells.end());
  }
}

bool on_page(int row, int col) {
  return row >= 1 && row <= kPageRows && col >= 1 && col <= kPageCols;
}

// The runs as cell values; returns the stretch they hold.
// Marks units first to last, and the gap encode looks at past them, as not held.
void clear_values(CellValues& values, int first, int last) {
  const int end = std::min(last + kLongestGap + 2, kCellCount);
  if (first >= end) return;
  std::fill(values.begin() + first, values.begin() + end, kNotHeld);
}

// The stretch of units the runs hold.
CellSpan held_by(const std::vector<uint8_t>& runs) {
  CellSpan held;
  size_t at = 0;
  while (at < runs.size()) {
    const int first = runs[at] << 8 | runs[at + 1];
    const int start = first & ~kFillFlag;
    const int count = runs[at + 2];
    at += 3 + ((first & kFillFlag) != 0 ? 1 : static_cast<size_t>(count));
    if (count > 0) {
      hold(held, start);
      hold(held, start + count - 1);
    }
  }
  return held;
}

CellSpan decode(const std::vector<uint8_t>& runs, CellValues& values) {
  // Only the held stretch is read back, so only it is cleared.
  const CellSpan span = held_by(runs);
  clear_values(values, span.first, span.last);
  CellSpan held;
  size_t at = 0;
  while (at < runs.size()) {
    const int first = runs[at] << 8 | runs[at + 1];
    const int start = first & ~kFillFlag;
    const int count = runs[at + 2];
    at += 3;
    if (count > 0) {
      hold(held, start);
      hold(held, start + count - 1);
    }
    for (int k = 0; k < count; ++k) {
      values[static_cast<size_t>(start + k)] = runs[at];
      if ((first & kFillFlag) == 0) ++at;
    }
    if ((first & kFillFlag) != 0) ++at;
  }
  return held;
}

void put_header(std::vector<uint8_t>& out, int start, int count, bool fill) {
  const int first = start | (fill ? kFillFlag : 0);
  out.push_back(static_cast<uint8_t>(first >> 8));
  out.push_back(static_cast<uint8_t>(first & 0xFF));
  out.push_back(static_cast<uint8_t>(count));
}

// The held cells as runs, all of them within held. Held cells close together make one stretch,
// the unchanged cells between them taken in with their values from page; a stretch is written
// as literal runs, and as fill runs where enough equal values follow each other.
void encode(const CellValues& values, const Grid& page, CellSpan held, std::vector<uint8_t>& out,
            std::vector<uint8_t>& stretch) {
  out.clear();
  if (stretch.size() < static_cast<size_t>(kCellCount)) stretch.resize(kCellCount);
  uint8_t* const st = stretch.data();
  const uint16_t* const v = values.data();
  int index = held.first;
  while (index <= held.last) {
    if (v[index] == kNotHeld) {
      ++index;
      continue;
    }
    const int start = index;
    int length = 0;
    while (index < kCellCount) {
      const uint16_t held_value = v[index];
      if (held_value != kNotHeld) {
        st[length++] = static_cast<uint8_t>(held_value);
        ++index;
        continue;
      }
      int next = index;
      while (next < kCellCount && next - index <= kLongestGap && v[next] == kNotHeld) ++next;
      if (next == kCellCount || next - index > kLongestGap) break;
      for (; index < next; ++index) st[length++] = value_at(page, index);
    }
    // How many equal values follow from i on, up to a run's length.
    const auto equal_from = [st, length](int i) {
      int n = 1;
      while (i + n < length && n < kLongestRun && st[i + n] == st[i]) ++n;
      return n;
    };
    int i = 0;
    while (i < length) {
      const int same = equal_from(i);
      if (same >= kShortestFill) {
        put_header(out, start + i, same, true);
        out.push_back(st[i]);
        i += same;
        continue;
      }
      int end = i + 1;
      while (end < length && end - i < kLongestRun && equal_from(end) < kShortestFill) ++end;
      put_header(out, start + i, end - i, false);
      out.insert(out.end(), st + i, st + end);
      i = end;
    }
  }
}

// A stretch of at least kDenseShortest bytes of which at least one in kDenseShare differs is
// kept whole: its bytes as they are take at most that many times what the runs would, and
// keeping and swapping them is a copy rather than a look at every cell.
constexpr int kDenseShortest = 1024;
constexpr int kDenseShare = 3;

bool dense(const Grid& a, const Grid& b, CellSpan span) {
  const int length = span.last - span.first + 1;
  if (length < kDenseShortest) return false;
  const uint8_t* x = a.bytes().data() + span.first;
  const uint8_t* y = b.bytes().data() + span.first;
  int differing = 0;
  int i = 0;
  // Counted a block at a time until the share is reached: a page cleared or loaded reaches it
  // well before the end.
  constexpr int kCountBlock = 512;
  while (i < length - length % 8 && differing * kDenseShare < length) {
    const int block_end = std::min(i + kCountBlock, length - length % 8);
    for (; i < block_end; i += 8) {
      uint64_t p = 0;
      uint64_t q = 0;
      std::memcpy(&p, x + i, 8);
      std::memcpy(&q, y + i, 8);
      uint64_t d = p ^ q;
      // One bit per differing byte, then counted.
      d |= d >> 4;
      d |= d >> 2;
      d |= d >> 1;
      differing += static_cast<int>(((d & 0x0101010101010101ULL) * 0x0101010101010101ULL) >> 56);
    }
  }
  if (differing * kDenseShare >= length) return true;
  for (; i < length; ++i) differing += x[i] != y[i];
  return differing * kDenseShare >= length;
}

}  // namespace

UndoHistory::CellSpan UndoHistory::changed_cells(const Grid& page) const {
  // The page the last record took has been written only where it says since; any other grid
  // is compared whole.
  CellSpan look{0, kCellCount - 1};
  if (&page == recorded_from_ && page.untouches() == recorded_untouches_) {
    look = {page.touched_first(), page.touched_last()};
  }
  if (look.last < look.first) return {};
  return differing(recorded_, page, look);
}

void UndoHistory::take(const Grid& page, CellSpan changed, PageCursor cursor) {
  if (changed.first <= changed.last) recorded_.copy_bytes(page, changed.first, changed.last);
  recorded_cursor_ = cursor;
  recorded_from_ = &page;
  page.untouch();
  recorded_untouches_ = page.untouches();
}

void UndoHistory::note_rows_moved(int row, bool down) {
  noted_turn_ = RowTurn{static_cast<int8_t>(row), down};
  ++turns_noted_;
}

void UndoHistory::record(const Grid& page, PageCursor cursor) {
  const StepRun run = noted_run_;
  const bool keep_open = noted_keep_open_;
  // One row move is kept as such; after more than one the cells alone say what changed.
  const RowTurn turn = turns_noted_ == 1 ? noted_turn_ : RowTurn{};
  noted_run_ = StepRun::kNone;
  noted_keep_open_ = false;
  turns_noted_ = 0;
  if (turn.row >= 1 && turn.row <= kPageRows && !recorded_.rows_alike(turn.row)) {
    // The open run is packed against the page it ended on, before that page's rows turn.
    pack_open_step();
    open_run_ = StepRun::kNone;
    recorded_.rotate_rows(turn.row, turn.down);
    const CellSpan changed = differing(recorded_, page, {0, kCellCount - 1});
    start_step(page, recorded_cursor_, cursor, changed, turn, true);
    take(page, changed, cursor);
    return;
  }
  const bool continues = open_run_ != StepRun::kNone && run == open_run_;
  const CellSpan changed = changed_cells(page);
  if (changed.last < changed.first) {
    if (continues) {
      if (open_run_has_step_) steps_.back().after = cursor;
    } else if (run != StepRun::kNone) {
      // A run whose first command changed nothing (a letter typed over the same letter, a
      // stroke along a line already there) has begun all the same: its step, once a cell
      // changes, goes back to where the run began.
      pack_open_step();
      open_run_ = run;
      open_run_has_step_ = false;
      run_began_at_ = recorded_cursor_;
    } else if (!keep_open) {
      pack_open_step();
      open_run_ = StepRun::kNone;
    }
  } else if (continues && open_run_has_step_) {
    extend_open_step(page, cursor, changed);
  } else {
    pack_open_step();
    start_step(page, continues ? run_began_at_ : recorded_cursor_, cursor, changed, {},
               run == StepRun::kNone);
    open_run_ = run;
    open_run_has_step_ = true;
  }
  take(page, changed, cursor);
}

void UndoHistory::start_step(const Grid& page, PageCursor before, PageCursor after,
                             CellSpan changed, RowTurn turn, bool whole_span) {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  if (whole_span && dense(recorded_, page, changed)) {
    // Most of the stretch changed (a cleared or loaded page): its bytes as they were, whole.
    const auto begin = recorded_.bytes().begin();
    steps_.push_back(Step{std::vector<uint8_t>(begin + changed.first, begin + changed.last + 1),
                          before, after, turn, static_cast<int16_t>(changed.first)});
  } else {
    steps_.push_back(Step{encoded_changes(page, changed), before, after, turn, kNoSpan});
  }
  ++done_;
  if (steps_.size() > kStepLimit) {
    steps_.pop_front();
    --done_;
  }
}

std::vector<uint8_t> UndoHistory::encoded_changes(const Grid& page, CellSpan changed) {
  CellValues values;
  // The units the changed bytes can be: their characters' stretch and their attributes'.
  const int first_cell = Grid::cell_of_byte(changed.first);
  const int last_cell = Grid::cell_of_byte(changed.last);
  clear_values(values, first_cell, last_cell);
  clear_values(values, Grid::kCells + first_cell, Grid::kCells + last_cell);
  // The held units run from the first character that changed (or, with none, the first
  // attribute) to the last attribute that changed (or, with none, the last character).
  int first_unit[2] = {kCellCount, kCellCount};
  int last_unit[2] = {-1, -1};
  const uint8_t* const was = recorded_.bytes().data();
  const uint8_t* const now = page.bytes().data();
  for (int byte = changed.first; byte <= changed.last; ++byte) {
    const uint8_t old_value = was[byte];
    if (now[byte] == old_value) continue;
    const int unit = unit_of(byte);
    values[static_cast<size_t>(unit)] = old_value;
    const int plane = byte & 1;
    first_unit[plane] = std::min(first_unit[plane], unit);
    last_unit[plane] = std::max(last_unit[plane], unit);
  }
  CellSpan held;
  if (last_unit[0] >= 0 || last_unit[1] >= 0) {
    held = {std::min(first_unit[0], first_unit[1]), std::max(last_unit[0], last_unit[1])};
  }
  // Held units in both planes: encode looks at the units between them too.
  if (last_unit[0] >= 0 && last_unit[1] >= 0) {
    std::fill(values.begin() + last_cell + 1, values.begin() + Grid::kCells + first_cell, kNotHeld);
  }
  encode(values, page, held, scratch_, stretch_);
  return std::vector<uint8_t>(scratch_.begin(), scratch_.end());
}

void UndoHistory::extend_open_step(const Grid& page, PageCursor cursor, CellSpan changed) {
  Step& step = steps_.back();
  if (!open_unpacked_) {
    // The run adds cells anywhere, so every unit starts as not held.
    open_values_.fill(kNotHeld);
    open_held_ = decode(step.runs, open_values_);
    open_unpacked_ = true;
  }
  // A cell the run already holds keeps the value it had before the run began.
  for (int byte = changed.first; byte <= changed.last; ++byte) {
    const uint8_t old_value = byte_at(recorded_, byte);
    if (byte_at(page, byte) == old_value) continue;
    const int unit = unit_of(byte);
    uint16_t& held = open_values_[static_cast<size_t>(unit)];
    if (held == kNotHeld) {
      held = old_value;
      hold(open_held_, unit);
    }
  }
  step.after = cursor;
}

void UndoHistory::pack_open_step() {
  if (!open_unpacked_) return;
  open_unpacked_ = false;
  // The page as the last record left it is the page the run ended on.
  encode(open_values_, recorded_, open_held_, scratch_, stretch_);
  Step& step = steps_.back();
  step.runs.assign(scratch_.begin(), scratch_.end());
  step.runs.shrink_to_fit();
}

UndoHistory::Applied UndoHistory::swap_cells(Grid& page, Step& step) {
  if (step.span_first != kNoSpan) return swap_span(page, step);
  Applied applied;
  CellValues values;
  const CellSpan held_cells = decode(step.runs, values);
  // The characters come first and the attributes after them, each in page order.
  std::ptrdiff_t characters = -1;
  for (int index = held_cells.first; index <= held_cells.last; ++index) {
    if (characters < 0 && index >= Grid::kCells) {
      characters = static_cast<std::ptrdiff_t>(applied.cells.size());
    }
    uint16_t& held = values[static_cast<size_t>(index)];
    if (held == kNotHeld) continue;
    const int row = row_of(index);
    const int col = col_of(index);
    const uint8_t other_side = static_cast<uint8_t>(held);
    held = value_at(page, index);
    page.set_byte(byte_of(index), other_side);
    if (on_page(row, col)) {
      applied.cells.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col)});
    }
  }
  // A cell whose character and attribute both changed is written once, in page order: the two
  // runs in page order merged.
  if (characters > 0 && characters < static_cast<std::ptrdiff_t>(applied.cells.size())) {
    std::inplace_merge(applied.cells.begin(), applied.cells.begin() + characters,
                       applied.cells.end(), [](const Cell& a, const Cell& b) {
                         return a.row != b.row ? a.row < b.row : a.col < b.col;
                       });
  }
  applied.cells.erase(
      std::unique(applied.cells.begin(), applied.cells.end(),
                  [](const Cell& a, const Cell& b) { return a.row == b.row && a.col == b.col; }),
      applied.cells.end());
  // The values now held are those of the other side, which may pack differently.
  encode(values, page, held_cells, scratch_, stretch_);
  step.runs.assign(scratch_.begin(), scratch_.end());
  step.runs.shrink_to_fit();
  return applied;
}

UndoHistory::Applied UndoHistory::swap_span(Grid& page, Step& step) {
  Applied applied;
  const int first = step.span_first;
  const int last = first + static_cast<int>(step.runs.size()) - 1;
  const uint8_t* const now = page.bytes().data();
  const uint8_t* const kept = step.runs.data() - first;  // indexed as the grid's bytes
  // The cells whose character or attribute differs, in page order, each once: written into
  // room for every cell of the stretch, then cut to those found.
  const int first_cell = Grid::cell_of_byte(first);
  const int last_cell = Grid::cell_of_byte(last);
  std::array<Cell, static_cast<size_t>(kPageRows * kGridCols)> found_cells;
  Cell* const out = found_cells.data();
  size_t found = 0;
  // Row by row over the page's columns; a byte outside the stretch is the same on both sides.
  for (int row = std::max(first_cell / kGridCols, 1);
       row <= std::min(last_cell / kGridCols, kPageRows); ++row) {
    const int from = std::max(row * kGridCols + 1, first_cell);
    const int to = std::min(row * kGridCols + kPageCols, last_cell);
    // A row whose bytes are the same on both sides has no cell to write; one compare.
    if (to < from) continue;
    const auto r = static_cast<int16_t>(row);
    if (2 * from >= first && 2 * to + 1 <= last) {
      // The whole row's columns within the stretch: a cell differs where its two bytes do.
      if (std::memcmp(now + 2 * from, kept + 2 * from, static_cast<size_t>(2 * (to - from + 1))) ==
          0) {
        continue;
      }
      for (int cell = from; cell <= to; ++cell) {
        uint16_t now_cell = 0;
        uint16_t kept_cell = 0;
        std::memcpy(&now_cell, now + 2 * cell, 2);
        std::memcpy(&kept_cell, kept + 2 * cell, 2);
        out[found] = {r, static_cast<int16_t>(cell - row * kGridCols)};
        found += now_cell != kept_cell;
      }
      continue;
    }
    for (int cell = from; cell <= to; ++cell) {
      const int ch = 2 * cell;
      const bool differs =
          (ch >= first && now[ch] != kept[ch]) || (ch + 1 <= last && now[ch + 1] != kept[ch + 1]);
      out[found] = {r, static_cast<int16_t>(cell - row * kGridCols)};
      found += differs;
    }
  }
  applied.cells.assign(out, out + found);
  page.swap_bytes(first, step.runs);
  return applied;
}

std::optional<UndoHistory::Applied> UndoHistory::undo(Grid& page, PageCursor cursor) {
  record(page, cursor);  // changes not yet recorded are a step of their own
  pack_open_step();
  open_run_ = StepRun::kNone;
  if (done_ == 0) return std::nullopt;
  Step& step = steps_[--done_];
  Applied applied = swap_cells(page, step);
  if (step.turn.row != 0) {
    page.rotate_rows(step.turn.row, !step.turn.down);
    applied.turned = RowTurn{step.turn.row, !step.turn.down};
    turn_cells(applied.cells, applied.turned);
  }
  applied.cursor = step.before;
  take(page, {0, kCellCount - 1}, step.before);
  return applied;
}

std::optional<UndoHistory::Applied> UndoHistory::redo(Grid& page, PageCursor cursor) {
  record(page, cursor);
  pack_open_step();
  open_run_ = StepRun::kNone;
  if (done_ == steps_.size()) return std::nullopt;
  Step& step = steps_[done_++];
  if (step.turn.row != 0) page.rotate_rows(step.turn.row, step.turn.down);
  Applied applied = swap_cells(page, step);
  applied.turned = step.turn;
  applied.cursor = step.after;
  take(page, {0, kCellCount - 1}, step.after);
  return applied;
}

size_t UndoHistory::step_bytes() const {
  size_t bytes = 0;
  for (const Step& step : steps_) bytes += sizeof(Step) + step.runs.capacity();
  if (open_unpacked_) {
    // The open step counts as it will be packed.
    std::vector<uint8_t> packed;
    std::vector<uint8_t> stretch;
    encode(open_values_, recorded_, open_held_, packed, stretch);
    bytes = bytes - steps_.back().runs.capacity() + packed.size();
  }
  return bytes;
}

}  // namespace editor
