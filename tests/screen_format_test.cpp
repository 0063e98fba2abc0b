// The screen file format: what a page becomes as bytes, and what bytes become as a page.
#include "files/screen_format.h"

#include <gtest/gtest.h>

namespace {

using editor::Grid;

std::string row_of(std::string text) {
  text.resize(80, ' ');
  return text;
}

TEST(ScreenFormat, EmptyPageIs1968BytesOfBlanksAndCrLf) {
  Grid grid;
  const std::string bytes = files::encode_screen(grid);
  ASSERT_EQ(bytes.size(), 1968u);
  std::string expected;
  for (int r = 0; r < 24; ++r) expected += std::string(80, ' ') + "\r\n";
  EXPECT_EQ(bytes, expected);
}

TEST(ScreenFormat, EveryNonZeroByteSurvivesARoundTrip) {
  Grid grid;
  int value = 1;
  for (int r = 1; r <= 24 && value <= 255; ++r) {
    for (int c = 1; c <= 80 && value <= 255; ++c) grid.set(r, c, static_cast<uint8_t>(value++));
  }
  for (int c = 1; c <= 80; ++c) grid.set(24, c, static_cast<uint8_t>('a' + c % 26));
  // Bytes 10 and 13 stand in row 1: a saved page is read back row by row, not by line ends.
  Grid loaded;
  files::decode_screen(files::encode_screen(grid), loaded);
  EXPECT_EQ(loaded, grid);
}

struct LoadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;  // expected rows from 1; the rest blank
};

TEST(ScreenFormat, LoadFixtures) {
  std::string long_lines;
  for (int r = 0; r < 3; ++r)
    long_lines += std::string(80, char('a' + r)) + std::string(20, '#') + "\r\n";
  std::string thirty;
  for (int r = 1; r <= 30; ++r) thirty += "line " + std::to_string(r) + "\r\n";
  std::vector<std::string> first24;
  for (int r = 1; r <= 24; ++r) first24.push_back("line " + std::to_string(r));
  const LoadCase cases[] = {
      {"three short lines", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
      {"empty file", "", {}},
      {"100-character lines",
       long_lines,
       {std::string(80, 'a'), std::string(80, 'b'), std::string(80, 'c')}},
      {"30 lines", thirty, first24},
      {"LF only", "one\ntwo\n", {"one", "two"}},
      {"no final line end", "one\r\ntwo", {"one", "two"}},
      {"NUL and ESC kept", std::string("a\0b\x1b[2J\r\n", 9), {std::string("a\0b\x1b[2J", 7)}},
      {"CR alone ends a line", "a\rb\r\n", {"a", "b"}},
      {"CR-only line ends", "one\rtwo\rthree", {"one", "two", "three"}},
      {"CR at the end of the file", "one\r", {"one"}},
      {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"LF then CR", "a\n\rb", {"a", "", "b"}},
      {"blank lines", "\r\n\r\nthird\r\n", {"", "", "third"}},
  };
  for (const LoadCase& c : cases) {
    Grid grid;
    for (int r = 1; r <= 24; ++r) {
      for (int col = 1; col <= 80; ++col) grid.set(r, col, 'x');  // old contents
    }
    files::decode_screen(c.bytes, grid);
    for (int r = 1; r <= 24; ++r) {
      const std::string expected = static_cast<size_t>(r) <= c.rows.size()
                                       ? row_of(c.rows[static_cast<size_t>(r - 1)])
                                       : row_of("");
      EXPECT_EQ(grid.row_text(r), expected) << c.name << " row " << r;
    }
    EXPECT_EQ(grid.at(0, 1), ' ') << c.name;  // the border is never filled
    EXPECT_EQ(grid.at(1, 0), ' ') << c.name;
  }
}

}  // namespace
