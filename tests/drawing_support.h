// Small helpers shared by scenario tests that move the cursor and compare rows.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// Moves the cursor from (1,1) to (row, col) with Down and Right keys.
inline std::string go_to(int row, int col) {
  std::string keys;
  for (int r = 1; r < row; ++r) keys += "<Down>";
  for (int c = 1; c < col; ++c) keys += "<Right>";
  return keys;
}

// Moves the cursor by whole rows and columns down and to the right.
inline std::string move_by(int rows, int cols) {
  return go_to(rows + 1, cols + 1);
}

// A key name repeated n times.
inline std::string times(int n, std::string_view key) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// A display row as a test writes it, in glyphs, padded with blanks to 80 cells.
inline std::string screen_line(std::string_view glyphs) {
  int cells = 0;
  for (unsigned char c : glyphs) cells += (c & 0xC0) != 0x80;
  return std::string(glyphs) + std::string(static_cast<size_t>(80 - cells), ' ');
}

}  // namespace test_support
