// The page exported as UTF-8, ASCII or HTML text, and a UTF-8 text imported as a page.
#include <gtest/gtest.h>

#include <variant>

#include "console/cp437.h"
#include "files/screen_export.h"
#include "files/screen_format.h"
#include "files/screen_import.h"

namespace {

using editor::Grid;
using files::ExportFormat;
using files::ImportError;

// A page from rows of code page 437 bytes; the rest blank.
Grid page(const std::vector<std::string>& rows) {
  Grid grid;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      grid.set(static_cast<int>(r) + 1, static_cast<int>(c) + 1, static_cast<uint8_t>(rows[r][c]));
    }
  }
  return grid;
}

// A double box holding text, a single box with a shade, control glyphs and a row with byte 0
// and characters the HTML page must escape; a blank row in between, trailing blanks after.
Grid boxes_and_glyphs() {
  using namespace std::string_literals;
  return page({
      "\xC9\xCD\xCD\xBB  \xDA\xC4\xC2\xBF   ",
      "\xBA<>\xBA  \xB3\xB1\xC5\xB4",
      "\xC8\xCD\xCD\xBC  \xC0\xC4\xC1\xD9",
      "",
      "\x01\x1B\x7F \x82\xFE\xDB&\0x\0\0"s,
  });
}

TEST(Export, EachFormatOnAPageOfBoxesAndGlyphs) {
  const Grid grid = boxes_and_glyphs();
  EXPECT_EQ(files::export_page(grid, ExportFormat::kUtf8, "t").bytes,
            "╔══╗  ┌─┬┐\n"
            "║<>║  │▒┼┤\n"
            "╚══╝  └─┴┘\n"
            "\n"
            "☺←⌂ é■█& x\n");
  EXPECT_EQ(files::export_page(grid, ExportFormat::kAscii, "t").bytes,
            "+--+  +-++\n"
            "|<>|  |#++\n"
            "+--+  +-++\n"
            "\n"
            "??? ??#& x\n");
  EXPECT_EQ(files::export_page(grid, ExportFormat::kHtml, "a<b>&\"c\"").bytes,
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>a&lt;b&gt;&amp;&quot;c&quot;</title>\n"
            "<style>pre { font-family: monospace; line-height: 1; }</style>\n</head>\n"
            "<body>\n<pre>\n"
            "╔══╗  ┌─┬┐\n"
            "║&lt;&gt;║  │▒┼┤\n"
            "╚══╝  └─┴┘\n"
            "\n"
            "☺←⌂ é■█&amp; x\n"
            "</pre>\n</body>\n</html>\n");
  for (ExportFormat format : {ExportFormat::kUtf8, ExportFormat::kAscii}) {
    EXPECT_EQ(files::export_page(Grid(), format, "t").bytes, "");
  }
}

TEST(Export, AsciiStandsInForEveryLineBlockAndShade) {
  int lines = 0;
  int corners = 0;
  int blocks = 0;
  int unknown = 0;
  for (int b = 0; b < 256; ++b) {
    const char a = files::ascii_for(static_cast<uint8_t>(b));
    if (b >= 32 && b <= 126) {
      EXPECT_EQ(a, static_cast<char>(b));
      continue;
    }
    lines += a == '-' || a == '|';
    corners += a == '+';
    blocks += a == '#';
    unknown += a == '?';
  }
  // Code page 437 has 40 line characters (0xB3 to 0xDA: 4 straight lines, 36 corners and
  // junctions) and 8 shades and blocks (0xB0 to 0xB2, 0xDB to 0xDF); byte 0 is a blank.
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(corners, 36);
  EXPECT_EQ(blocks, 8);
  EXPECT_EQ(unknown, 256 - 95 - 48 - 1);
  EXPECT_EQ(files::ascii_for(0xBA), '|');
  EXPECT_EQ(files::ascii_for(0xCD), '-');
  EXPECT_EQ(files::ascii_for(0), ' ');
}

std::string rows_of(const Grid& grid, int count) {
  std::string text;
  for (int r = 1; r <= count; ++r) text += grid.row_text(r) + "|";
  return text;
}

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

