// Where each soft-key label stands on the soft-key line, for a mouse click on it.
#pragma once

namespace console {

// Each of the ten keys takes eight columns of row 25: its number and label, then a blank
// between it and the next (see Display::draw_key_labels).
inline constexpr int kSoftKeyColumns = 8;

// The key (1 to 10) whose number or label stands in column col (from 1), or 0 for the blank
// after a label and for a column off the line.
constexpr int soft_key_at_column(int col) {
  if (col < 1 || col > 10 * kSoftKeyColumns) return 0;
  if (col % kSoftKeyColumns == 0) return 0;
  return (col - 1) / kSoftKeyColumns + 1;
}

}  // namespace console
