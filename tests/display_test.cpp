// Display memory: the write and scroll rules, clear, direct writes and the soft-key line.
#include "console/display.h"

#include <gtest/gtest.h>

#include "display_dump.h"

namespace {

using console::Display;

// Drives a Display directly and reads back single cells, dumped rows and the cursor. Rows 1 to 24
// are the scrolling page and row 25 is the soft-key line, which scrolling and clearing leave
// alone. Writing to the last column does not move on by itself: the wrap, and on row 24 the
// scroll, waits for the next character.
TEST(DisplayWrite, FillingColumn80WaitsAndNeverScrolls) {
  Display d;
  d.write_text("top");
  d.locate(24, 80);
  d.write_text("X");
  EXPECT_EQ(d.cell(24, 80).ch, 'X');
  EXPECT_EQ(d.cell(1, 1).ch, 't');  // nothing scrolled
  EXPECT_EQ(d.cursor().row, 24);
  d.locate(24, 1);
  d.write_text(std::string(80, '-'));  // a ruler on row 24
  EXPECT_EQ(d.cell(1, 1).ch, 't');
  d.write_text("Y");  // only the next character moves on, and on row 24 that scrolls
  EXPECT_EQ(d.cell(24, 1).ch, 'Y');
  EXPECT_EQ(d.cell(23, 1).ch, '-');
}

TEST(DisplayWrite, LineOnRow24ScrollsRows1To24ButNotTheSoftKeyLine) {
  Display d;
  d.set_key_label(1, "Help");
  d.show_key_labels();
  d.write_text("first");
  d.locate(24, 1);
  d.write_line("last");
  // The line end on row 24 scrolls the page by one, so "first" leaves the top and "last" moves up
  // to row 23.
  EXPECT_EQ(d.cell(1, 1).ch, ' ');
  EXPECT_EQ(d.cell(23, 1).ch, 'l');
  EXPECT_EQ(d.cell(24, 1).ch, ' ');
  EXPECT_EQ(d.cursor().row, 24);
  EXPECT_EQ(d.cursor().col, 1);
  EXPECT_EQ(test_support::dump_row(d, 25).substr(0, 8), "1Help   ");
}

TEST(DisplayWrite, BellIsSoundedNotShown) {
  Display d;
  d.write_text("a\ab");
  EXPECT_EQ(d.bell_count(), 1);
  EXPECT_EQ(test_support::dump_row(d, 1).substr(0, 3), "ab ");
}

TEST(DisplayWrite, TextWrapsAtColumn80ToTheNextRow) {
  Display d;
  d.locate(3, 79);
  d.write_text("abc");
  EXPECT_EQ(d.cell(3, 79).ch, 'a');
  EXPECT_EQ(d.cell(3, 80).ch, 'b');
  EXPECT_EQ(d.cell(4, 1).ch, 'c');
  EXPECT_EQ(d.cursor().col, 2);
}

TEST(DisplayClear, BlanksRows1To24InCurrentBackgroundAndKeepsSoftKeys) {
  Display d;
  d.set_key_label(10, "Exit");
  d.show_key_labels();
  d.write_text("x");
  d.set_colours(14, 1);
  d.clear();
  // Attribute 30 is foreground 14 plus 16 times background 1.
  EXPECT_EQ(d.cell(1, 1), (console::Cell{' ', 30}));
  EXPECT_EQ(d.cell(24, 80).attr, 30);
  EXPECT_EQ(d.cursor().row, 1);
  EXPECT_EQ(d.cursor().col, 1);
  EXPECT_EQ(test_support::dump_row(d, 25).substr(72), "10Exit  ");
}

TEST(SoftKeyLine, TenthLabelShowsOnlyFiveCharacters) {
  Display d;
  d.set_key_label(1, "LongerThanSix");
  d.set_key_label(10, "Abcdefg");
  d.show_key_labels();
  const std::string row = test_support::dump_row(d, 25);
  EXPECT_EQ(row.substr(0, 8), "1Longer ");
  // Every label has eight cells. The tenth spends two on its number and keeps a blank at the end,
  // which leaves five for text, in columns 75 to 79.
  EXPECT_EQ(row.substr(72), "10Abcde ");
  EXPECT_EQ(d.cell(25, 75).attr, console::kReverseVideo);
  EXPECT_EQ(d.cell(25, 80).attr, console::kNormalAttribute);
  d.hide_key_labels();
  EXPECT_EQ(test_support::dump_row(d, 25), std::string(80, ' '));
  d.set_key_label(2, "File");  // hidden: the line stays blank
  EXPECT_EQ(test_support::dump_row(d, 25), std::string(80, ' '));
}

TEST(DirectWrite, BypassesCursorAndColoursAndDropsCellsOutsideTheDisplay) {
  Display d;
  d.locate(5, 5);
  // Cells run on in row order: a and b take columns 79 and 80 of row 25, and c would fall past the
  // last cell, so it is dropped.
  d.direct_write("abc", 25, 79, 30);
  d.direct_write("zz", 0, 80, 30);  // row 0 is off the display
  EXPECT_EQ(d.cell(25, 79), (console::Cell{'a', 30}));
  EXPECT_EQ(d.cell(25, 80), (console::Cell{'b', 30}));
  EXPECT_EQ(d.cell(1, 1), (console::Cell{'z', 30}));  // the second 'z' wraps onto row 1
  EXPECT_EQ(d.cursor().row, 5);
  EXPECT_EQ(d.cursor().col, 5);
  EXPECT_EQ(d.current_attribute(), 7);
}

TEST(Attributes, FromColours) {
  EXPECT_EQ(console::attribute_of(14, 1), 30);
  // A foreground above 15 sets the blink bit: 28 is 16 + 12, which gives 128 + 12 = 140.
  EXPECT_EQ(console::attribute_of(28, 0), 140);
  EXPECT_EQ(console::attribute_of(7, 0), 7);
  EXPECT_EQ(console::attribute_of(8, 0), 8);
}

}  // namespace
