// The mouse in the editor on key scripts: clicks, label clicks, drag-select, line-draw strokes,
// the wheel on help pages, and reports that prompts and windows pass over.
#include <gtest/gtest.h>

#include <string>

#include "console/display.h"
#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::screen_picture;
using test_support::Session;
using test_support::times;

// What a person sees and what the page holds after a script, for comparing two ways there.
struct Outcome {
  std::string picture;
  std::string grid;
  int cursor_row;
  int cursor_col;
  int bells;
  std::string slots;
};

Outcome outcome_of(const std::string& script) {
  Session s;
  s.run(script);
  std::string grid;
  for (int r = 1; r <= 24; ++r) grid += s.grid_row(r) + "\n";
  return {screen_picture(s.display()),
          grid,
          s.cursor_row(),
          s.cursor_col(),
          s.bells(),
          s.enabled_slots()};
}

// The mouse and the keys lead to the same place; ringing bells fewer (the first Alt+B rings
// for the corner it marks, a drag marks both at once).
void expect_outcome(const std::string& with_mouse, const Outcome& b, const std::string& what,
                    int fewer_bells = 0) {
  const Outcome a = outcome_of(with_mouse);
  EXPECT_EQ(a.picture, b.picture) << with_mouse << " against " << what;
  EXPECT_EQ(a.grid, b.grid) << with_mouse << " against " << what;
  EXPECT_EQ(a.cursor_row, b.cursor_row) << with_mouse;
  EXPECT_EQ(a.cursor_col, b.cursor_col) << with_mouse;
  EXPECT_EQ(a.bells, b.bells - fewer_bells) << with_mouse;
  EXPECT_EQ(a.slots, b.slots) << with_mouse;
}

void expect_same(const std::string& with_mouse, const std::string& with_keys, int fewer_bells = 0) {
  expect_outcome(with_mouse, outcome_of(with_keys), with_keys, fewer_bells);
}

TEST(MouseInEditor, ALeftClickOnThePageMovesTheCursorThereAndNothingElseDoes) {
  struct Case {
    const char* clicks;
    int row, col;  // where the x typed after them lands
  };
  const Case cases[] = {
      {"<Click 5 10>", 5, 10},
      {"<Press 5 10>", 5, 10},  // the press moves it, the release is not needed
      {"<Click 24 80>", 24, 80},
      {"<Click 5 10><Click 26 10>", 5, 10},  // below the soft-key line of a larger window
      {"<Click 5 81>", 1, 4},                // right of the page
      {"<Click 5 10 right>", 1, 4},
      {"<Click 5 10 middle>", 1, 4},
      {"<WheelDown 5 10><WheelUp 5 10>", 1, 4},
      {"<Drag 5 10><Release 5 10>", 1, 4},  // no press came before them
      {"<C-Click 5 10>", 5, 10},            // keys held do not matter
  };
  for (const Case& c : cases) {
    Session s;
    s.run(std::string("abc") + c.clicks + "x");
    std::string expected(80 * 24, ' ');
    expected.replace(0, 3, "abc");
    expected[static_cast<size_t>((c.row - 1) * 80 + c.col - 1)] = 'x';
    std::string grid;
    for (int r = 1; r <= 24; ++r) grid += s.grid_row(r);
    EXPECT_EQ(grid, expected) << c.clicks;
    EXPECT_EQ(s.screen_row(25), test_support::kEditorLabels) << c.clicks;
    EXPECT_EQ(s.bells(), 0) << c.clicks;
  }
}

// A left press on a label is its function key, in each mode that shows labels; a press on the
// blank between two labels, or with another button, is nothing.
TEST(MouseInEditor, AClickOnALabelActsAsItsFunctionKey) {
  // Text, line draw and graphics mode, and the File menu, which reads no keys.
  const std::string modes[] = {"ab", "ab<F6>", "<F8>ab", "ab<F2>"};
  for (const std::string& mode : modes) {
    const Outcome untouched = outcome_of(mode);
    for (int key = 1; key <= 10; ++key) {
      const std::string f_key = mode + "<F" + std::to_string(key) + ">";
      const Outcome pressed = outcome_of(f_key);
      const int number_col = 8 * (key - 1) + 1;
      const int last_label_col = 8 * key - 1;
      expect_outcome(mode + "<Click 25 " + std::to_string(number_col) + ">", pressed, f_key);
      expect_outcome(mode + "<Press 25 " + std::to_string(last_label_col) + ">", pressed, f_key);
      expect_outcome(mode + "<Click 25 " + std::to_string(8 * key) + ">", untouched, mode);
      expect_outcome(mode + "<Click 25 " + std::to_string(number_col) + " right>", untouched, mode);
    }
  }
}

