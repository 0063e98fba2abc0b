// Page cells with attributes: the pen on what places characters, attributes moving with the
// characters that move, erasing to the default, and undo of colour-only steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/pc_key.h"
#include "draw/pen_palette.h"
#include "drawing_support.h"
#include "editor/grid.h"
#include "harness.h"

namespace {

using editor::kDefaultAttribute;
using test_support::go_to;
using test_support::Session;
using test_support::times;

constexpr uint8_t kPen = 0x1E;    // yellow on blue
constexpr uint8_t kOther = 0xC4;  // blinking red on red

// The attributes of row's cells from, as many as there are in expected, grid and display alike.
void expect_attrs(Session& s, int row, int from, const std::vector<uint8_t>& expected,
                  const std::string& name) {
  for (size_t i = 0; i < expected.size(); ++i) {
    const int col = from + static_cast<int>(i);
    EXPECT_EQ(s.editor().screen.attr(row, col), expected[i]) << name << " grid col " << col;
    EXPECT_EQ(s.screen_attr(row, col), expected[i]) << name << " display col " << col;
  }
}

// The keys that make attr the pen: the default pen, then the palette from there.
std::string pen(uint8_t attr) {
  std::string keys = "<A-n><A-p>";
  keys += times(((attr & 0x0F) + 16 - 7) % 16, "<Right>");
  keys += times((attr >> 4) & 7, "<Down>");
  if (attr & 0x80) keys += "b";
  return keys + "<Enter>";
}

struct MoveCase {
  const char* name;
  const char* keys;  // run after "ab" is typed in the pen at (1,1) and the pen set back
  int row;
  int from;
  std::vector<uint8_t> attrs;
};

TEST(ColourCells, AttributesGoWithTheCharactersThatMove) {
  const uint8_t d = kDefaultAttribute;
  const MoveCase cases[] = {
      {"typed", "", 1, 1, {kPen, kPen, d}},
      {"Ins opens a default cell", "<Left><Left><Ins>", 1, 1, {d, kPen, kPen, d}},
      {"Del closes up", "<Left><Left><Del>", 1, 1, {kPen, d, d}},
      {"Alt+Ins moves the row down", "<A-Ins>", 2, 1, {kPen, kPen, d}},
      {"Alt+Del moves the row up", "<Down><A-Del><Up><A-Del>", 1, 1, {d, d}},
      {"Ctrl+C centres the text with its colours", "<C-c>", 1, 39, {d, kPen, kPen, d}},
      {"an erase key blanks to the default", "<BS>", 1, 1, {kPen, d, d}},
  };
  for (const MoveCase& c : cases) {
    Session s;
    s.run(pen(kPen) + "ab<A-n>" + c.keys);
    expect_attrs(s, c.row, c.from, c.attrs, c.name);
  }
}

TEST(ColourCells, AFillTakesThePenAndBlockCommandsCarryColours) {
  // Copy the three cells to row 2, fill (2,5)-(2,6) with '=' in the other pen, move row 1's
  // cells to row 3, erase two of them, paint (4,1)-(4,2) with the other pen.
  Session s;
  // The moves are from where each command leaves the cursor.
  s.run(pen(kPen) + "abc" + pen(kOther) +
        "<Left><Left><Left><A-b><Right><Right><A-b><F2><Down><Enter><Esc>" +  // now at (2,1)
        go_to(1, 5) + "<A-b><Right><A-b><F5>=" +                              // (2,6)
        "<Up>" + times(5, "<Left>") + "<A-b><Right><Right><A-b><F3><Down><Down><Enter>" +
        "<Right><A-b><Right><A-b><F4>" +  // (3,3)
        "<Down><Left><Left>x<A-n>y<Left><Left><A-b><Right><A-b><A-p>");
  expect_attrs(s, 2, 1, {kPen, kPen, kPen, kDefaultAttribute}, "copied");
  EXPECT_EQ(s.grid_row(2).substr(0, 6), "abc ==");
  expect_attrs(s, 2, 5, {kOther, kOther, kDefaultAttribute}, "filled");
  expect_attrs(s, 1, 1, {kDefaultAttribute, kDefaultAttribute, kDefaultAttribute}, "moved from");
  expect_attrs(s, 3, 1, {kPen, kDefaultAttribute, kDefaultAttribute}, "moved, then erased");
  EXPECT_EQ(s.grid_row(3).substr(0, 3), "a  ");
  expect_attrs(s, 4, 1, {kDefaultAttribute, kDefaultAttribute}, "painted with the default pen");
  EXPECT_EQ(s.grid_row(4).substr(0, 2), "xy");
}

// A cell typed over with the same character in another pen changes only its attribute; that
// is a step of its own, undone and redone like any other.
TEST(ColourCells, AStepThatChangedOnlyColoursIsUndoneAndRedone) {
  const std::string typed_over = "a<Left>" + pen(kPen) + "a<Enter>";
  struct Case {
    std::string keys;
    uint8_t attr;
    size_t undo_steps;
  };
  const Case cases[] = {
      {typed_over, kPen, 2},
      {typed_over + "<A-z>", kDefaultAttribute, 1},
      {typed_over + "<A-z><A-y>", kPen, 2},
  };
  for (const Case& c : cases) {
    Session s;
    s.run(c.keys);
    expect_attrs(s, 1, 1, {c.attr}, c.keys);
    EXPECT_EQ(s.grid(1, 1), 'a') << c.keys;
    EXPECT_EQ(s.app().state.undo.undo_steps(), c.undo_steps) << c.keys;
  }
}

TEST(ColourCells, F7AndAnUndoOfARowShiftShowTheColours) {
  Session s;
  s.run(pen(kPen) + "ab<A-Ins><A-z><F7>");
  expect_attrs(s, 1, 1, {kPen, kPen, kDefaultAttribute}, "after the redraw");
}

TEST(PenPalette, ArrowsWrapAroundTheSamplesAndBTogglesBlink) {
  struct Case {
    std::string key;
    draw::PaletteChoice from;
    draw::PaletteChoice to;
  };
  const auto extended = [](console::NamedKey key) {
    return std::string{'\0', static_cast<char>(console::extended_code(key))};
  };
  const Case cases[] = {
      {extended(console::NamedKey::kLeft), {0, 3, false}, {15, 3, false}},
      {extended(console::NamedKey::kRight), {15, 3, false}, {0, 3, false}},
      {extended(console::NamedKey::kUp), {5, 0, false}, {5, 7, false}},
      {extended(console::NamedKey::kDown), {5, 7, true}, {5, 0, true}},
      {"b", {5, 2, false}, {5, 2, true}},
      {"B", {5, 2, true}, {5, 2, false}},
  };
  for (const Case& c : cases) {
    draw::PaletteChoice choice = c.from;
    ASSERT_TRUE(draw::move_choice(choice, c.key));
    EXPECT_EQ(choice.attribute(), c.to.attribute())
        << c.from.foreground << "," << c.from.background;
  }
  draw::PaletteChoice choice{};
  EXPECT_FALSE(draw::move_choice(choice, "x"));
  EXPECT_EQ(draw::PaletteChoice::of(0x9E).attribute(), 0x9E);
}

TEST(PenPalette, EscKeepsThePenWhichTheEndOfTheSoftKeyLineShows) {
  Session s;
  s.run(pen(kPen) + "<A-p><Right><Down>b<Esc>");
  EXPECT_EQ(s.editor().pen, kPen);
  EXPECT_EQ(s.screen_char(25, 80), 0xFE);
  EXPECT_EQ(s.screen_attr(25, 80), kPen);
  EXPECT_EQ(s.screen_row(1), test_support::padded("")) << "the page is shown again";

  Session taken;
  taken.run(pen(kOther) + "q<A-n><Left><A-g>");
  EXPECT_EQ(taken.editor().pen, kOther) << "Alt+G takes the cell's attribute";
  Session back;
  back.run(pen(kOther) + "<A-n>");
  EXPECT_EQ(back.editor().pen, kDefaultAttribute);
  EXPECT_EQ(back.screen_char(25, 80), ' ') << "the default pen shows nothing";
}

}  // namespace
