// Graphics character mode on key scripts: the set labels, typing through the main loop, set
// choice, the keys that keep or lose their commands, and Esc back to text mode.
#include <gtest/gtest.h>

#include "console/cp437.h"
#include "harness.h"

namespace {

using test_support::padded;
using test_support::Session;

// The soft-key line for ten characters: each shows in the third of its label columns.
std::string set_line(const std::vector<uint8_t>& chars) {
  std::string line;
  for (int k = 1; k <= 10; ++k) {
    std::string label = "  " +
                        std::string(1, static_cast<char>(chars[static_cast<size_t>(k - 1)])) +
                        (k == 10 ? "  " : "   ");
    line += std::to_string(k) + label + " ";
  }
  return console::cp437_to_utf8(line);
}

using test_support::kEditorLabels;

TEST(GraphicsMode, F8ShowsSetOneAndF1TypesItsFirstCharacter) {
  Session s;
  s.run("<F8>");
  EXPECT_EQ(s.screen_row(25), set_line({218, 191, 192, 217, 196, 179, 195, 180, 193, 194}));
  EXPECT_EQ(s.editor().f8_label, "TEXT");
  EXPECT_EQ(s.screen_attr(25, 4), 0x70);
  EXPECT_EQ(s.screen_char(25, 4), 218);
  Session t;
  t.run("<F8><F1>");
  EXPECT_EQ(t.grid(1, 1), 218);
  EXPECT_EQ(t.screen_char(1, 1), 218);
  EXPECT_EQ(t.cursor_col(), 2);
  EXPECT_EQ(t.grid_row(1).substr(1), std::string(79, ' '));
}

TEST(GraphicsMode, AltSixChoosesTheShadesAndRedrawsTheLabels) {
  Session s;
  s.run("<F8><A-6><F4>");
  EXPECT_EQ(s.screen_row(25), set_line({176, 177, 178, 219, 223, 220, 221, 222, 254, 250}));
  EXPECT_EQ(s.grid(1, 1), 219);
  EXPECT_EQ(s.cursor_col(), 2);
}

struct TypeCase {
  const char* keys;
  std::vector<uint8_t> typed;
};

TEST(GraphicsMode, KeysTypeTheCharactersOfTheCurrentSet) {
  const TypeCase cases[] = {
      {"<F8><A-5><F6>", {14}},
      {"<F8><A-3><Esc><F8><F1>", {218}},  // switching on again makes set 1 current
      {"<F8><F8>", {180}},                // F8 types, it does not leave the mode
      {"<F8><F9><F10>", {193, 194}},      // no Initialise, no exit question
      {"<F8><A-8><F1><A-8><F10><A-2><F5>", {167, 247, 205}},
      {"<F8><A-7><F3><A-1><F3>", {242, 192}},
      // Keys that arrive at once are each typed exactly once, in the order pressed.
      {"<F8><F1><F1>a<F2><F2>b<F5><F5><F5>", {218, 218, 'a', 191, 191, 'b', 196, 196, 196}},
      // Ctrl+W, Ctrl+Z, Ctrl+S are not trapped: they type their control characters.
      {"<F8><C-w><C-z><C-s>", {23, 26, 19}},
      // Alt+Home marks nothing and types nothing; Alt+H has no page yet.
      {"<F8>x<A-Home>y", {'x', 'y'}},
  };
  for (const TypeCase& c : cases) {
    Session s;
    s.run(c.keys);
    std::string expected(c.typed.begin(), c.typed.end());
    EXPECT_EQ(s.grid_row(1), padded(expected)) << c.keys;
    for (size_t i = 0; i < c.typed.size(); ++i) {
      EXPECT_EQ(s.screen_char(1, static_cast<int>(i) + 1), c.typed[i]) << c.keys;
    }
    EXPECT_EQ(s.editor().cursor_col, static_cast<int>(c.typed.size()) + 1) << c.keys;
    EXPECT_EQ(s.editor().f8_label, "TEXT") << c.keys;
  }
}

TEST(GraphicsMode, CtrlATypesOneWhileBackspaceStillErases) {
  Session s;
  s.run("<F8>ab<BS><C-a>");
  EXPECT_EQ(s.grid_row(1), padded("a\x01"));
  EXPECT_EQ(s.cursor_col(), 3);
}

TEST(GraphicsMode, CtrlCAltInsAndAltDelKeepTheirCommands) {
  Session s;
  s.run("<F8>Hello<C-c>");
  EXPECT_EQ(s.grid_row(1), padded(std::string(38, ' ') + "Hello"));
  EXPECT_EQ(s.editor().cursor_col, 6);
  Session t;
  t.run("top<Enter>low<Up><F8><A-Ins>");
  EXPECT_EQ(t.grid_row(1), padded(""));
  EXPECT_EQ(t.grid_row(2), padded("top"));
  EXPECT_EQ(t.grid_row(3), padded("low"));
  Session u;
  u.run("top<Enter>low<Up><F8><A-Del>");
  EXPECT_EQ(u.grid_row(1), padded("low"));
  EXPECT_EQ(u.grid_row(2), padded(""));
  Session v;
  v.run("<F8>a<A-C>");
  EXPECT_EQ(v.grid(1, 40), 'a');
}

TEST(GraphicsMode, EscGoesBackToTextModeAndTypesNothing) {
  Session s;
  s.run("<F8><A-4>a<Esc>");
  EXPECT_EQ(s.grid_row(1), padded("a"));
  EXPECT_EQ(s.editor().f8_label, "GRPH");
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
  // The text-mode keys are back: Ctrl+A erases left again, Alt+1 is nothing, and Ctrl+C
  // (now on its text-mode slot) still centres.
  Session t;
  t.run("<F8><Esc>ab<C-a><A-1>");
  EXPECT_EQ(t.grid_row(1), padded("a"));
  EXPECT_EQ(t.cursor_col(), 2);
  Session u;
  u.run("<F8><Esc>Hi<C-c>");
  EXPECT_EQ(u.grid_row(1), padded(std::string(39, ' ') + "Hi"));
}

// F8 pressed while the exit question waits switches graphics mode on once the answer is in; the
// save given up with an empty name then restarts the main loop, which keeps the mode's own labels
// and keys rather than the editor's.
TEST(GraphicsMode, ARestartOfTheMainLoopKeepsTheSetLabelsAndKeys) {
  Session s;
  s.run("<F10><F8>n<Enter><Enter>");
  ASSERT_TRUE(s.editor().graphics_mode());
  EXPECT_EQ(s.screen_row(25), set_line({218, 191, 192, 217, 196, 179, 195, 180, 193, 194}));
  Session t;
  t.run("<F10><F8>n<Enter><Enter><A-2><F1><C-w>");
  EXPECT_EQ(t.grid_row(1), padded("\xc9\x17"));
  EXPECT_EQ(t.screen_row(25), set_line({201, 187, 200, 188, 205, 186, 204, 185, 202, 203}));
}

TEST(GraphicsMode, EscInTextModeIsTyped) {
  Session s;
  s.run("<Esc>");
  EXPECT_EQ(s.grid(1, 1), 27);
}

TEST(GraphicsMode, InitialiseLeavesTheModeOffAndSetOneCurrent) {
  Session s;
  s.run("<F8><A-6><Esc><F9>");
  EXPECT_EQ(s.editor().f8_label, "GRPH");
  EXPECT_EQ(s.app().state.graphics.current_set, 1);
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
}

TEST(GraphicsMode, AltHShowsItsHelpAndTheModeGoesOn) {
  Session shown;
  shown.run("ab<F8><A-H>");
  EXPECT_EQ(shown.screen_row(24).substr(18, 34), "Press any key to return to Vistrel");
  EXPECT_NE(shown.screen_row(2).find("[Graphics mode help]"), std::string::npos);
  Session back;
  back.run("ab<F8><A-H>q<F1>");
  EXPECT_EQ(back.grid_row(1), padded("ab\xda"));  // q ended the help; F1 typed set 1's first
  EXPECT_EQ(back.screen_row(1), "ab┌" + std::string(77, ' '));
  EXPECT_TRUE(back.editor().graphics_mode());
  EXPECT_EQ(back.screen_row(25).substr(0, 10), "1  ┌    ");
}

}  // namespace
