// Keeping the touched spans in step with page rows that move.
#include "console/display_changes.h"

namespace console {

void DisplayChanges::move(const RowMove& m) {
  VISTREL_CHECK(m.row >= 1 && m.row <= kPageRows && m.count >= 1);
  const int count = std::min(m.count, kPageRows - m.row + 1);
  if (m.insert) {
    for (int r = kPageRows; r >= m.row + count; --r) {
      first_[index(r)] = first_[index(r - count)];
      last_[index(r)] = last_[index(r - count)];
    }
    for (int r = m.row; r < m.row + count; ++r) first_[index(r)] = last_[index(r)] = 0;
    touch_rows(m.row, m.row + count - 1);
  } else {
    for (int r = m.row; r <= kPageRows - count; ++r) {
      first_[index(r)] = first_[index(r + count)];
      last_[index(r)] = last_[index(r + count)];
    }
    for (int r = kPageRows - count + 1; r <= kPageRows; ++r) first_[index(r)] = last_[index(r)] = 0;
    touch_rows(kPageRows - count + 1, kPageRows);
  }
  touched_ = 0;
  for (int r = 1; r <= kRows; ++r) {
    if (first_[index(r)] != 0) touched_ |= 1u << (r - 1);
  }
  any_ = true;

  // The same move again at the same row is one longer move.
  if (moves_kept_ > 0) {
    RowMove& previous = moves_[static_cast<size_t>(moves_kept_ - 1)];
    if (previous.row == m.row && previous.insert == m.insert) {
      previous.count = std::min(previous.count + count, kPageRows - m.row + 1);
      return;
    }
  }
  if (moves_kept_ == kMaxMoves) {
    // Too many to replay: the terminal gets every page row compared as it stands.
    moves_kept_ = 0;
    touch_rows(1, kPageRows);
    return;
  }
  moves_[static_cast<size_t>(moves_kept_++)] = RowMove{m.row, count, m.insert};
}

}  // namespace console
