// What the block scenario tests share: a page of letters to carry blocks over, and the labels.
#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace test_support {

inline const std::string kBlockLabels =
    "1Help   2Copy   3Move   4Erase  5Fill   6Clip   7       8       9       10Main  ";
inline const std::string kCarryLabels =
    "1Help   2       3       4       5       6       7       8       9       10Main  ";

inline const char* const kLetters = "letters.txt";

// Plays the script on a page loaded at start-up in which every cell holds its row's letter (a
// on row 1 ... x on row 24); the cursor starts at (1,1). The session is made with kLetters.
inline void run_on_lettered_page(Session& s, const std::string& script) {
  std::ofstream file(static_cast<os::SystemServices&>(s.app().services()).path_of(kLetters),
                     std::ios::binary);
  for (int r = 0; r < 24; ++r) file << std::string(80, static_cast<char>('a' + r)) << "\r\n";
  file.close();
  s.run(script);
}

// The lettered page's row r, with text written over it from column col.
inline std::string letters_with(int r, int col, const std::string& text) {
  std::string row(80, static_cast<char>('a' + r - 1));
  return row.replace(static_cast<size_t>(col - 1), text.size(), text).substr(0, 80);
}

// Row r of the lettered page after a case: the case's text where it names the row, else the
// row's own letters.
inline std::string expected_lettered_row(int r,
                                         const std::vector<std::pair<int, std::string>>& rows) {
  std::string expected(80, static_cast<char>('a' + r - 1));
  for (const auto& [row, text] : rows) {
    if (row == r) expected = text;
  }
  return expected;
}

}  // namespace test_support
