// Pop-up windows, the video primitives under them and the text line writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/display.h"
#include "window/explode.h"
#include "window/pop_up_window.h"
#include "window/text_line.h"
#include "window/video.h"

namespace {

using console::Display;
using window::WindowSettings;

// None of the windows below draws a lower-case x, so an x still in a cell means no character was
// written there. An attribute can still change under it, as the -1 and -2 shadows show.
constexpr uint8_t kMarker = 'x';

// A display whose every cell holds a marker in grey on black, so that a cell a window must not
// touch can be told from one it blanked.
Display marked_display() {
  Display display;
  // One string of 2,000 characters fills all 25 rows only because the writer wraps at column 80,
  // so each test that starts from this display also leans on that wrapping.
  window::direct_text_write(display, std::string(25 * 80, static_cast<char>(kMarker)), 1, 1, 7, 0,
                            1);
  return display;
}

// Both ends are included and columns count from 1. The result holds raw display bytes, not UTF-8,
// so frame characters compare equal to what repeated() builds; attributes have to be checked
// separately.
std::string row_bytes(const Display& display, int row, int from, int to) {
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(display.cell(row, c).ch);
  return text;
}

// The character comes as an int so that codes above 127, such as 196, can be passed as plain
// numbers. The count must not be negative, since the cast would turn it into a huge size.
std::string repeated(int count, int ch) {
  return std::string(static_cast<size_t>(count), static_cast<char>(ch));
}

// Yellow on blue, as every window of the program is drawn.
WindowSettings yellow_on_blue(int16_t top, int16_t left, int16_t bottom, int16_t right,
                              int16_t frame) {
  // The four corners describe the interior; a frame lies one cell outside them. Colours 14 on 1
  // give 14 + 1 * 16 = 30, the attribute expected all through the tables below.
  WindowSettings s;
  s.top_row = top;
  s.left_col = left;
  s.bottom_row = bottom;
  s.right_col = right;
  s.frame_type = frame;
  s.foreground = 14;
  s.background = 1;
  // With -1 the title takes the window's own attribute: the 43-column case expects 30 on its
  // letters, while a title colour of 15 gives 31.
  s.title_colour = -1;
  s.fast = 1;
  return s;
}

TEST(Video, AttributeFromColours) {
  struct Case {
    int16_t foreground, background, attribute;
  };
  // The background counts sixteenfold, and a foreground of 16 or more loses 16 and adds 128
  // instead: 28 on 0 is 12 + 128 = 140, and 15 on 7 is 15 + 112 = 127.
  for (const Case& c : {Case{14, 1, 30}, Case{28, 0, 140}, Case{7, 0, 7}, Case{8, 0, 8},
                        Case{15, 7, 127}, Case{16, 0, 128}}) {
    EXPECT_EQ(window::attribute_from_colours(c.foreground, c.background), c.attribute)
        << c.foreground << " on " << c.background;
  }
}

TEST(Video, DirectTextWriteWrapsAtColumn80AndLeavesCursorAndColours) {
  Display display = marked_display();
  // The cursor and the current colour get values that differ from the position and attribute of
  // the write, so a writer that went through them would be noticed at the end.
  display.locate(10, 10, true, 0, 7);
  display.set_colours(12, 0);
  // From column 78 three letters fit on row 3, and D and E go on in columns 1 and 2 of row 4.
  window::direct_text_write(display, "ABCDE", 3, 78, 30, 0, 1);
  EXPECT_EQ(row_bytes(display, 3, 77, 80), "xABC");
  EXPECT_EQ(row_bytes(display, 4, 1, 3), "DEx");
  for (int c : {78, 79, 80}) EXPECT_EQ(display.cell(3, c).attr, 30);
  EXPECT_EQ(display.cell(4, 2).attr, 30);
  EXPECT_EQ(display.cell(4, 3).attr, 7);
  EXPECT_EQ(display.cursor(), (console::Cursor{10, 10, true, 0, 7}));
  EXPECT_EQ(display.current_attribute(), 12);
}

TEST(Video, DirectTextWriteDropsWhatLiesBeyondDisplayMemoryOrOnAnotherPage) {
  Display display = marked_display();
  // Only two cells are left from column 79 of the last row, so C and D have nowhere to go.
  window::direct_text_write(display, "ABCD", 25, 79, 30, 0, 1);
  EXPECT_EQ(row_bytes(display, 25, 78, 80), "xAB");
  EXPECT_EQ(row_bytes(display, 1, 1, 2), "xx");  // nothing wrapped round to the top
  window::direct_text_write(display, "ZZ", 1, 1, 30, 1, 1);
  EXPECT_EQ(row_bytes(display, 1, 1, 2), "xx");
}

TEST(Video, RectangleAttributeFillKeepsCharacters) {
  Display display = marked_display();
  // Rows 3 to 4 and columns 5 to 7 are filled. The loops look one cell further on every side, so a
  // fill that is one row or column too large fails as well.
  window::rectangle_attribute_fill(display, 3, 5, 4, 7, 0x4F, 0, 1);
  for (int r = 2; r <= 5; ++r) {
    for (int c = 4; c <= 8; ++c) {
      const bool inside = r >= 3 && r <= 4 && c >= 5 && c <= 7;
      EXPECT_EQ(display.cell(r, c).attr, inside ? 0x4F : 7) << r << "," << c;
      EXPECT_EQ(display.cell(r, c).ch, kMarker);
    }
  }
}

// One expected display cell after a window.
struct Expect {
  // Positions count from 1. The marker with attribute 7 stands for a cell the window must leave
  // alone.
  int row, col;
  uint8_t ch;
  uint8_t attr;
};

struct WindowCase {
  const char* name;
  WindowSettings settings;
  // Samples only, chosen at edges and corners; cells not listed are not checked.
  std::vector<Expect> cells;
};

WindowSettings with_title(WindowSettings s, std::string title, int16_t colour) {
  s.title = std::move(title);
  s.title_colour = colour;
  return s;
}

// The cases below show the values: 0 draws no shadow, -1 keeps the characters and sets attribute
// 0, -2 does the same with attribute 8, and 0x70 writes character 176 in attribute 0x70.
WindowSettings with_shadow(WindowSettings s, int16_t shadow) {
  s.shadow = shadow;
  return s;
}

// The first and last characters occur once each as '0' at the start and 'j' at the end, which lets
// the cases pin down both ends of the title.
const std::string kForty = "0123456789ABCDEFGHIJ0123456789abcdefghij";

std::vector<WindowCase> window_cases() {
  const uint8_t x = kMarker;
  // An interior of rows 5 to 7 and columns 10 to 20 has its frame on rows 4 and 8 and columns 9
  // and 21. The shadow is the framed area moved two columns left and one row down: a frame over
  // rows 4 to 11 and columns 19 to 41 shows it in columns 17 and 18 from row 5, and on row 12 up
  // to column 39. A title with its brackets must be narrower than the interior: 42 characters fit
  // in 43 columns, but in 42 the whole title is left out, not cut.
  std::vector<WindowCase> cases = {
      {"blank panel",
       yellow_on_blue(5, 10, 7, 20, 0),
       {{4, 9, 32, 30},
        {4, 15, 32, 30},
        {5, 9, 32, 30},
        {6, 15, 32, 30},
        {8, 21, 32, 30},
        {4, 8, x, 7},
        {9, 9, x, 7},
        {5, 22, x, 7}}},
      {"frame type out of range is blank",
       yellow_on_blue(5, 10, 7, 20, 7),
       {{4, 9, 32, 30}, {5, 21, 32, 30}, {8, 9, 32, 30}}},
      {"title fits in 43 columns",
       with_title(yellow_on_blue(2, 20, 20, 62, 2), kForty, -1),
       {{1, 19, 201, 30},
        {1, 20, '[', 30},
        {1, 21, '0', 30},
        {1, 60, 'j', 30},
        {1, 61, ']', 30},
        {1, 62, 205, 30},
        {1, 63, 187, 30}}},
      {"40-character title in 78 columns",
       with_title(yellow_on_blue(2, 2, 20, 79, 2), kForty, 14),
       {{1, 1, 201, 30},
        {1, 2, '[', 30},
        {1, 3, '0', 30},
        {1, 42, 'j', 30},
        {1, 43, ']', 30},
        {1, 44, 205, 30},
        {1, 80, 187, 30}}},
      {"40-character title too long for 42 columns",
       with_title(yellow_on_blue(2, 20, 20, 61, 2), kForty, 14),
       {{1, 19, 201, 30}, {1, 20, 205, 30}, {1, 21, 205, 30}, {1, 61, 205, 30}, {1, 62, 187, 30}}},
      {"title in its own colour, brackets in the frame's",
       with_title(yellow_on_blue(5, 10, 7, 20, 1), "Hi", 15),
       {{4, 10, '[', 30}, {4, 11, 'H', 31}, {4, 12, 'i', 31}, {4, 13, ']', 30}, {4, 14, 196, 30}}},
      {"black shadow",
       with_shadow(yellow_on_blue(5, 20, 10, 40, 1), -1),
       {{5, 17, x, 0},
        {5, 18, x, 0},
        {11, 17, x, 0},
        {11, 18, x, 0},
        {12, 17, x, 0},
        {12, 39, x, 0},
        {4, 17, x, 7},
        {5, 16, x, 7},
        {12, 16, x, 7},
        {12, 40, x, 7},
        {13, 17, x, 7},
        {5, 19, 179, 30},
        {11, 19, 192, 30}}},
      {"dark shadow",
       with_shadow(yellow_on_blue(5, 20, 10, 40, 1), -2),
       {{5, 17, x, 8}, {11, 18, x, 8}, {12, 39, x, 8}, {12, 40, x, 7}, {4, 18, x, 7}}},
      {"shadow of character 176",
       with_shadow(yellow_on_blue(5, 20, 10, 40, 1), 0x70),
       {{5, 17, 176, 0x70},
        {11, 18, 176, 0x70},
        {12, 17, 176, 0x70},
        {12, 39, 176, 0x70},
        {12, 40, x, 7},
        {4, 17, x, 7},
        {5, 16, x, 7}}},
      {"top frame on row 0 is dropped",
       yellow_on_blue(1, 4, 18, 60, 0),
       {{1, 3, 32, 30},
        {1, 61, 32, 30},
        {19, 3, 32, 30},
        {19, 61, 32, 30},
        {20, 3, x, 7},
        {1, 2, x, 7},
        {1, 62, x, 7}}},
      {"right frame in column 81 is dropped, not wrapped",
       yellow_on_blue(5, 70, 6, 80, 1),
       {{4, 80, 196, 30},
        {5, 80, 32, 30},
        {7, 80, 196, 30},
        {5, 1, x, 7},
        {6, 1, x, 7},
        {7, 1, x, 7},
        {8, 1, x, 7}}},
  };
  struct FrameChars {
    int16_t type;
    uint8_t ul, h, ur, v, ll, lr;
  };
  // Types 3 and 4 mix the line styles: 3 has single horizontals with double verticals, 4 the
  // reverse. A mix-up of h and v therefore shows up here.
  for (const FrameChars& f :
       {FrameChars{1, 218, 196, 191, 179, 192, 217}, FrameChars{2, 201, 205, 187, 186, 200, 188},
        FrameChars{3, 214, 196, 183, 186, 211, 189}, FrameChars{4, 213, 205, 184, 179, 212, 190}}) {
    cases.push_back({"frame type",
                     yellow_on_blue(5, 10, 7, 20, f.type),
                     {{4, 9, f.ul, 30},
                      {4, 10, f.h, 30},
                      {4, 20, f.h, 30},
                      {4, 21, f.ur, 30},
                      {5, 9, f.v, 30},
                      {7, 21, f.v, 30},
                      {6, 15, 32, 30},
                      {8, 9, f.ll, 30},
                      {8, 15, f.h, 30},
                      {8, 21, f.lr, 30},
                      {3, 9, x, 7},
                      {4, 22, x, 7}}});
  }
  return cases;
}

TEST(DrawWindow, CellsPerSettings) {
  // The reference is not const because draw_window writes to the settings it is given.
  for (WindowCase& c : window_cases()) {
    // The trace text is built before the call, since drawing can change frame_type. It also tells
    // the four "frame type" cases apart.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.settings.frame_type));
    Display display = marked_display();
    window::draw_window(display, c.settings);
    for (const Expect& e : c.cells) {
      EXPECT_EQ(display.cell(e.row, e.col).ch, e.ch) << e.row << "," << e.col;
      EXPECT_EQ(display.cell(e.row, e.col).attr, e.attr) << e.row << "," << e.col;
    }
  }
}

TEST(DrawWindow, LineDrawHelpTitleRow) {
  Display display = marked_display();
  WindowSettings s = with_title(yellow_on_blue(2, 3, 21, 78, 1), "Line Draw Help", 14);
  s.explode = -1;
  window::draw_window(display, s);
  // The interior is 78 - 3 + 1 = 76 columns wide; the title takes 14 + 2 brackets = 16 of them,
  // which leaves 60 for the frame line.
  const std::string expected =
      repeated(1, 218) + "[Line Draw Help]" + repeated(60, 196) + repeated(1, 191);
  EXPECT_EQ(row_bytes(display, 1, 2, 79), expected);
  EXPECT_EQ(row_bytes(display, 1, 1, 1), "x");
  EXPECT_EQ(row_bytes(display, 1, 80, 80), "x");
  EXPECT_EQ(row_bytes(display, 22, 2, 79), repeated(1, 192) + repeated(76, 196) + repeated(1, 217));
}

TEST(DrawWindow, ResetsTitleShadowExplodeAndKeepsTheRest) {
  Display display = marked_display();
  display.locate(7, 9, true, 0, 7);
  // Frame type 9 is out of range, so the call is expected to write it back as 0, along with the
  // three settings that last for one window only.
  WindowSettings s = with_shadow(with_title(yellow_on_blue(5, 10, 7, 30, 9), "Menu", 12), 112);
  s.explode = -1;
  window::draw_window(display, s);
  EXPECT_EQ(s.title, "");
  EXPECT_EQ(s.shadow, 0);
  EXPECT_EQ(s.explode, 0);
  EXPECT_EQ(s.frame_type, 0);
  EXPECT_EQ(s.top_row, 5);
  EXPECT_EQ(s.left_col, 10);
  EXPECT_EQ(s.bottom_row, 7);
  EXPECT_EQ(s.right_col, 30);
  EXPECT_EQ(s.foreground, 14);
  EXPECT_EQ(s.background, 1);
  EXPECT_EQ(s.title_colour, 12);
  EXPECT_EQ(s.fast, 1);
  // The cursor keeps its place and shape but ends up hidden.
  EXPECT_EQ(display.cursor(), (console::Cursor{7, 9, false, 0, 7}));

  // A second call without setting them again draws the window untitled and without shadow.
  Display again = marked_display();
  // The first call left frame_type at 0, so a frame has to be asked for again. Cell (5, 7) is
  // where the shadow would fall, two columns left of the frame.
  s.frame_type = 1;
  window::draw_window(again, s);
  EXPECT_EQ(row_bytes(again, 4, 9, 12), repeated(1, 218) + repeated(3, 196));
  EXPECT_EQ(again.cell(5, 7).attr, 7);
  EXPECT_EQ(again.cell(5, 7).ch, kMarker);
}

TEST(DrawWindow, ExplodeEndsWithTheWindowDrawnAtOnce) {
  WindowSettings s = with_shadow(with_title(yellow_on_blue(2, 4, 20, 79, 2), "Presets", 15), -2);
  // Copied before explode is set, so the two differ in nothing else. One object could not serve
  // both calls, because the first clears the title and shadow.
  WindowSettings at_once = s;
  s.explode = -1;
  Display exploded = marked_display();
  Display direct = marked_display();
  window::draw_window(exploded, s);
  window::draw_window(direct, at_once);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c)
      ASSERT_EQ(exploded.cell(r, c), direct.cell(r, c)) << r << "," << c;
  }
}

