// Recording steps as the cells that changed, packed in runs, and swapping them back and forth.
#include "editor/undo_history.h"

#include <array>

namespace editor {
namespace {

constexpr int kCellCount = kGridRows * kGridCols;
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

// For each grid cell, the value a step holds for it, or kNotHeld.
using CellValues = std::array<uint16_t, kCellCount>;

int row_of(int index) {
  return index / kGridCols;
}
int col_of(int index) {
  return index % kGridCols;
}
uint8_t value_at(const Grid& grid, int index) {
  return grid.at(row_of(index), col_of(index));
}

bool on_page(int row, int col) {
  return row >= 1 && row <= kPageRows && col >= 1 && col <= kPageCols;
}

void decode(const std::vector<uint8_t>& runs, CellValues& values) {
  values.fill(kNotHeld);
  size_t at = 0;
  while (at < runs.size()) {
    const int first = runs[at] << 8 | runs[at + 1];
    const int start = first & ~kFillFlag;
    const int count = runs[at + 2];
    at += 3;
    for (int k = 0; k < count; ++k) {
      values[static_cast<size_t>(start + k)] = runs[at];
      if ((first & kFillFlag) == 0) ++at;
    }
    if ((first & kFillFlag) != 0) ++at;
  }
}

void put_header(std::vector<uint8_t>& out, int start, int count, bool fill) {
  const int first = start | (fill ? kFillFlag : 0);
  out.push_back(static_cast<uint8_t>(first >> 8));
  out.push_back(static_cast<uint8_t>(first & 0xFF));
  out.push_back(static_cast<uint8_t>(count));
}

// The held cells as runs. Held cells close together make one stretch, the unchanged cells
// between them taken in with their values from page; a stretch is written as literal runs, and
// as fill runs where enough equal values follow each other.
void encode(const CellValues& values, const Grid& page, std::vector<uint8_t>& out) {
  out.clear();
  std::vector<uint8_t> stretch;
  int index = 0;
  while (index < kCellCount) {
    if (values[static_cast<size_t>(index)] == kNotHeld) {
      ++index;
      continue;
    }
    const int start = index;
    stretch.clear();
    while (index < kCellCount) {
      const uint16_t held = values[static_cast<size_t>(index)];
      if (held != kNotHeld) {
        stretch.push_back(static_cast<uint8_t>(held));
        ++index;
        continue;
      }
      int next = index;
      while (next < kCellCount && next - index <= kLongestGap &&
             values[static_cast<size_t>(next)] == kNotHeld) {
        ++next;
      }
      if (next == kCellCount || next - index > kLongestGap) break;
      for (; index < next; ++index) stretch.push_back(value_at(page, index));
    }
    const int length = static_cast<int>(stretch.size());
    // How many equal values follow from i on, up to a run's length.
    const auto equal_from = [&stretch, length](int i) {
      int n = 1;
      while (i + n < length && n < kLongestRun &&
             stretch[static_cast<size_t>(i + n)] == stretch[static_cast<size_t>(i)])
        ++n;
      return n;
    };
    int i = 0;
    while (i < length) {
      const int same = equal_from(i);
      if (same >= kShortestFill) {
        put_header(out, start + i, same, true);
        out.push_back(stretch[static_cast<size_t>(i)]);
        i += same;
        continue;
      }
      int end = i + 1;
      while (end < length && end - i < kLongestRun && equal_from(end) < kShortestFill) ++end;
      put_header(out, start + i, end - i, false);
      out.insert(out.end(), stretch.begin() + i, stretch.begin() + end);
      i = end;
    }
  }
}

}  // namespace

void UndoHistory::record(const Grid& page, PageCursor cursor) {
  const StepRun run = noted_run_;
  const bool keep_open = noted_keep_open_;
  noted_run_ = StepRun::kNone;
  noted_keep_open_ = false;
  const bool continues = open_run_ != StepRun::kNone && run == open_run_;
  if (page == recorded_) {
    if (continues) {
      steps_.back().after = cursor;
    } else if (!keep_open) {
      open_run_ = StepRun::kNone;
    }
  } else if (continues) {
    extend_open_step(page, cursor);
  } else {
    start_step(page, cursor);
    open_run_ = run;
  }
  recorded_ = page;
  recorded_cursor_ = cursor;
}

void UndoHistory::start_step(const Grid& page, PageCursor cursor) {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  CellValues values;
  values.fill(kNotHeld);
  for (int index = 0; index < kCellCount; ++index) {
    const uint8_t old_value = value_at(recorded_, index);
    if (value_at(page, index) != old_value) values[static_cast<size_t>(index)] = old_value;
  }
  std::vector<uint8_t> scratch;
  encode(values, page, scratch);
  steps_.push_back(
      Step{std::vector<uint8_t>(scratch.begin(), scratch.end()), recorded_cursor_, cursor});
  ++done_;
  if (steps_.size() > kStepLimit) {
    steps_.pop_front();
    --done_;
  }
}

void UndoHistory::extend_open_step(const Grid& page, PageCursor cursor) {
  Step& step = steps_.back();
  CellValues values;
  decode(step.runs, values);
  // A cell the run already holds keeps the value it had before the run began.
  for (int index = 0; index < kCellCount; ++index) {
    const uint8_t old_value = value_at(recorded_, index);
    if (value_at(page, index) != old_value && values[static_cast<size_t>(index)] == kNotHeld) {
      values[static_cast<size_t>(index)] = old_value;
    }
  }
  std::vector<uint8_t> scratch;
  encode(values, page, scratch);
  step.runs.assign(scratch.begin(), scratch.end());
  step.runs.shrink_to_fit();
  step.after = cursor;
}

UndoHistory::Applied UndoHistory::swap_cells(Grid& page, Step& step) {
  Applied applied;
  CellValues values;
  decode(step.runs, values);
  for (int index = 0; index < kCellCount; ++index) {
    uint16_t& held = values[static_cast<size_t>(index)];
    if (held == kNotHeld) continue;
    const int row = row_of(index);
    const int col = col_of(index);
    const uint8_t other_side = static_cast<uint8_t>(held);
    held = page.at(row, col);
    page.set(row, col, other_side);
    if (on_page(row, col)) {
      applied.cells.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col)});
    }
  }
  // The values now held are those of the other side, which may pack differently.
  std::vector<uint8_t> scratch;
  encode(values, page, scratch);
  step.runs.assign(scratch.begin(), scratch.end());
  step.runs.shrink_to_fit();
  return applied;
}

std::optional<UndoHistory::Applied> UndoHistory::undo(Grid& page, PageCursor cursor) {
  record(page, cursor);  // changes not yet recorded are a step of their own
  open_run_ = StepRun::kNone;
  if (done_ == 0) return std::nullopt;
  Step& step = steps_[--done_];
  Applied applied = swap_cells(page, step);
  applied.cursor = step.before;
  recorded_ = page;
  recorded_cursor_ = step.before;
  return applied;
}

std::optional<UndoHistory::Applied> UndoHistory::redo(Grid& page, PageCursor cursor) {
  record(page, cursor);
  open_run_ = StepRun::kNone;
  if (done_ == steps_.size()) return std::nullopt;
  Step& step = steps_[done_++];
  Applied applied = swap_cells(page, step);
  applied.cursor = step.after;
  recorded_ = page;
  recorded_cursor_ = step.after;
  return applied;
}

size_t UndoHistory::step_bytes() const {
  size_t bytes = 0;
  for (const Step& step : steps_) bytes += sizeof(Step) + step.runs.capacity();
  return bytes;
}

}  // namespace editor
