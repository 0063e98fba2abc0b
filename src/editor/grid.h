// The screen grid that holds the design, the editor's own state, and the display operations
// every command uses: Place, Redraw (and the Redraw key's repaint), Toggle ruler, Clear grids.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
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

// The attribute of a cell nothing coloured: grey on black, shown in the terminal's own colours.
inline constexpr uint8_t kDefaultAttribute = 0x07;

// One page cell: a code page 437 character and its PC attribute byte (foreground 0-15 in the
// low nibble, background 0-7 above it, blink in the top bit).
struct PageCell {
  uint8_t ch = kBlank;
  uint8_t attr = kDefaultAttribute;
  bool operator==(const PageCell&) const = default;
};

// 26 x 82 cells of a character and an attribute each; the page is rows 1 to 24, columns 1 to
// 80. The cells are kept as bytes, each cell's character followed by its attribute, so that
// what changes and what is compared (the undo history's work) is one run of bytes for a row.
class Grid {
 public:
  static constexpr int kCells = kGridRows * kGridCols;
  static constexpr int kBytes = 2 * kCells;

  Grid() { clear(); }
  // A copy counts as written whole, so what it is compared with is compared everywhere.
  Grid(const Grid& other) : bytes_(other.bytes_) {}
  Grid& operator=(const Grid& other) {
    bytes_ = other.bytes_;
    touch_all();
    return *this;
  }
  // The character of a cell.
  uint8_t at(int row, int col) const { return bytes_[index(row, col)]; }
  uint8_t attr(int row, int col) const { return bytes_[index(row, col) + 1]; }
  PageCell cell(int row, int col) const {
    const size_t i = index(row, col);
    return PageCell{bytes_[i], bytes_[i + 1]};
  }
  // A character with the default attribute: what erasing and loading a plain text write.
  void set(int row, int col, uint8_t ch) { put(row, col, PageCell{ch, kDefaultAttribute}); }
  void put(int row, int col, PageCell cell) {
    const size_t i = index(row, col);
    bytes_[i] = cell.ch;
    bytes_[i + 1] = cell.attr;
    touch(static_cast<int>(i));
    touch(static_cast<int>(i + 1));
  }
  void set_attr(int row, int col, uint8_t attr) {
    const size_t i = index(row, col) + 1;
    bytes_[i] = attr;
    touch(static_cast<int>(i));
  }
  void clear() {
    // One blank cell, then the blanks so far copied after themselves until the grid is full.
    bytes_[0] = kBlank;
    bytes_[1] = kDefaultAttribute;
    for (size_t done = 2; done < bytes_.size(); done *= 2) {
      std::memcpy(&bytes_[done], bytes_.data(), std::min(done, bytes_.size() - done));
    }
    touch_all();
  }
  // Columns 1 to 80 of a page row as bytes.
  std::string row_text(int row) const {
    std::string text;
    for (int c = 1; c <= kPageCols; ++c) text += static_cast<char>(at(row, c));
    return text;
  }
  // Whether any page cell has an attribute other than the default.
  bool has_colour() const {
    for (int r = 1; r <= kPageRows; ++r) {
      for (int c = 1; c <= kPageCols; ++c) {
        if (attr(r, c) != kDefaultAttribute) return true;
      }
    }
    return false;
  }
  bool operator==(const Grid& other) const { return bytes_ == other.bytes_; }
  // All cells in row order as bytes: the cell (row, col) is the character at byte
  // 2 * (row * kGridCols + col) and the attribute in the byte after it.
  const std::array<uint8_t, kBytes>& bytes() const { return bytes_; }
  static int cell_of_byte(int byte) { return byte / 2; }
  void set_byte(int byte, uint8_t value) {
    VISTREL_CHECK(byte >= 0 && byte < kBytes);
    bytes_[static_cast<size_t>(byte)] = value;
    touch(byte);
  }
  // The bytes first to last (indexes into bytes()) as other has them.
  void copy_bytes(const Grid& other, int first, int last) {
    VISTREL_CHECK(first >= 0 && first <= last && last < kBytes);
    std::copy(other.bytes_.begin() + first, other.bytes_.begin() + last + 1,
              bytes_.begin() + first);
    touch(first);
    touch(last);
  }