TEST(Import, AUtf8DiagramBecomesItsPage) {
  const auto page = files::import_text("\xEF\xBB\xBF╔═╗ ☺\r\n║x║\n╚═╝\r");
  ASSERT_TRUE(std::holds_alternative<Grid>(page));
  EXPECT_EQ(rows_of(std::get<Grid>(page), 4), padded("\xC9\xCD\xBB \x01") + "|" +
                                                  padded("\xBA"
                                                         "x\xBA") +
                                                  "|" + padded("\xC8\xCD\xBC") + "|" + padded("") +
                                                  "|");
  // What only blanks would lose is no loss: blanks past column 80, blank lines past the 24th.
  std::string full;
  for (int r = 1; r <= 24; ++r) full += std::string(80, '#') + "   \n";
  full += "\n  \n";
  const auto edges = files::import_text(full);
  ASSERT_TRUE(std::holds_alternative<Grid>(edges));
  EXPECT_EQ(std::get<Grid>(edges).row_text(24), std::string(80, '#'));
}

// Lines end as a load ends them, and a tab moves to the next multiple of 8 columns.
TEST(Import, TakesTheLoadsLineEndsAndExpandsTabs) {
  const std::string text = "a\rb\r\nc\n\rd\te\n\tf\t\tg\n" + std::string(79, '-') + "\t  \n";
  const auto page = files::import_text(text);
  ASSERT_TRUE(std::holds_alternative<Grid>(page));
  const Grid& grid = std::get<Grid>(page);
  EXPECT_EQ(rows_of(grid, 7), padded("a") + "|" + padded("b") + "|" + padded("c") + "|" +
                                  padded("") + "|" + padded("d       e") + "|" +
                                  padded("        f               g") + "|" + std::string(79, '-') +
                                  " |");
  // The load reads the same text into the same rows.
  Grid loaded;
  files::decode_screen(text, loaded);
  for (int row : {1, 2, 3, 4}) EXPECT_EQ(loaded.row_text(row), grid.row_text(row)) << row;
}

TEST(Import, ErrorsNameTheLineAndColumn) {
  std::string long_line = std::string(80, '-') + "  x\n";
  std::string lines_25;
  for (int r = 1; r <= 25; ++r) lines_25 += "r\n";
  struct Case {
    std::string text;
    ImportError error;
  };
  const Case cases[] = {
      {"ok\n╔β\n", {2, 2, "character U+03B2 'β' has no code page 437 byte"}},
      {"a\ab\n", {1, 2, "control character U+0007 (BEL)"}},
      {"\x1B[2J", {1, 1, "escape sequence that is not a colour (ESC [ ... m)"}},
      {"ab\x1B[31", {1, 3, "escape sequence that is not a colour (ESC [ ... m)"}},
      {"a\x7F", {1, 2, "control character U+007F (DEL)"}},
      {"\xC2\x85", {1, 1, "control character U+0085"}},
      // An invisible character that turns text around is named, never shown.
      {"ab\xE2\x80\xAE", {1, 3, "character U+202E has no code page 437 byte"}},
      // Columns are the page's: a tab counts for the blanks it stands for.
      {"ab\t\t\xCE\xB2", {1, 17, "character U+03B2 'β' has no code page 437 byte"}},
      {std::string(75, '-') + "\tx", {1, 81, "line longer than 80 columns"}},
      {"abc\xFF\n", {1, 4, "not UTF-8"}},
      {"ab\xE2\x95", {1, 3, "not UTF-8"}},  // cut off in a character
      {"x\n" + long_line, {2, 83, "line longer than 80 columns"}},
      {lines_25, {25, 1, "more than 24 lines"}},
  };
  for (const Case& c : cases) {
    const auto result = files::import_text(c.text);
    ASSERT_TRUE(std::holds_alternative<ImportError>(result)) << c.text;
    EXPECT_EQ(std::get<ImportError>(result), c.error) << c.text;
  }
}

// Export and import undo each other for every byte but 0, which exports as a blank.
TEST(Import, ExportedUtf8ComesBackByteForByte) {
  Grid grid;
  for (int b = 1; b < 256; ++b)
    grid.set(1 + (b - 1) / 80, 1 + (b - 1) % 80, static_cast<uint8_t>(b));
  const auto back = files::import_text(files::export_page(grid, ExportFormat::kUtf8, "").bytes);
  ASSERT_TRUE(std::holds_alternative<Grid>(back));
  EXPECT_EQ(std::get<Grid>(back), grid);
}

}  // namespace
