// ANSI art and binary text files: the page and back in every character and attribute, the
// description record's bytes, and hand-written art files read as the escape rules say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ansi_art.h"
#include "files/bin_screen.h"
#include "files/colour_file.h"
#include "files/sauce_record.h"

namespace {

using editor::Grid;
using editor::PageCell;
using files::ArtCuts;
using files::ColourFileKind;

// The page is 24 rows of 80, so this is 1920 cells; a binary text page below is 3840 bytes because
// each cell takes two.
constexpr int kCells = editor::kPageRows * editor::kPageCols;

// Page n of the pages that hold every character in every attribute, cell after cell.
Grid every_cell_page(int n) {
  Grid grid;
  for (int i = 0; i < kCells; ++i) {
    // k numbers the 65536 pairs of character and attribute, with the character in the low byte and
    // the attribute in the high one. Page 1 starts at k = 1920, which is character 0x80 in
    // attribute 0x07. Page 34 starts at 65280 and has only 256 new pairs left; the remainder then
    // takes k back to 0, so the last page is filled too.
    const int k = (n * kCells + i) % 65536;
    // Page positions count from 1: i = 80 lands on row 2, column 1, and i = 1919 on row 24, column
    // 80.
    grid.put(i / editor::kPageCols + 1, i % editor::kPageCols + 1,
             PageCell{static_cast<uint8_t>(k % 256), static_cast<uint8_t>(k / 256)});
  }
  return grid;
}

// A 128-byte record made by hand from the field layout, to check the writer against.
std::string record_by_hand(uint8_t data_type, uint8_t file_type, uint16_t info1, uint16_t info2,
                           uint32_t size, uint8_t comments = 0, uint8_t flags = 0) {
  // The parts must add up to 128 bytes: 7 for id and version, 35 for the title, 40, 8 for the
  // date, 4 for the size, 2 for the types, 8 for the infos, 2 for comment count and flags, 22 for
  // the font. A part of another length would shift the fields after it.
  std::string r = "SAUCE00";
  r += std::string("menu") + std::string(31, ' ');  // title
  r += std::string(40, ' ');                        // author, group
  r += "20240131";
  // The size goes lowest byte first: 3840 is 0x0F00 and becomes 00 0F 00 00.
  for (int i = 0; i < 4; ++i) r += static_cast<char>((size >> (8 * i)) & 0xFF);
  r += static_cast<char>(data_type);
  r += static_cast<char>(file_type);
  r += static_cast<char>(info1 & 0xFF);
  r += static_cast<char>(info1 >> 8);
  r += static_cast<char>(info2 & 0xFF);
  r += static_cast<char>(info2 >> 8);
  r += std::string(4, '\0');  // info3, info4
  // This is only the number of 64-byte comment lines; the COMNT block itself stands before the
  // record, and the caller has to add it.
  r += static_cast<char>(comments);
  r += static_cast<char>(flags);
  // The font name is filled up with zero bytes, where the title is filled up with spaces.
  r += std::string("IBM VGA") + std::string(15, '\0');
  return r;
}

TEST(ColourFiles, EveryCharacterInEveryAttributeComesBack) {
  // 34 pages hold 65280 pairs, so the loop runs a 35th time, with n = 34, for the last 256.
  for (int n = 0; n * kCells < 65536; ++n) {
    const Grid page = every_cell_page(n);
    for (ColourFileKind kind : {ColourFileKind::kAnsi, ColourFileKind::kBin}) {
      const files::ColourFileText file = files::write_colour_file(page, kind, "menu", "20240131");
      Grid back;
      back.put(0, 0, PageCell{'B', 0x4F});  // the border stays as it was
      EXPECT_EQ(files::read_colour_file(file.bytes, kind, back), ArtCuts{});
      EXPECT_EQ(back.cell(0, 0), (PageCell{'B', 0x4F}));
      int blanked = 0;
      for (int r = 1; r <= editor::kPageRows; ++r) {
        for (int c = 1; c <= editor::kPageCols; ++c) {
          PageCell expected = page.cell(r, c);
          // The five control bytes have no place in ANSI art; they are blanks in their colours.
          if (kind == ColourFileKind::kAnsi && files::ansi_control_byte(expected.ch)) {
            expected.ch = ' ';
            ++blanked;
          }
          // An assertion that ends the test at the first wrong cell, because one misread sequence
          // can displace the rest of the page and would report hundreds of cells.
          ASSERT_EQ(back.cell(r, c), expected)
              << "page " << n << " kind " << static_cast<int>(kind) << " at " << r << "," << c;
        }
      }
      // For binary text the count stays 0, so this also checks that the format gives up no
      // character.
      EXPECT_EQ(file.symbols_blanked, blanked);
    }
  }
}

// The page has one coloured cell at its start and one plain cell at its very end, so the art must
// show a colour change, empty rows and a full last row.
TEST(ColourFiles, TheRecordFollowsTheEndOfFileByte) {
  Grid page;
  page.put(1, 1, PageCell{'A', 0x1E});
  page.put(24, 80, PageCell{'Z', 0x07});
  const files::ColourFileText ans =
      files::write_colour_file(page, ColourFileKind::kAnsi, "menu.ans", "20240131");
  const std::string art = files::encode_ansi_art(page).bytes;
  // The size field counts the art alone, without the end-of-file byte or the record.
  EXPECT_EQ(ans.bytes,
            art + '\x1A' + record_by_hand(1, 1, 80, 24, static_cast<uint32_t>(art.size())));
  // The text the art tools write: reset, yellow on blue, back to grey on black, then rows.
  EXPECT_EQ(art.substr(0, 25), "\x1b[0m\x1b[1;33;44mA\r\n\r\n\r\n\r\n\r\n");
  // The reset is written only when the next cell needs it, after the empty rows, not straight
  // after the A. No line end follows column 80 of the last row.
  EXPECT_TRUE(art.ends_with("\r\n\x1b[0m" + std::string(79, ' ') + "Z"));

  const files::ColourFileText bin =
      files::write_colour_file(page, ColourFileKind::kBin, "dir/menu.bin", "20240131");
  ASSERT_EQ(bin.bytes.size(), 3840u + 1 + 128);
  EXPECT_EQ(bin.bytes.substr(0, 4), std::string("A\x1E \x07", 4));
  // For binary text the file type carries half the width, 40 for 80 columns, and both infos are 0.
  EXPECT_EQ(bin.bytes.substr(3840), '\x1A' + record_by_hand(5, 40, 0, 0, 3840));
}

TEST(ColourFiles, RecordsAreFoundOnlyWhenSound) {
  // Two comment lines make a block of 5 + 2 * 64 = 133 bytes, so the record that goes with it must
  // give a count of 2.
  const std::string comment = "COMNT" + std::string(64, 'c') + std::string(64, 'd');
  const std::string good = record_by_hand(1, 1, 80, 24, 3);
  std::string wrong_id = good;
  wrong_id[0] = 'X';
  std::string wrong_version = good;
  wrong_version[6] = '1';
  struct Case {
    const char* name;
    std::string file;
    bool found;
    std::string data;
  };
  // The two comment failures differ. A count of 9 needs 5 + 9 * 64 = 581 bytes where only 4
  // precede the record; a count of 1 needs 69 and finds 133, but they do not begin with COMNT at
  // the right place.
  const Case cases[] = {
      {"plain", "abc\x1A" + good, true, "abc"},
      {"no end-of-file byte", "abc" + good, true, "abc"},
      {"comments", "abc\x1A" + comment + record_by_hand(1, 1, 80, 24, 3, 2), true, "abc"},
      {"comments that do not fit", "abc\x1A" + record_by_hand(1, 1, 80, 24, 3, 9), false, ""},
      {"comments without their block",
       "abc\x1A" + std::string(133, 'x') + record_by_hand(1, 1, 80, 24, 3, 1), false, ""},
      {"wrong id", "abc\x1A" + wrong_id, false, ""},
      {"wrong version", "abc\x1A" + wrong_version, false, ""},
      {"too short", good.substr(1), false, ""},
  };
  for (const Case& c : cases) {
    const files::SauceSplit split = files::split_sauce(c.file);
    EXPECT_EQ(split.record.has_value(), c.found) << c.name;
    // When no record is accepted, the data is the whole file, with the end-of-file byte and the
    // unsound record still in it.
    EXPECT_EQ(split.data, c.found ? c.data : c.file) << c.name;
  }
  // The dereference needs a record to be there; the same bytes were accepted in the first cases
  // above. Its size field says 3 while one byte precedes it, and that does not make it unsound.
  const files::SauceRecord record = *files::split_sauce("x" + good).record;
  EXPECT_EQ(record.title, "menu");
  EXPECT_EQ(record.date, "20240131");
  EXPECT_EQ(record.info1, 80);
  EXPECT_EQ(record.font, "IBM VGA");
}

// A cell a hand-written file should give.
struct CellAt {
  int row;
  int col;
  PageCell cell;
};

// One art file with the page it should give. The binary text test reuses it with an empty file,
// just to hand a name and cells to expect_page.
struct ArtCase {
  const char* name;
  std::string file;
  std::vector<CellAt> cells;  // every other cell is a blank in the default attribute
  // The first member stands for rows cut, the second for columns cut.
  ArtCuts cuts;
};

// Starts from a blank page and lays the listed cells over it, then compares the whole page, so a
// stray character where nothing was listed fails too. The border is not compared.
void expect_page(const Grid& grid, const ArtCase& c) {
  Grid expected;
  for (const CellAt& at : c.cells) expected.put(at.row, at.col, at.cell);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int col = 1; col <= editor::kPageCols; ++col) {
      EXPECT_EQ(grid.cell(r, col), expected.cell(r, col)) << c.name << " at " << r << "," << col;
    }
  }
}