  // The bytes from first on (indexes into bytes()) exchanged with other's.
  void swap_bytes(int first, std::span<uint8_t> other) {
    VISTREL_CHECK(first >= 0 && !other.empty() && first + static_cast<int>(other.size()) <= kBytes);
    std::array<uint8_t, kBytes> held;
    std::memcpy(held.data(), other.data(), other.size());
    std::memcpy(other.data(), &bytes_[static_cast<size_t>(first)], other.size());
    std::memcpy(&bytes_[static_cast<size_t>(first)], held.data(), other.size());
    touch(first);
    touch(first + static_cast<int>(other.size()) - 1);
  }
  // Columns 1 to 80 of a page row as character and attribute byte pairs.
  std::span<const uint8_t> row_pairs(int row) const {
    return {&bytes_[index(row, 1)], static_cast<size_t>(2 * kPageCols)};
  }
  // Columns 1 to 80 of row from written into row to, as cell by cell puts would.
  void copy_row(int to, int from) {
    const size_t at = index(to, 1);
    std::memmove(&bytes_[at], &bytes_[index(from, 1)], 2 * kPageCols);
    touch(static_cast<int>(at));
    touch(static_cast<int>(at + 2 * kPageCols - 1));
  }
  // Columns 1 to 80 of a page row blank in the default attribute.
  void blank_row(int row) {
    const size_t at = index(row, 1);
    for (size_t i = at; i < at + 2 * kPageCols; i += 2) {
      bytes_[i] = kBlank;
      bytes_[i + 1] = kDefaultAttribute;
    }
    touch(static_cast<int>(at));
    touch(static_cast<int>(at + 2 * kPageCols - 1));
  }

  // Page rows row to 24 turned one row down (row 24 coming in at row) or up (row coming in at
  // 24), columns 1 to 80: the rows a page row insert or delete moves, with nothing lost.
  void rotate_rows(int row, bool down) {
    std::array<uint8_t, 2 * kPageCols> kept;
    const int from = down ? kPageRows : row;
    std::memcpy(kept.data(), &bytes_[index(from, 1)], kept.size());
    if (down) {
      for (int r = kPageRows; r > row; --r) copy_row(r, r - 1);
    } else {
      for (int r = row; r < kPageRows; ++r) copy_row(r, r + 1);
    }
    const size_t at = index(down ? row : kPageRows, 1);
    std::memcpy(&bytes_[at], kept.data(), kept.size());
    touch(static_cast<int>(at));
    touch(static_cast<int>(at + kept.size() - 1));
  }
  // Whether turning rows row to 24 would change nothing: they are all the same.
  bool rows_alike(int row) const {
    for (int r = row; r < kPageRows; ++r) {
      if (std::memcmp(&bytes_[index(r, 1)], &bytes_[index(r + 1, 1)], 2 * kPageCols) != 0) {
        return false;
      }
    }
    return true;
  }

  // The first and last byte index written since untouch(); last < first when none was. The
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
    return static_cast<size_t>(row * kGridCols + col) * 2;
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
    touched_last_ = kBytes - 1;
  }

  std::array<uint8_t, kBytes> bytes_{};
  mutable int touched_first_ = 0;
  mutable int touched_last_ = kBytes - 1;
  mutable uint32_t untouches_ = 0;
};

inline constexpr std::string_view kTextModeLabel = "GRPH";
inline constexpr std::string_view kGraphicsModeLabel = "TEXT";

struct EditorState {
  Grid screen;
  Grid scratch;
  int16_t cursor_row = 1;
  int16_t cursor_col = 1;
  std::string pending_key;          // "", one character, or 0 and an extended code
  uint8_t pen = kDefaultAttribute;  // the attribute every placed character is written with
  int ruler_flag = 0;
  std::string ruler_text;
  std::string f8_label = std::string(kTextModeLabel);
  std::vector<std::string> words;  // the command line's words; word 0 names a file to load
  bool restore_keys_mark = false;
  bool leave_mode_mark = false;
  bool exit_after_save = false;
  // Set while the main loop's own pass runs (its poll point and its key read).
  bool in_main_pass = false;
  // F9 asked at that poll point: the main loop returns and the program initialises, as the
  // restart point would, without unwinding the pass.
  bool initialise_asked = false;

  bool graphics_mode() const { return f8_label == kGraphicsModeLabel; }
};

// Writes the pending key at the cursor cell in the pen's attribute, stores it in the grid and
// empties it; with an empty pending key it only brings the visible cursor to the cursor cell.
void place(App& app);
// The same in attr (the erase keys blank a cell in the default attribute).
void place(App& app, uint8_t attr);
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
