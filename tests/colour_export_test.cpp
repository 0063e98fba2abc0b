// The coloured exports: terminal text read back in a terminal emulator, the HTML page's spans,
// and the PNG picture read back pixel by pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <regex>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "files/attribute_sgr.h"
#include "files/bin_screen.h"
#include "files/html_export.h"
#include "files/screen_export.h"
#include "vterm_screen.h"

namespace {

using editor::Grid;
using editor::PageCell;
using files::ExportFormat;

// A design in colour: a blue box with yellow text, a blinking red word, control glyphs in
// bright colours, byte 0 on a background, a plain word between coloured ones, and a row that
// ends in coloured blanks; the last coloured row has a blank row of text after a plain one.
Grid coloured_design() {
  Grid grid;
  const auto put = [&grid](int row, int col, std::string_view text, uint8_t attr) {
    for (size_t i = 0; i < text.size(); ++i) {
      grid.put(row, col + static_cast<int>(i), PageCell{static_cast<uint8_t>(text[i]), attr});
    }
  };
  put(1, 1, "\xC9\xCD\xCD\xCD\xCD\xBB", 0x1F);
  put(2, 1, "\xBA", 0x1F);
  put(2, 2, "Menu", 0x1E);
  put(2, 6, "\xBA", 0x1F);
  put(3, 1, "\xC8\xCD\xCD\xCD\xCD\xBC", 0x1F);
  put(2, 10, "plain", editor::kDefaultAttribute);
  put(2, 16, "ALARM", 0xCC);  // blinking bright red on red
  put(4, 3, std::string("\x01\x1B\x7F\x0A\x0D", 5), 0x0E);
  put(4, 9, std::string(1, '\0'), 0x20);
  put(4, 11, "x", 0x8F);       // blinking bright white on black
  put(6, 70, "      ", 0x40);  // coloured blanks to the row's end
  put(6, 76, "     ", 0x70);
  return grid;
}

// What a terminal shows a cell as: its glyph, the colour indexes (-1 for the terminal's own
// default) and blink.
struct TerminalLook {
  char32_t glyph;
  int fg;
  int bg;
  bool blink;
  bool operator==(const TerminalLook&) const = default;
};

int colour_index(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (!VTERM_COLOR_IS_INDEXED(&c)) return -2;
  return c.indexed.idx;
}

TerminalLook look_of(PageCell cell) {
  const char32_t glyph = cell.ch == 0 ? U' ' : console::cp437_to_unicode(cell.ch);
  if (cell.attr == editor::kDefaultAttribute) return {glyph, -1, -1, false};
  const int bright = (cell.attr & 0x08) != 0 ? 8 : 0;
  return {glyph, files::ansi_colour_of(cell.attr & 7) + bright,
          files::ansi_colour_of((cell.attr >> 4) & 7), (cell.attr & 0x80) != 0};
}

TerminalLook look_of(const test_support::VtScreen& vt, int row, int col) {
  const VTermScreenCell cell = vt.cell(row, col);
  return {vt.ch(row, col), colour_index(cell.fg, true), colour_index(cell.bg, false),
          cell.attrs.blink != 0};
}

TEST(TerminalExport, ATerminalShowsEveryCellInItsColours) {
  const Grid grid = coloured_design();
  const std::string text = files::export_page(grid, ExportFormat::kAnsi, "t").bytes;
  test_support::VtScreen vt(editor::kPageRows, editor::kPageCols);
  // cat's LF reaches the terminal as CR LF through the terminal driver's output processing.
  vt.feed(std::regex_replace(text, std::regex("\n"), "\r\n"));
  vt.feed("?");  // what comes after the export is in the terminal's own rendition
  for (int row = 1; row <= editor::kPageRows; ++row) {
    for (int col = 1; col <= editor::kPageCols; ++col) {
      if (row == 7 && col == 1) continue;
      const TerminalLook want = look_of(grid.cell(row, col));
      const TerminalLook got = look_of(vt, row, col);
      EXPECT_TRUE(got == want) << "row " << row << " col " << col << ": U+" << std::hex
                               << static_cast<uint32_t>(got.glyph) << " fg " << std::dec << got.fg
                               << " bg " << got.bg << " blink " << got.blink;
    }
  }
  EXPECT_TRUE((look_of(vt, 7, 1) == TerminalLook{U'?', -1, -1, false}));
}

TEST(TerminalExport, OnlyColourSequencesAndLineEndsAmongTheGlyphs) {
  const std::string text = files::export_page(coloured_design(), ExportFormat::kAnsi, "t").bytes;
  // Six rows, the sixth for its coloured blanks; each that leaves the default rendition resets
  // it before its line end, and the text holds no control byte but in SGR sequences and LF.
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the text ends with a line end";
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "");
  for (const std::string& line : lines) {
    if (line.find('\x1b') != std::string::npos) {
      EXPECT_TRUE(line.ends_with("\x1b[0m")) << line;
    }
    const std::string glyphs = std::regex_replace(line, std::regex("\x1b\\[[0-9;]*m"), "");
    for (char c : glyphs) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
    EXPECT_EQ(glyphs.find('\x7f'), std::string::npos) << line;
  }
  EXPECT_EQ(lines[1],
            "\x1b[0;97;44m║\x1b[0;93;44mMenu\x1b[0;97;44m║\x1b[0m   plain "
            "\x1b[0;5;91;41mALARM\x1b[0m");
}