TEST(AnsiArt, HandWrittenFilesGiveTheCellsTheyDescribe) {
  const std::string ice = record_by_hand(1, 1, 80, 24, 9, 0, 0x01);
  const std::string comments = "COMNT" + std::string(64, 'X');
  std::string long_lines;
  // Two rows more than the page holds; r25 and r26 must vanish and set the row cut.
  for (int r = 1; r <= 26; ++r) long_lines += "r" + std::to_string(r) + "\r\n";
  std::vector<CellAt> first_24;
  for (int r = 1; r <= 24; ++r) {
    const std::string text = "r" + std::to_string(r);
    for (size_t i = 0; i < text.size(); ++i) {
      first_24.push_back({r, static_cast<int>(i) + 1, {static_cast<uint8_t>(text[i]), 0x07}});
    }
  }
  // The 81st character, y, wraps to row 2, CR takes the cursor back to column 1 and z replaces it.
  // LF alone then puts w in column 1 of row 3, so LF also returns to the line's start.
  std::vector<CellAt> full_line;
  for (int col = 1; col <= 80; ++col) full_line.push_back({1, col, {'x', 7}});
  full_line.push_back({2, 1, {'z', 7}});  // the y went by the CR
  full_line.push_back({3, 1, {'w', 7}});
  // From column 2 a tab goes to 9, from 10 to 17 and from 17 to 25. The 54 dots then fill columns
  // 26 to 79 and leave the cursor on column 80.
  std::vector<CellAt> tabs = {{1, 1, {'a', 7}}, {1, 9, {'b', 7}}, {1, 25, {'c', 7}}};
  for (int col = 26; col <= 79; ++col) tabs.push_back({1, col, {'.', 7}});
  tabs.push_back({2, 9, {'d', 7}});  // the first tab from column 80 goes to the next row
  // SGR and attribute bytes number the colours differently: 31 is red, which is 4 in an attribute,
  // so bold red is 0x0C. Blink sets the top bit: 5;36;41 gives 0x80 + 0x40 + 3 = 0xC3. Reverse
  // swaps the three-bit colours but leaves the bright bit with the foreground, so 0x1E becomes
  // 0x69.
  const ArtCase cases[] = {
      {"bold is a bright foreground; 0 resets",
       "\x1b[1;31mA\x1b[0mB\x1b[31;1mC\x1b[22mD",
       {{1, 1, {'A', 0x0C}}, {1, 2, {'B', 0x07}}, {1, 3, {'C', 0x0C}}, {1, 4, {'D', 0x04}}},
       {}},
      {"colours by number, defaults by 39 and 49, an empty list resets",
       "\x1b[32;44mA\x1b[39mB\x1b[49mC\x1b[35;46mD\x1b[mE",
       {{1, 1, {'A', 0x12}},
        {1, 2, {'B', 0x17}},
        {1, 3, {'C', 0x07}},
        {1, 4, {'D', 0x35}},
        {1, 5, {'E', 0x07}}},
       {}},
      {"bright colours by number: the background as the top bit",
       "\x1b[94mA\x1b[0;101mB",
       {{1, 1, {'A', 0x09}}, {1, 2, {'B', 0xC7}}},
       {}},
      {"blink, and 25 ends it",
       "\x1b[5;36;41mA\x1b[25mB",
       {{1, 1, {'A', 0xC3}}, {1, 2, {'B', 0x43}}},
       {}},
      {"with the bright background flag the top bit is the same byte",
       "\x1b[5;47;30mA\x1A" + ice,
       {{1, 1, {'A', 0xF0}}},
       {}},
      {"reverse swaps the colours until 27",
       "\x1b[1;33;44;7mA\x1b[27mB",
       {{1, 1, {'A', 0x69}}, {1, 2, {'B', 0x1E}}},
       {}},
      {"cursor moves and the saved place",
       "\x1b[3;5HA\x1b[2CB\x1b[3DC\x1b[2AD\x1b[BE\x1b[sF\x1b[10;1fG\x1b[uH\x1b[HI",
       {{3, 5, {'A', 7}},
        {3, 8, {'B', 7}},
        {3, 6, {'C', 7}},
        {1, 7, {'D', 7}},
        {2, 8, {'E', 7}},
        {10, 1, {'G', 7}},
        {2, 9, {'H', 7}},  // over the F, where the place was saved
        {1, 1, {'I', 7}}},
       {}},
      {"moves stop at the page's edges",
       "\x1b[99CA\x1b[99DB\x1b[99AC\x1b[0;0HD",
       {{1, 80, {'A', 7}}, {2, 1, {'B', 7}}, {1, 2, {'C', 7}}, {1, 1, {'D', 7}}},
       {}},
      {"a full line wraps; CR and LF", std::string(80, 'x') + "y\rz\nw", full_line, {}},
      {"tabs go to the next multiple of 8, one past the edge wraps",
       "a\tb\t\tc" + std::string(54, '.') + "\t\td",
       tabs,
       {}},
      {"rows past 24 are cut and said so", long_lines, first_24, {true, false}},
      {"unknown sequences are passed over whole, controls are glyphs",
       "A\x1b[?25lB\x1b]0;title\aC\x1b(0D\x1b[1 qE\x1b[2K\x1b"
       "7F\x07\x08\x7F",
       {{1, 1, {'A', 7}},
        {1, 2, {'B', 7}},
        {1, 3, {'C', 7}},
        {1, 4, {'D', 7}},
        {1, 5, {'E', 7}},
        {1, 6, {'F', 7}},
        {1, 7, {7, 7}},
        {1, 8, {8, 7}},
        {1, 9, {0x7F, 7}}},
       {}},
      {"a sequence broken off gives its bytes back; one at the end is dropped",
       "\x1b[3\nA\x1b",
       {{2, 1, {'A', 7}}},
       {}},
      {"clear screen blanks the page and goes home", "abc\r\ndef\x1b[2Jg", {{1, 1, {'g', 7}}}, {}},
      {"the end-of-file byte ends the text, comments and record stripped",
       "ok\x1A" + comments + record_by_hand(1, 1, 80, 24, 2, 1),
       {{1, 1, {'o', 7}}, {1, 2, {'k', 7}}},
       {}},
      {"a damaged record is no record, and the end-of-file byte still ends the text",
       "ok\x1A" + record_by_hand(1, 1, 80, 24, 2, 200),
       {{1, 1, {'o', 7}}, {1, 2, {'k', 7}}},
       {}},
  };
  for (const ArtCase& c : cases) {
    Grid grid;
    grid.put(5, 5, PageCell{'#', 0x4F});  // what the page held before is gone
    EXPECT_EQ(files::read_colour_file(c.file, ColourFileKind::kAnsi, grid), c.cuts) << c.name;
    expect_page(grid, c);
  }
  // A damaged record where the text has no end-of-file byte is text like any other.
  std::string damaged = record_by_hand(1, 1, 80, 24, 2);
  // Position 6 is the last digit of the version, which turns 00 into 09.
  damaged[6] = '9';
  Grid grid;
  files::read_colour_file("ok" + damaged, ColourFileKind::kAnsi, grid);
  // The 13 characters are the text's two, the id and version, and the start of the title.
  EXPECT_EQ(grid.row_text(1).substr(0, 13), "okSAUCE09menu");
}