TEST(DrawWindow, CornersTheWrongWayRoundDrawNothingAndEnd) {
  Display display = marked_display();
  WindowSettings s = with_title(yellow_on_blue(10, 40, 5, 20, 1), "T", 14);
  // Asking for the growth steps as well checks that stepping towards a goal with swapped corners
  // comes to an end.
  s.explode = -1;
  window::draw_window(display, s);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(row_bytes(display, r, 1, 80), repeated(80, 'x')) << r;
  EXPECT_EQ(s.title, "");
  EXPECT_EQ(s.explode, 0);
}

TEST(Explode, Steps) {
  struct Case {
    window::Interior goal;
    size_t steps;
    window::Interior first, second;
  };
  // The longer direction sets the count. For the first goal the top row goes from 10 to 2 in 8
  // further steps, but the left column needs 12 to go from 39 to 4 by threes, so there are 13 in
  // all.
  const Case cases[] = {
      // The opening screen window: rows one at a time, columns three at a time.
      {{2, 4, 20, 79}, 13, {10, 39, 12, 44}, {9, 36, 13, 47}},
      // Columns reach their goal at once and stay; rows go on alone.
      {{2, 30, 22, 35}, 10, {11, 30, 13, 35}, {10, 30, 14, 35}},
      // Rows are done first; the columns' last step is cut to the goal.
      {{10, 1, 11, 20}, 4, {10, 8, 11, 13}, {10, 5, 11, 16}},
      // A single cell is drawn once.
      {{5, 10, 5, 10}, 1, {5, 10, 5, 10}, {5, 10, 5, 10}},
  };
  for (const Case& c : cases) {
    const std::vector<window::Interior> steps = window::explode_steps(c.goal);
    // This has to stop the test on a wrong count, because front(), back() and the index below need
    // at least one step.
    ASSERT_EQ(steps.size(), c.steps) << c.goal.left << ".." << c.goal.right;
    EXPECT_EQ(steps.front(), c.first);
    // With a single step the index falls back to 0, so that case gives the same rectangle as first
    // and second.
    EXPECT_EQ(steps[std::min<size_t>(1, steps.size() - 1)], c.second);
    EXPECT_EQ(steps.back(), c.goal);
  }
}

TEST(TextLine, WritesStraightIntoDisplayMemory) {
  Display display = marked_display();
  display.locate(20, 5, true, 6, 7);
  display.set_colours(7, 0);
  window::WindowSettings page;
  page.fast = 1;
  // 59 characters from column 4 end in column 62, so columns 3 and 63 must keep the marker.
  window::TextLineSettings line{3, 4, repeated(59, 'L'), 30};
  window::write_text_line(display, line, page);
  EXPECT_EQ(row_bytes(display, 3, 3, 63), "x" + repeated(59, 'L') + "x");
  for (int c = 4; c <= 62; ++c) EXPECT_EQ(display.cell(3, c).attr, 30) << c;
  EXPECT_EQ(display.cell(3, 63).attr, 7);
  EXPECT_EQ(display.cursor(), (console::Cursor{20, 5, true, 6, 7}));
  EXPECT_EQ(display.current_attribute(), 7);

  // An empty text writes nothing. Column 1 is used because the first line started at column 4 and
  // left the cells before it untouched.
  line.text_line.clear();
  line.text_col = 1;
  window::write_text_line(display, line, page);
  EXPECT_EQ(row_bytes(display, 3, 1, 3), "xxx");
}

}  // namespace
