// The screen file format: what a page becomes as bytes, and what bytes become as a page.
#include "files/screen_format.h"

#include <gtest/gtest.h>

#include "files/utf8_screen.h"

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

// UTF-8 or code page 437: which format a file is read in, and the page it gives.
TEST(ScreenFileFormats, DetectionTable) {
  using files::kCp437ScreenFile;
  using files::ScreenFileFormat;
  const ScreenFileFormat utf8_lf = files::kUtf8ScreenFile;
  ScreenFileFormat utf8_crlf = utf8_lf;
  utf8_crlf.text.line_end = os::LineEnd::kCrLf;
  ScreenFileFormat utf8_bom = utf8_lf;
  utf8_bom.text.byte_order_mark = true;
  ScreenFileFormat utf8_cr = utf8_lf;
  utf8_cr.text.line_end = os::LineEnd::kCr;
  const std::string box_cp437 = "\xC9\xCD\xBB\r\n\xBA\x01\xBA\r\n\xC8\xCD\xBC\r\n";
  const std::string box_utf8 = "╔═╗\n║☺║\n╚═╝\n";
  const std::string past_80 = std::string(80, 'x') + "═β\xFF\n╔\n";
  Grid tee_and_line;
  tee_and_line.set(1, 1, 0xC3);
  tee_and_line.set(1, 2, 0xB3);
  tee_and_line.set(2, 1, 'x');
  const std::string saved_as_utf8 = files::encode_screen(tee_and_line);
  struct Case {
    const char* name;
    std::string bytes;
    ScreenFileFormat new_file_format;
    ScreenFileFormat format;
    std::vector<std::string> rows;  // as code page 437 bytes
  };
  const Case cases[] = {
      {"code page 437 box",
       box_cp437,
       kCp437ScreenFile,
       kCp437ScreenFile,
       {"\xC9\xCD\xBB", "\xBA\x01\xBA", "\xC8\xCD\xBC"}},
      {"UTF-8 box",
       box_utf8,
       kCp437ScreenFile,
       utf8_lf,
       {"\xC9\xCD\xBB", "\xBA\x01\xBA", "\xC8\xCD\xBC"}},
      {"UTF-8 box with CR LF",
       "╔═╗\r\n╚═╝\r\n",
       kCp437ScreenFile,
       utf8_crlf,
       {"\xC9\xCD\xBB", "\xC8\xCD\xBC"}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "abc\n",
       kCp437ScreenFile,
       utf8_bom,
       {"abc"}},
      {"ASCII is the new files' format",
       "plain\ntext\n",
       kCp437ScreenFile,
       kCp437ScreenFile,
       {"plain", "text"}},
      {"ASCII with --utf8 keeps its line ends", "plain\r\n", utf8_lf, utf8_crlf, {"plain"}},
      // Read as bytes: the UTF-8 bytes themselves fill the cells.
      {"a character outside code page 437",
       "╔β\n",
       kCp437ScreenFile,
       kCp437ScreenFile,
       {"\xE2\x95\x94\xCE\xB2"}},
      {"invalid UTF-8", "╔\xFF\n", kCp437ScreenFile, kCp437ScreenFile, {"\xE2\x95\x94\xFF"}},
      {"a tab", "╔\t╗\n", utf8_lf, kCp437ScreenFile, {"\xE2\x95\x94\t\xE2\x95\x97"}},
      // What lies past the page's edge is dropped unread.
      {"past column 80", past_80, kCp437ScreenFile, utf8_lf, {std::string(80, 'x'), "\xC9"}},
      // The glyphs of bytes 10 and 13 are characters of their row, never line ends.
      {"glyphs of LF and CR", "a◙b♪\n♪\n", kCp437ScreenFile, utf8_lf, {"a\nb\r", "\r"}},
      // A lone CR ends a line, as it does in a file read as bytes.
      {"a lone CR", "╔\r╗\r", kCp437ScreenFile, utf8_cr, {"\xC9", "\xBB"}},
      {"a CR ending the file", "╔\n╗\r", kCp437ScreenFile, utf8_lf, {"\xC9", "\xBB"}},
      // Two bytes of a code page 437 save that happen to spell a character of code page 437
      // in UTF-8 (├│ is U+00F3) still load as the bytes they were saved as.
      {"a code page 437 save",
       saved_as_utf8,
       kCp437ScreenFile,
       kCp437ScreenFile,
       {"\xC3\xB3", "x"}},
  };
  for (const Case& c : cases) {
    Grid grid;
    EXPECT_EQ(files::read_screen_file(c.bytes, grid, c.new_file_format), c.format) << c.name;
    for (int r = 1; r <= 24; ++r) {
      const size_t i = static_cast<size_t>(r - 1);
      EXPECT_EQ(grid.row_text(r), row_of(i < c.rows.size() ? c.rows[i] : "")) << c.name << r;
    }
  }
}

// What a load reads, a save of the same format writes back byte for byte.
TEST(ScreenFileFormats, ReadThenWrittenKeepsTheBytes) {
  std::string saved_cp437;
  std::string full_utf8;
  for (int r = 0; r < 24; ++r) {
    saved_cp437 += std::string(79, static_cast<char>(0xB0 + r)) + "\x0D\r\n";  // CR in a cell
    std::string row;
    for (int c = 0; c < 80; ++c) row += c % 2 != 0 ? "═" : " ";
    full_utf8 += row + "\r\n";
  }
  const std::string cases[] = {
      saved_cp437,
      "╔══╗\n║ab║ ⌂\n╚══╝\n\n  ☺\n",  // blank rows inside stay, lines keep their own ends
      "\xEF\xBB\xBF"
      "é\r\n",
      "line ends ◙ in ♪\n♪\n",
      full_utf8,  // all 24 rows of 80 characters: written out in full again
  };
  for (const std::string& bytes : cases) {
    Grid grid;
    const files::ScreenFileFormat format =
        files::read_screen_file(bytes, grid, files::kCp437ScreenFile);
    EXPECT_EQ(files::write_screen_file(grid, format), bytes) << bytes;
  }
}

TEST(ScreenFileFormats, Utf8WritesByteZeroAsABlankAndDropsTrailingBlanks) {
  Grid grid;
  grid.set(1, 1, 0);
  grid.set(1, 2, 'a');
  grid.set(1, 3, 0);
  grid.set(3, 5, 0xCD);
  grid.set(3, 6, 0);
  EXPECT_EQ(files::write_screen_file(grid, files::kUtf8ScreenFile), " a\n\n    ═\n");
  EXPECT_EQ(files::write_screen_file(Grid(), files::kUtf8ScreenFile), "");
}

}  // namespace