TEST(AnsiArt, AWiderRecordWrapsThereAndCutsAt80) {
  // With a wrap at 100 the b comes to row 2, column 1; with a wrap at 80 it would be at column 21
  // of that row, after the last twenty a's.
  std::string text = std::string(100, 'a') + "b";
  Grid grid;
  const ArtCuts cuts = files::read_colour_file(text + '\x1A' + record_by_hand(1, 1, 100, 2, 101),
                                               ColourFileKind::kAnsi, grid);
  EXPECT_EQ(cuts, (ArtCuts{false, true}));
  EXPECT_EQ(grid.row_text(1), std::string(80, 'a'));
  EXPECT_EQ(grid.at(2, 1), 'b');
  EXPECT_EQ(files::cuts_message(cuts), "Cut to 80 columns");
}

TEST(BinScreen, ShortWideAndRecordlessFiles) {
  std::string wide;  // 100 cells a row, three rows
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 100; ++c) {
      wide += static_cast<char>('a' + r);
      // The attribute is the column counted from 0, so a row wrapped at the wrong width shows up
      // in the attributes even where the letters agree.
      wide += static_cast<char>(c);
    }
  }
  struct Case {
    const char* name;
    std::string file;
    std::vector<CellAt> cells;
    ArtCuts cuts;
  };
  // The first string is split because B is a hex digit and would otherwise join the escape before
  // it. The 25 rows of 0x07 bytes read as character 7 in attribute 7. In the last case the size
  // field of 2 makes 0x1A an attribute, not the end of the data.
  const Case cases[] = {
      {"short, no record: the rest blank, a lone character in the default attribute",
       std::string("A\x1E"
                   "B",
                   3),
       {{1, 1, {'A', 0x1E}}, {1, 2, {'B', 7}}},
       {}},
      {"a wider record is cut to 80",
       wide + '\x1A' + record_by_hand(5, 50, 0, 0, 600),
       {},
       {false, true}},
      {"rows past 24 without a record", std::string(2 * 80 * 25, '\x07'), {}, {true, false}},
      {"a last cell that holds the end-of-file byte, the size field saying so",
       std::string("A\x1A", 2) + record_by_hand(5, 40, 0, 0, 2),
       {{1, 1, {'A', 0x1A}}},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<CellAt> cells = c.cells;
    // The two large cases get their cells here, chosen by the start of their names; renaming such
    // a case without this test leaves its expected page blank.
    if (std::string(c.name).starts_with("a wider")) {
      for (int r = 1; r <= 3; ++r) {
        for (int col = 1; col <= 80; ++col) {
          cells.push_back(
              {r, col, {static_cast<uint8_t>('a' + r - 1), static_cast<uint8_t>(col - 1)}});
        }
      }
    }
    if (std::string(c.name).starts_with("rows past")) {
      for (int r = 1; r <= 24; ++r) {
        for (int col = 1; col <= 80; ++col) cells.push_back({r, col, {7, 7}});
      }
    }
    Grid grid;
    EXPECT_EQ(files::read_colour_file(c.file, ColourFileKind::kBin, grid), c.cuts) << c.name;
    expect_page(grid, ArtCase{c.name, {}, cells, {}});
  }
}

// Only the last extension counts, and it needs its dot. The title drops the directory and the
// extension and shows a control byte as a question mark.
TEST(ColourFiles, KindsByTheNameInAnyCase) {
  EXPECT_EQ(files::colour_file_kind("a.ans"), ColourFileKind::kAnsi);
  EXPECT_EQ(files::colour_file_kind("dir.x/A.AnS"), ColourFileKind::kAnsi);
  EXPECT_EQ(files::colour_file_kind("menu.BIN"), ColourFileKind::kBin);
  EXPECT_EQ(files::colour_file_kind("menu.scr"), ColourFileKind::kNone);
  EXPECT_EQ(files::colour_file_kind("ans"), ColourFileKind::kNone);
  EXPECT_EQ(files::colour_file_kind("menu.ans.txt"), ColourFileKind::kNone);
  EXPECT_EQ(files::sauce_title("some/dir/My\x1b"
                               "Menu.ans"),
            "My?Menu");
}

}  // namespace