TEST(TerminalExport, APageWithoutColourIsItsUtf8Text) {
  Grid grid;
  const std::string row("\xC9\xCD\x01\x00\x7F x  ", 9);
  for (size_t i = 0; i < row.size(); ++i) grid.set(3, static_cast<int>(i) + 1, row[i]);
  const std::string ansi = files::export_page(grid, ExportFormat::kAnsi, "t").bytes;
  EXPECT_EQ(ansi, files::export_page(grid, ExportFormat::kUtf8, "t").bytes);
  EXPECT_EQ(ansi, "\n\n╔═☺ ⌂ x\n");
  EXPECT_EQ(files::export_page(Grid(), ExportFormat::kAnsi, "t").bytes, "");
}

TEST(HtmlExport, EachColouredRunIsOneSpanInTheCgaPalette) {
  Grid grid;
  const auto put = [&grid](int col, char ch, uint8_t attr) {
    grid.put(1, col, PageCell{static_cast<uint8_t>(ch), attr});
  };
  put(1, 'a', 0x07);
  put(2, '<', 0x1E);
  put(3, '&', 0x1E);
  put(4, 'b', 0x07);
  put(5, 'c', 0xC9);
  put(7, ' ', 0x60);  // a coloured blank keeps the row going
  grid.put(3, 1, PageCell{0x01, 0x0F});
  EXPECT_EQ(files::export_page(grid, ExportFormat::kHtml, "t").bytes,
            "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>t</title>\n"
            "<style>pre { font-family: monospace; line-height: 1; }\n"
            ".blink { animation: blink 1s step-end infinite; }\n"
            "@keyframes blink { 50% { color: transparent; } }\n"
            "@media (prefers-reduced-motion: reduce) { .blink { animation: none; } }</style>\n"
            "</head>\n<body>\n<pre>\n"
            "a<span style=\"color:#FFFF55;background-color:#0000AA\">&lt;&amp;</span>b"
            "<span class=\"blink\" style=\"color:#5555FF;background-color:#AA0000\">c</span> "
            "<span style=\"color:#000000;background-color:#AA5500\"> </span>\n"
            "\n"
            "<span style=\"color:#FFFFFF;background-color:#000000\">☺</span>\n"
            "</pre>\n</body>\n</html>\n");
}

TEST(HtmlExport, TheTitleCarriesNoControlCharacters) {
  // A file name holding an escape sequence, a byte that is no UTF-8 and a turn of direction.
  const std::string page =
      files::export_page(Grid(), ExportFormat::kHtml, "a\x1b[2Jb\xFF<c>\xE2\x80\xAE.scr").bytes;
  EXPECT_NE(page.find("<title>a\\x1B[2Jb\\xFF&lt;c&gt;\\u202E.scr</title>"), std::string::npos)
      << page;
  for (char c : page) {
    if (c != '\n') {
      EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    }
  }
}