TEST(MouseInEditor, ALabelClickGoesOnAsTheKeyDoes) {
  // The click on F6's label enters line draw mode, whose F3 label then puts the pen down.
  expect_same("<Click 25 41><Click 25 17><Right><Right>", "<F6><F3><Right><Right>");
  // F2's label in line draw mode changes the line type of the next stroke.
  expect_same("<F6><Click 25 9><F3><Right>", "<F6><F2><F3><Right>");
}

// Rows of letters, the cursor left at (1,1).
const std::string kLettered = [] {
  std::string keys;
  for (int r = 0; r < 6; ++r) keys += std::string(10, static_cast<char>('a' + r)) + "<Enter>";
  return keys + times(6, "<Up>");
}();

TEST(MouseInEditor, ADragSelectsTheBlockBetweenPressAndRelease) {
  // Press at (2,3), release at (4,6): the block Alt+B at both corners selects.
  const std::string keys = kLettered + go_to(2, 3) + "<A-b>" + go_to(3, 4) + "<A-b>";
  expect_same(kLettered + "<Press 2 3><Drag 3 4><Drag 4 6><Release 4 6>", keys, 1);
  expect_same(kLettered + "<Press 2 3><Drag 3 4><Drag 4 6><Release 4 6><F4>", keys + "<F4>", 1);
  // Either way round, and with no drag reports between press and release.
  const std::string back = kLettered + go_to(4, 6) + "<A-b><Up><Up>" + times(3, "<Left>") + "<A-b>";
  expect_same(kLettered + "<Press 4 6><Drag 3 5><Release 2 3><F4>", back + "<F4>", 1);
  expect_same(kLettered + "<Press 4 6><Release 2 3><F4>", back + "<F4>", 1);
  // A corner marked with Alt+B before is taken over by the drag's.
  expect_same(kLettered + "<A-b><Press 2 3><Release 4 6><F4>", keys + "<F4>");
  // In graphics mode too.
  expect_same("<F8>" + kLettered + "<Press 2 3><Release 4 6><F4>", "<F8>" + keys + "<F4>", 1);
}

TEST(MouseInEditor, ADragPastThePageStopsAtItsEdgeAndOneBackToItsStartIsAClick) {
  expect_same("<Press 20 70><Drag 30 95><Release 31 99>",
              go_to(20, 70) + "<A-b>" + times(4, "<Down>") + times(10, "<Right>") + "<A-b>", 1);
  // Away and back: no block, the cursor at the press.
  expect_same(kLettered + "<Press 2 3><Drag 4 6><Drag 2 3><Release 2 3>x",
              kLettered + go_to(2, 3) + "x");
  // F9 between press and release: the press is forgotten with the page.
  expect_same(kLettered + "<Press 2 3><F9><Release 4 6>x", kLettered + "<F9>x");
  // A drag with another button selects nothing.
  expect_same(kLettered + "<Press 2 3 right><Drag 4 6 right><Release 4 6>x", kLettered + "x");
}

// Line draw mode: from (5,10) a drag to (5,12), (7,15), (8,15), (6,15) and the release there.
const std::string kStroke =
    "<Press 5 10><Drag 5 12><Drag 7 15><Drag 8 15><Drag 6 15><Release 6 15>";
// The same cells with the arrow keys: from (5,10) with the pen down, right 5, down 3, up 2.
const std::string kStrokeMoves = times(5, "<Right>") + times(3, "<Down>") + times(2, "<Up>");
const std::string kStrokeByKeys = go_to(5, 10) + "<F3>" + kStrokeMoves + "<F3>";

