// The display memory's writes: text with the PC's wrap and scroll rules, direct writes, fills
// and the soft-key line.
#include "console/display.h"

#include <algorithm>
#include <cstring>

namespace console {

// Keeps the text screen as an array of cells and records what each write changed, so that a
// presenter can update just that. Cursor text goes one character at a time through put_char, which
// applies bell, wrap and scroll; direct writes go a row at a time through store_along and leave
// the cursor alone. Stores compare before they write, so cells that stay the same add nothing to
// the record. Opened and deleted rows are recorded as moves instead of as changed cells. The page
// is rows 1 to 24; row 25 holds the soft-key labels and does not scroll.
uint8_t attribute_of(int foreground, int background) {
  // Foreground 20 on background 1 gives 16 + 4, and the blink bit adds 128, making 148.
  int attr = (background & 15) * 16 + (foreground & 15);
  if (foreground & 16) attr += 128;
  return static_cast<uint8_t>(attr & 0xFF);
}

Display::Display() {
  cursor_.start = 6, cursor_.stop = 7;
}

const Cell& Display::cell(int row, int col) const {
  // Static, because the caller receives a reference that must outlive this call.
  static constexpr Cell kOutside{};
  if (row < 1 || row > kDisplayRows || col < 1 || col > kDisplayCols) return kOutside;
  return cells_[static_cast<size_t>((row - 1) * kDisplayCols + col - 1)];
}

// Calls cell_of once for each column, left to right, and gathers all results before storing any. A
// callback may therefore read the cells it is about to replace, or have a side effect such as
// ringing the bell. The range check also keeps count within the 80-cell buffer.
template <typename CellOf>
void Display::store_along(int row, int col, int count, CellOf cell_of) {
  VISTREL_CHECK(row >= 1 && row <= kDisplayRows && col >= 1 && count >= 0 &&
                col + count - 1 <= kDisplayCols);
  if (count == 0) return;
  // The new cells first, then one compare for a row that already holds them.
  // Kept as bytes: an array of cells would set every cell to its defaults first.
  std::array<uint8_t, sizeof(Cell) * kDisplayCols> next;
  for (int k = 0; k < count; ++k) {
    const Cell cell = cell_of(k);
    std::memcpy(&next[sizeof(Cell) * static_cast<size_t>(k)], &cell, sizeof(Cell));
  }
  store_bytes(row, col, count, next.data());
}

// Narrows the write to the span between the first and last differing bytes, widened to whole
// cells. If only byte 7 differs, first becomes 6 and last 8, so just the third cell is copied and
// touched. Equal cells inside the span are recorded with it.
void Display::store_bytes(int row, int col, int count, const uint8_t* next) {
  auto* now = reinterpret_cast<uint8_t*>(&at(row, col));
  const size_t bytes = sizeof(Cell) * static_cast<size_t>(count);
  // This return is also what lets the two scans below run without a bound: past it, some byte
  // differs.
  if (std::memcmp(now, next, bytes) == 0) return;
  size_t first = 0;
  while (now[first] == next[first]) ++first;
  size_t last = bytes - 1;
  while (now[last] == next[last]) --last;
  first -= first % sizeof(Cell);
  last += sizeof(Cell) - 1 - last % sizeof(Cell);
  std::memcpy(now + first, next + first, last - first + 1);
  changes_.touch(row, col + static_cast<int>(first / sizeof(Cell)),
                 col + static_cast<int>(last / sizeof(Cell)));
}

void Display::fill_rows(int first_row, int last_row, Cell cell) {
  std::array<Cell, kDisplayCols> row;
  row.fill(cell);
  for (int r = first_row; r <= last_row; ++r) {
    Cell* cells = &at(r, 1);
    // Rows already filled are skipped, and the scans below need at least one differing cell to
    // stop at.
    if (std::memcmp(cells, row.data(), sizeof row) == 0) continue;
    int first = 0;
    while (cells[first] == cell) ++first;
    int last = kDisplayCols - 1;
    while (cells[last] == cell) --last;
    // A copy of the filled row's bytes, rather than a store of each cell.
    std::memcpy(cells + first, row.data() + first,
                sizeof(Cell) * static_cast<size_t>(last - first + 1));
    changes_.touch(r, first + 1, last + 1);
  }
}

void Display::clear() {
  // Stops at row 24, so the soft-key line survives a clear.
  fill_rows(1, kDisplayRows - 1, Cell{32, current_attribute()});
  cursor_.row = 1;
  cursor_.col = 1;
  wrap_pending_ = false;
}

void Display::locate(std::optional<int> row, std::optional<int> col, std::optional<bool> visible,
                     std::optional<int> start, std::optional<int> stop) {
  if (row) cursor_.row = std::clamp(*row, 1, kDisplayRows);
  if (col) cursor_.col = std::clamp(*col, 1, kDisplayCols);
  // A new position cancels a waiting wrap, so the next character lands in the located cell.
  // Changing only the cursor's visibility or shape leaves the wrap waiting.
  if (row || col) wrap_pending_ = false;
  if (visible) cursor_.visible = *visible;
  if (start) cursor_.start = *start;
  if (stop) cursor_.stop = *stop;
}

void Display::set_colours(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void Display::scroll_page() {
  delete_row(1);
}

void Display::insert_row(int row) {
  VISTREL_CHECK(row >= 1 && row <= kDisplayRows - 1);
  const auto begin = cells_.begin();
  const auto page_end = begin + (kDisplayRows - 1) * kDisplayCols;
  const auto at_row = begin + (row - 1) * kDisplayCols;
  // The rows move to higher addresses over themselves, so the copy runs from the end; a forward
  // copy would overwrite rows before they were moved. For row 24 nothing is copied and the row is
  // just blanked.
  std::copy_backward(at_row, page_end - kDisplayCols, page_end);
  std::fill(at_row, at_row + kDisplayCols, Cell{32, current_attribute()});
  changes_.move(RowMove{row, 1, true});
}

void Display::delete_row(int row) {
  VISTREL_CHECK(row >= 1 && row <= kDisplayRows - 1);
  const auto begin = cells_.begin();
  const auto page_end = begin + (kDisplayRows - 1) * kDisplayCols;
  const auto at_row = begin + (row - 1) * kDisplayCols;
  // Here the rows move to lower addresses, so a forward copy reads each row before it is
  // overwritten.
  std::copy(at_row + kDisplayCols, page_end, at_row);
  std::fill(page_end - kDisplayCols, page_end, Cell{32, current_attribute()});
  changes_.move(RowMove{row, 1, false});
}

void Display::line_feed() {
  cursor_.col = 1;
  wrap_pending_ = false;
  // On row 24 the page scrolls and the cursor stays there. On row 25 nothing scrolls and only the
  // column goes back to 1.
  if (cursor_.row >= kDisplayRows - 1) {
    if (cursor_.row == kDisplayRows - 1) scroll_page();
  } else {
    ++cursor_.row;
  }
}

void Display::put_char(Cell cell) {
  // Handled before the wrap, so a bell after a full row neither moves the cursor nor uses up the
  // waiting wrap.
  if (cell.ch == 7) {
    ring_bell();
    return;
  }
  // Of 81 characters written from column 1 of row 3, the 80th leaves the cursor at column 80 with
  // the wrap waiting, and the 81st moves to row 4 first. A row filled exactly thus causes no
  // scroll by itself.
  if (wrap_pending_) line_feed();
  store(cursor_.row, cursor_.col, cell);
  if (cursor_.col == kDisplayCols) {
    wrap_pending_ = true;
  } else {
    ++cursor_.col;
  }
}

void Display::write_text(std::string_view text) {
  const uint8_t attr = current_attribute();
  for (char c : text) put_char(Cell{static_cast<uint8_t>(c), attr});
}

void Display::write_design(std::string_view text, uint8_t attr) {
  for (char c : text) put_char(Cell{static_cast<uint8_t>(c), attr, true});
}

void Display::write_line(std::string_view text) {
  write_text(text);
  // The line feed clears a waiting wrap, so text ending in column 80 gets one line break, not two.
  line_feed();
}

void Display::direct_write(std::string_view text, int row, int col, uint8_t attr) {
  direct_store(text, row, col, attr, false);
}

void Display::direct_write_design(std::string_view text, int row, int col, uint8_t attr) {
  direct_store(text, row, col, attr, true);
}

void Display::direct_store(std::string_view text, int row, int col, uint8_t attr, bool design) {
  // A column below 1 drops the whole text, while one past 80 runs on: row 1, column 81 is row 2,
  // column 1.
  if (col < 1) return;
  constexpr int kCells = kDisplayRows * kDisplayCols;
  int index = (row - 1) * kDisplayCols + (col - 1);
  // Cells before the display are dropped, and so is everything past its end.
  if (index < 0) {
    if (static_cast<long>(text.size()) <= -static_cast<long>(index)) return;
    // From row 0, column 79 the index is -2, so the first two characters go and the third lands in
    // row 1, column 1.
    text.remove_prefix(static_cast<size_t>(-index));
    index = 0;
  }
  if (index >= kCells) return;
  if (static_cast<long>(text.size()) > kCells - index) {
    text = text.substr(0, static_cast<size_t>(kCells - index));
  }
  // A row at a time; the text runs on into the rows below.
  while (!text.empty()) {
    const int r = index / kDisplayCols + 1;
    const int c = index % kDisplayCols + 1;
    const int run =
        static_cast<int>(std::min(text.size(), static_cast<size_t>(kDisplayCols - c + 1)));
    const char* t = text.data();
    store_along(r, c, run, [t, attr, design](int k) {
      return Cell{static_cast<uint8_t>(t[k]), attr, design};
    });
    text.remove_prefix(static_cast<size_t>(run));
    index += run;
  }
}

void Display::write_design_cells(int row, int col, std::span<const uint8_t> pairs,
                                 const Cell* bell_cell) {
  const int count = static_cast<int>(pairs.size() / 2);
  if (count == 0) return;
  // Unlike direct_write, the pairs must fit in the row; they do not run on into the next.
  VISTREL_CHECK(row >= 1 && row <= kDisplayRows && col >= 1 && col + count - 1 <= kDisplayCols);
  const uint8_t* p = pairs.data();
  // Most rows written again already hold these cells: found so along the row, they need no
  // store (a bell character always takes the long way, since it rings).
  const auto* cells = reinterpret_cast<const uint8_t*>(&at(row, col));
  int same = 0;
  for (; same < count; ++same) {
    // A cell's character and attribute lead it as the pair does.
    uint16_t shown = 0;
    uint16_t wanted = 0;
    std::memcpy(&shown, cells + sizeof(Cell) * static_cast<size_t>(same), 2);
    std::memcpy(&wanted, p + 2 * same, 2);
    // The third byte is the design flag, so a cell with the right character and colour but not
    // marked as design still counts as different. A bell stops the scan even if the cell holds
    // character 7, because it has to ring.
    if (shown != wanted || cells[sizeof(Cell) * static_cast<size_t>(same) + 2] != 1 ||
        p[2 * same] == 7) {
      break;
    }
  }
  // Searching from the first difference is enough, since the scan above would have stopped at an
  // earlier bell.
  if (same < count && !pairs_have_bell(pairs.subspan(static_cast<size_t>(2 * same)))) {
    // No bell among them: the cells' bytes straight from the pairs.
    std::array<uint8_t, sizeof(Cell) * kDisplayCols> next;
    for (int k = 0; k < count; ++k) {
      next[static_cast<size_t>(3 * k)] = p[2 * k];
      next[static_cast<size_t>(3 * k + 1)] = p[2 * k + 1];
      next[static_cast<size_t>(3 * k + 2)] = 1;
    }
    store_bytes(row, col, count, next.data());
  } else if (same < count) {
    // The bell rings once for each 7 in the pairs. Without a bell_cell the old cell is read back,
    // which works because store_along writes nothing until all cells are gathered.
    store_along(row, col, count, [this, p, row, col, bell_cell](int k) {
      const uint8_t ch = p[2 * k];
      if (ch != 7) return Cell{ch, p[2 * k + 1], true};
      ring_bell();
      return bell_cell ? *bell_cell : at(row, col + k);
    });
  }
  // Where write_design leaves the cursor after the last cell, located there first.
  const int last = col + count - 1;
  // The cursor moves even when no cell changed. Three pairs from column 78 end at column 80 with
  // the wrap waiting; if the last is a bell, the cursor stays on its cell with no wrap.
  cursor_.row = row;
  cursor_.col = last;
  wrap_pending_ = false;
  if (p[2 * (count - 1)] != 7) {
    if (last == kDisplayCols) {
      wrap_pending_ = true;
    } else {
      cursor_.col = last + 1;
    }
  }
}

// An odd last byte is ignored. The word test takes the even-offset bytes as the low bytes of its
// lanes, which holds on a little-endian machine.
bool Display::pairs_have_bell(std::span<const uint8_t> pairs) {
  const uint8_t* p = pairs.data();
  const uint8_t* const end = p + pairs.size() / 2 * 2;
  constexpr uint64_t kCharacters = 0x00FF00FF00FF00FFULL;
  constexpr uint64_t kBells = 0x0007000700070007ULL;
  constexpr uint64_t kOnes = 0x0001000100010001ULL;
  constexpr uint64_t kHighs = 0x8000800080008000ULL;
  // Four pairs at a time: a character lane that is 7 becomes 0, and only a 0 lane sets its top
  // bit when 1 is taken from each (a lane holds at most 255; a borrow only follows a 0 lane).
  for (; end - p >= 8; p += 8) {
    uint64_t word = 0;
    std::memcpy(&word, p, 8);
    // A 7 becomes 0, and taking 1 sets its lane's top bit; an A (65) becomes 70, then 69, and
    // leaves it clear.
    const uint64_t lanes = (word & kCharacters) ^ kBells;
    if (((lanes - kOnes) & kHighs) != 0) return true;
  }
  // At most three pairs are left for this loop.
  for (; p < end; p += 2) {
    if (*p == 7) return true;
  }
  return false;
}

void Display::direct_write_design_cells(int row, int col, std::span<const uint8_t> pairs) {
  const int count = static_cast<int>(pairs.size() / 2);
  if (count == 0) return;
  const uint8_t* p = pairs.data();
  store_along(row, col, count, [p](int k) { return Cell{p[2 * k], p[2 * k + 1], true}; });
}

void Display::fill_attribute(int top, int left, int bottom, int right, uint8_t attr) {
  // The rectangle is clipped to the display; one wholly outside it, or with right before left,
  // changes nothing.
  const int first_col = std::max(left, 1);
  const int count = std::min(right, kDisplayCols) - first_col + 1;
  if (count <= 0) return;
  for (int r = std::max(top, 1); r <= std::min(bottom, kDisplayRows); ++r) {
    const Cell* cells = &at(r, first_col);
    // The rebuilt cell has design false, so a filled cell no longer counts as part of the user's
    // design.
    store_along(r, first_col, count, [cells, attr](int k) { return Cell{cells[k].ch, attr}; });
  }
}

void Display::reset_text_mode() {
  wrap_pending_ = false;
}

void Display::set_key_label(int key, std::string_view label) {
  if (key < 1 || key > 10) return;
  // The full label is kept; only drawing cuts it to the width of its key.
  labels_[static_cast<size_t>(key - 1)] = std::string(label);
  if (labels_shown_) draw_key_labels();
}

void Display::show_key_labels() {
  labels_shown_ = true;
  draw_key_labels();
}

void Display::hide_key_labels() {
  labels_shown_ = false;
  // The mark disappears from the line too, but label_row_mark_ keeps it for the next time the
  // labels are shown.
  fill_rows(kSoftKeyRow, kSoftKeyRow, Cell{});
}

void Display::draw_key_labels() {
  int col = 1;
  for (int key = 1; key <= 10; ++key) {
    std::string number = std::to_string(key);
    // Number and label share seven columns: six for the label of key 1, five for key 10. With the
    // blank each key takes eight, so ten keys fill the 80 columns exactly.
    size_t width = 7 - number.size();
    std::string label = labels_[static_cast<size_t>(key - 1)].substr(0, width);
    label.resize(width, ' ');
    for (char c : number)
      store(kSoftKeyRow, col++, Cell{static_cast<uint8_t>(c), kNormalAttribute});
    for (char c : label) store(kSoftKeyRow, col++, Cell{static_cast<uint8_t>(c), kReverseVideo});
    store(kSoftKeyRow, col++, Cell{32, kNormalAttribute});
  }
  // Must come after the loop, whose last blank is written to the same column.
  if (label_row_mark_) store(kSoftKeyRow, kDisplayCols, *label_row_mark_);
}

void Display::set_label_row_mark(std::optional<Cell> mark) {
  if (mark == label_row_mark_) return;
  label_row_mark_ = mark;
  // Redrawing also removes an old mark, since the blank after the tenth label takes its place.
  if (labels_shown_) draw_key_labels();
}

}  // namespace console