TEST(HtmlExport, TheCgaPalette) {
  const uint32_t want[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                             0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                             0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(files::cga_colour(c), want[c]) << c;
}

// A PNG read back as RGB pixels, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

Picture decoded(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    picture.rgb.clear();
    return picture;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

// How many pixels of the cell at (row, col) have each of the colours.
int pixels_in(const Picture& picture, int cell_width, int row, int col, uint32_t colour,
              int columns_from = 0) {
  int count = 0;
  for (int y = 0; y < files::kCellHeight; ++y) {
    for (int x = columns_from; x < cell_width; ++x) {
      count += picture.at((col - 1) * cell_width + x, (row - 1) * files::kCellHeight + y) == colour;
    }
  }
  return count;
}

TEST(PictureExport, ThePageInThePcFontAndTheCgaPalette) {
  if (!files::png_export_built()) GTEST_SKIP() << "built without PNG export";
  Grid grid;
  grid.put(1, 1, PageCell{0xDB, 0x1E});    // a full block: yellow all over
  grid.put(1, 2, PageCell{'A', 0x4F});     // a letter: bright white on red
  grid.put(12, 40, PageCell{' ', 0x9C});   // blink: the background stays blue, not bright
  grid.put(24, 80, PageCell{0xC4, 0x2A});  // a line: bright green on green, to the page's end
  for (int width : {files::kNarrowCellWidth, files::kWideCellWidth}) {
    const files::ExportedPage page = files::export_page(grid, ExportFormat::kPng, "t", width);
    ASSERT_EQ(page.error, "");
    ASSERT_TRUE(page.bytes.starts_with("\x89PNG\r\n\x1a\n"));
    const Picture picture = decoded(page.bytes);
    ASSERT_EQ(picture.width, 80 * width);
    ASSERT_EQ(picture.height, 24 * files::kCellHeight);
    const int cell = width * files::kCellHeight;
    EXPECT_EQ(pixels_in(picture, width, 1, 1, 0xFFFF55), cell) << width;
    const int letter = pixels_in(picture, width, 1, 2, 0xFFFFFF);
    EXPECT_GT(letter, 10) << width;
    EXPECT_EQ(letter + pixels_in(picture, width, 1, 2, 0xAA0000), cell) << width;
    EXPECT_EQ(pixels_in(picture, width, 12, 40, 0x0000AA), cell) << width;
    EXPECT_EQ(pixels_in(picture, width, 5, 5, 0x000000), cell) << width;
    const int line = pixels_in(picture, width, 24, 80, 0x55FF55);
    EXPECT_EQ(line + pixels_in(picture, width, 24, 80, 0x00AA00), cell) << width;
    EXPECT_GT(line, 0) << width;
    if (width == files::kWideCellWidth) {
      // The ninth column repeats the eighth for the block and the line, and is blank beside
      // the letter.
      EXPECT_EQ(pixels_in(picture, width, 1, 1, 0xFFFF55, 8), files::kCellHeight);
      EXPECT_GT(pixels_in(picture, width, 24, 80, 0x55FF55, 8), 0);
      EXPECT_EQ(pixels_in(picture, width, 1, 2, 0xAA0000, 8), files::kCellHeight);
    }
  }
}

TEST(PictureExport, TheCellsAsPcScreenMemory) {
  Grid grid;
  grid.put(1, 1, PageCell{0x00, 0x9C});
  grid.put(24, 80, PageCell{0xFF, 0x70});
  const std::string cells = files::encode_bin_screen(grid);
  ASSERT_EQ(cells.size(), 3840u);
  EXPECT_EQ(cells.substr(0, 4), std::string("\x00\x9C\x20\x07", 4));
  EXPECT_EQ(cells.substr(3838), "\xFF\x70");
  EXPECT_EQ(cells.substr(160, 2), " \x07");
}

TEST(PictureExport, ACellIsEightOrNinePixelsWide) {
  if (!files::png_export_built()) GTEST_SKIP() << "built without PNG export";
  const files::ExportedPage page = files::export_page(Grid(), ExportFormat::kPng, "t", 10);
  EXPECT_EQ(page.bytes, "");
  EXPECT_EQ(page.error, "a cell is 8 or 9 pixels wide, not 10");
}

}  // namespace