TEST(MouseInLineDraw, AStrokeDrawsWhatTheArrowKeysDrawAndIsOneUndoStep) {
  expect_same("<F6>" + kStroke + "<Right>", "<F6>" + kStrokeByKeys + "<Right>");
  // Double lines, and a stroke that goes left and up (the row first, then the column).
  expect_same("<F6><F2><Press 9 30><Drag 4 20><Release 4 20>",
              "<F6><F2>" + go_to(9, 30) + "<F3>" + times(10, "<Left>") + times(5, "<Up>") + "<F3>");
  // A stroke past the page's edge stops at the edge.
  expect_same("<F6><Press 22 78><Drag 30 99><Release 30 99>",
              "<F6>" + go_to(22, 78) + "<F3><Right><Right><Down><Down><F3>");
  // One Alt+Z takes the whole stroke back and puts the cursor at its start.
  expect_same("<F6>" + kStroke + "<A-z>", "<F6>" + go_to(5, 10));
  // With the pen down before, it stays down, and the arrows' line and the stroke are two steps.
  // The arrows then go on from the stroke's end, joined to its last piece.
  const std::string pen_down = "<F6><F3><Right><Right>";
  expect_same(pen_down + kStroke + "<Right>",
              pen_down + "<F3>" + go_to(5, 8) + "<F3>" + kStrokeMoves + "<Right>");
  expect_same(pen_down + kStroke + "<A-z>", pen_down + "<F3>" + go_to(5, 8) + "<F3>");
}

TEST(MouseInLineDraw, AClickMovesTheCursorWithoutDrawing) {
  Session s;
  s.run("<F6><F3><Right><Click 5 10>");
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 10);
  EXPECT_EQ(s.grid_row(5), padded(""));
  // The pen is still down: the next move draws, and starts with a straight piece.
  expect_same("<F6><F3><Right><Click 5 10><Down>",
              "<F6><F3><Right><F3>" + go_to(5, 9) + "<F3><Down>");
  // Right-button drags and the wheel draw nothing.
  expect_same("<F6><Press 5 10 right><Drag 5 14 right><Release 5 14><WheelDown 5 14>", "<F6>");
}

TEST(MouseOnHelpPages, TheWheelTowardsTheUserTurnsThePage) {
  expect_same("<F1><WheelDown 3 3>", "<F1>x");
  // Nothing else on the page turns it, and the last page waits for a key.
  expect_same("<F1><WheelUp 3 3><Click 3 3><Click 25 1><Drag 4 4>", "<F1>");
  expect_same("<F1>x<WheelDown 3 3><Click 3 3>", "<F1>x");
  expect_same("<F1>x<WheelDown 3 3>y", "<F1>xy");
  expect_same("<F6><F1><WheelDown 3 3>", "<F6><F1>");
}

// A report where a prompt, a window or a screen waits for a key is passed over: nothing is typed
// and nothing is chosen or closed.
TEST(MouseIgnored, InPromptsWindowsAndScreensThatWaitForKeys) {
  const std::string page_reports = "<Click 5 5><WheelDown 5 5><Press 3 3><Drag 6 6>" +
                                   std::string("<Release 6 6><Click 30 90 right>");
  const std::string reports = page_reports + "<Click 25 1>";
  const std::string openers[] = {
      "ab<F10>",     // the exit question
      "ab<F4>",      // the Programmer's Interface questions
      "ab<A-p>",     // the pen palette
      "ab<A-e>",     // the export window
      "ab<F3>",      // the special box screen
      "ab<F3>9",     // its entry of a character
      "ab<F2><F2>",  // the file name prompt
      "ab<F5>",      // the junction key
      "ab<F6><F5>",  // the junction key in line draw mode
      "ab<F4><F2>",  // the preset screen
  };
  for (const std::string& opener : openers) {
    expect_same(opener + reports, opener);
    expect_same(opener + reports + "<Esc>", opener + "<Esc>");
  }
  // The File menu takes a click on a label as its key, and drops the others, so they do not
  // reach the editor afterwards.
  expect_same("ab<F2>" + page_reports, "ab<F2>");
  expect_same("ab<F2>" + page_reports + "<F10>x", "ab<F2><F10>x");
  // The exit question's answer is typed on.
  expect_same("ab<F10>n" + reports + "<Enter>x", "ab<F10>n<Enter>x");
}

}  // namespace
