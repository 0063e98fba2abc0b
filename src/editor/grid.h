// The screen grid that holds the design, the editor's own state, and the display operations
// every command uses: Place, Redraw (and the Redraw key's repaint), Toggle ruler, Clear grids.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/check.h"

namespace editor {

class App;

inline constexpr int kGridRows = 26;  // rows 0 and 25 are a blank border
inline constexpr int kGridCols = 82;  // columns 0 and 81 are a blank border
inline constexpr int kPageRows = 24;
inline constexpr int kPageCols = 80;
inline constexpr uint8_t kBlank = 32;

inline constexpr std::string_view kRulerText =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";

// 26 x 82 one-byte CP437 cells; the page is rows 1 to 24, columns 1 to 80.
class Grid {
 public:
  static constexpr int kCells = kGridRows * kGridCols;

  Grid() { clear(); }
  // A copy counts as written whole, so what it is compared with is compared everywhere.
  Grid(const Grid& other) : cells_(other.cells_) {}
  Grid& operator=(const Grid& other) {
    cells_ = other.cells_;
    touch_all();
    return *this;
  }
  uint8_t at(int row, int col) const { return cells_[index(row, col)]; }
  void set(int row, int col, uint8_t ch) {
    const size_t i = index(row, col);
    cells_[i] = ch;
    touch(static_cast<int>(i));
  }
  void clear() {
    cells_.fill(kBlank);
    touch_all();
  }
  // Columns 1 to 80 of a page row as bytes.
  std::string row_text(int row) const {
    std::string text;
    for (int c = 1; c <= kPageCols; ++c) text += static_cast<char>(at(row, c));
    return text;
  }
  bool operator==(const Grid& other) const { return cells_ == other.cells_; }
  // All cells in row order: the cell (row, col) at row * kGridCols + col.
  const std::array<uint8_t, kCells>& cells() const { return cells_; }
  // The cells first to last (indexes into cells()) as other has them.
  void copy_cells(const Grid& other, int first, int last) {
    VISTREL_CHECK(first >= 0 && first <= last && last < kCells);
    std::copy(other.cells_.begin() + first, other.cells_.begin() + last + 1,
              cells_.begin() + first);
    touch(first);
    touch(last);
  }

  // The first and last cell index written since untouch(); last < first when none was. The
  // undo history looks only there for what a command changed. The mark is bookkeeping for that
  // reader, not part of the grid's contents, so a reader that only reads the grid clears it;
  // untouches() counts the clearings, so a reader can tell that another one cleared it since.
  int touched_first() const { return touched_first_; }
  int touched_last() const { return touched_last_; }
  void untouch() const {
    touched_first_ = 0;
    touched_last_ = -1;
    ++untouches_;
  }
  uint32_t untouches() const { return untouches_; }

 private:
  static size_t index(int row, int col) {
    VISTREL_CHECK(row >= 0 && row < kGridRows && col >= 0 && col < kGridCols);
    return static_cast<size_t>(row * kGridCols + col);
  }
  void touch(int i) {
    if (touched_last_ < touched_first_) {
      touched_first_ = touched_last_ = i;
    } else if (i < touched_first_) {
      touched_first_ = i;
    } else if (i > touched_last_) {
      touched_last_ = i;
    }
  }
  void touch_all() {
    touched_first_ = 0;
    touched_last_ = kCells - 1;
  }

  std::array<uint8_t, kCells> cells_{};
  mutable int touched_first_ = 0;
  mutable int touched_last_ = kCells - 1;
  mutable uint32_t untouches_ = 0;
};

inline constexpr std::string_view kTextModeLabel = "GRPH";
inline constexpr std::string_view kGraphicsModeLabel = "TEXT";

struct EditorState {
  Grid screen;
  Grid scratch;
  int16_t cursor_row = 1;
  int16_t cursor_col = 1;
  std::string pending_key;  // "", one character, or 0 and an extended code
  int ruler_flag = 0;
  std::string ruler_text;
  std::string f8_label = std::string(kTextModeLabel);
  std::vector<std::string> words;  // the command line's words; word 0 names a file to load
  bool restore_keys_mark = false;
  bool leave_mode_mark = false;
  bool exit_after_save = false;

  bool graphics_mode() const { return f8_label == kGraphicsModeLabel; }
};

// Writes the pending key at the cursor cell, stores it in the grid and empties it; with an
// empty pending key it only brings the visible cursor to the cursor cell.
void place(App& app);
// Rebuilds the display's page from the grid and shows the block cursor at the cursor cell.
void redraw(App& app);
// The user's Redraw key: redraw, and the terminal sends every cell again, so a screen that
// another program wrote over is whole again.
void repaint(App& app);
// Shows the ruler on the cursor row, or takes it off with a redraw.
void toggle_ruler(App& app);
// Blanks every cell of both grids, border included.
void clear_grids(App& app);

}  // namespace editor
