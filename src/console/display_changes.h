// What changed on the display since the terminal was last brought up to date: the columns each
// row's writes touched, and the page rows that moved as a block.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "console/check.h"

namespace console {

// The page rows from `row` to 24 moved `count` rows down (a row inserted at `row`) or up (the
// row at `row` deleted, the rows below moving up); the rows that came in are blank.
struct RowMove {
  int row = 1;
  int count = 1;
  bool insert = false;
  bool operator==(const RowMove&) const = default;
};

// Kept by the display for its presenter. A row that no write touched since the last present
// holds what the terminal shows, after the moves are made on the terminal too; a touched row
// differs only within its span. The spans move with the rows, so a moved row that no write
// touched needs no look. Row numbers are 1 to 25, columns 1 to 80.
class DisplayChanges {
 public:
  static constexpr int kRows = 25;
  static constexpr int kPageRows = 24;
  static constexpr int kCols = 80;
  // Moves kept between two presents; with more, every page row is taken as touched instead.
  static constexpr int kMaxMoves = 8;

  // True when anything at all was touched or moved.
  bool any() const { return any_; }
  // Bit row - 1 for each touched row.
  uint32_t touched_rows() const { return touched_; }
  // The columns touched on a row, or first 0 when none was.
  int first(int row) const { return first_[index(row)]; }
  int last(int row) const { return last_[index(row)]; }
  std::span<const RowMove> moves() const {
    return {moves_.data(), static_cast<size_t>(moves_kept_)};
  }

  void touch(int row, int first_col, int last_col) {
    uint8_t& first = first_[index(row)];
    uint8_t& last = last_[index(row)];
    if (first == 0 || first_col < first) first = static_cast<uint8_t>(first_col);
    if (last_col > last) last = static_cast<uint8_t>(last_col);
    touched_ |= 1u << (row - 1);
    any_ = true;
  }
  void touch(int row, int col) { touch(row, col, col); }
  void touch_rows(int first_row, int last_row) {
    for (int r = first_row; r <= last_row; ++r) touch(r, 1, kCols);
  }
  // Records a move of page rows and moves the spans with the rows; the rows that came in are
  // touched whole.
  void move(const RowMove& m);
  // Everything is up to date.
  void clear() {
    for (uint32_t rows = touched_; rows != 0; rows &= rows - 1) {
      const auto r = static_cast<size_t>(__builtin_ctz(rows));
      first_[r] = last_[r] = 0;
    }
    touched_ = 0;
    moves_kept_ = 0;
    any_ = false;
  }

 private:
  static size_t index(int row) {
    VISTREL_CHECK(row >= 1 && row <= kRows);
    return static_cast<size_t>(row - 1);
  }

  std::array<uint8_t, kRows> first_{};
  std::array<uint8_t, kRows> last_{};
  uint32_t touched_ = 0;
  std::array<RowMove, kMaxMoves> moves_{};
  int moves_kept_ = 0;
  bool any_ = false;
};

}  // namespace console
