// The main loop, the ruler, Redraw, Initialise and the exit question on key scripts.
#include <gtest/gtest.h>

#include "editor/app.h"
#include "harness.h"
#include "program/command_tail.h"

namespace {

using test_support::padded;
using test_support::Session;

const std::string kRuler =
    "01--|----10---|----20---|----30---|----40---|----50---|----60---|----70---|---79";

TEST(Ruler, ShownOnTheCursorRowOnlyOnTheDisplay) {
  Session s;
  s.run("<Down><Down><Down><Down>hello<A-R>");
  EXPECT_EQ(s.screen_row(5), kRuler);
  EXPECT_EQ(s.grid_row(5), padded("hello"));
  EXPECT_EQ(s.editor().ruler_flag, 1);
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 6);
  EXPECT_TRUE(s.display().cursor().visible);
}

TEST(Ruler, AltRThenRedrawThenAltROnlyRedrawsAndAThirdShowsItAgain) {
  Session a;
  a.run("x<A-R><F7>");
  EXPECT_EQ(a.screen_row(1), padded("x"));
  EXPECT_EQ(a.editor().ruler_flag, 1);
  Session b;
  b.run("x<A-R><F7><A-R>");
  EXPECT_EQ(b.screen_row(1), padded("x"));
  EXPECT_EQ(b.editor().ruler_flag, 0);
  Session c;
  c.run("x<A-R><F7><A-R><A-R>");
  EXPECT_EQ(c.screen_row(1), kRuler);
}

TEST(Ruler, OnRow24DoesNotScroll) {
  Session s;
  s.run("top<Up><A-R>");
  EXPECT_EQ(s.screen_row(24), kRuler);
  EXPECT_EQ(s.screen_row(1), padded("top"));
  EXPECT_EQ(s.screen_row(23), padded(""));
}

TEST(Ruler, TypingOnItsRowReplacesRulerCharactersOneByOne) {
  Session s;
  s.run("<A-R>ab");
  EXPECT_EQ(s.screen_row(1), "ab" + kRuler.substr(2));
}

TEST(Redraw, ShowsTheGridAgainWithTheBlockCursor) {
  Session s;
  s.run("█═<Down>x<F7>");
  EXPECT_EQ(s.screen_char(1, 1), 219);
  EXPECT_EQ(s.screen_char(1, 2), 205);
  EXPECT_EQ(s.screen_char(2, 3), 'x');
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_col(), 4);
  EXPECT_TRUE(s.display().cursor().visible);
  EXPECT_EQ(s.display().cursor().start, 0);
  EXPECT_EQ(s.display().cursor().stop, 7);
}

TEST(Initialise, F9ClearsAtOnceAndTurnsTheRulerFlagOff) {
  Session s;
  s.run("<Down>abc<A-R><F9>");
  for (int r = 1; r <= 24; ++r) {
    EXPECT_EQ(s.grid_row(r), padded("")) << r;
    EXPECT_EQ(s.screen_row(r), padded("")) << r;
  }
  EXPECT_EQ(s.editor().ruler_flag, 0);
  EXPECT_EQ(s.editor().f8_label, "GRPH");
  EXPECT_EQ(s.editor().cursor_row, 1);
  EXPECT_EQ(s.editor().cursor_col, 1);
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 1);
  EXPECT_EQ(s.screen_row(25).substr(0, 8), "1Help   ");
}

TEST(Initialise, KeysAfterF9GoToTheFreshPage) {
  Session s;
  s.run("abc<F9>z");
  EXPECT_EQ(s.grid_row(1), padded("z"));
}

TEST(KeyOrder, TypedKeysAndTrappedKeysActInTheOrderPressed) {
  Session s;
  s.run("ab<A-Ins>c<A-Del><A-Del>d");
  // "ab" typed, the row moved down, "c" typed on the new blank row 1, which is then deleted
  // together with the row below it; "d" lands on the row that moved up, in column 4.
  EXPECT_EQ(s.grid_row(1), padded("   d"));
  EXPECT_EQ(s.grid_row(2), padded(""));
}

TEST(UnusedKeys, DoNothing) {
  Session s;
  s.run("a<A-H><End><PgUp><F11><A-X><C-F1><F5><F6><A-Home>");
  EXPECT_EQ(s.grid_row(1), padded("a"));
  for (int r = 2; r <= 24; ++r) EXPECT_EQ(s.grid_row(r), padded(""));
  EXPECT_EQ(s.editor().cursor_col, 2);
  EXPECT_EQ(s.cursor_col(), 2);
  EXPECT_FALSE(s.ended());
}

TEST(ExitQuestion, PromptBoxAndCursor) {
  Session s;
  s.run("<F10>");
  const std::string top = "┌" + [] {
    std::string r;
    for (int i = 0; i < 27; ++i) r += "─";
    return r;
  }() + "┐";
  EXPECT_EQ(s.screen_row(21).substr(29), top + std::string(22, ' '));
  EXPECT_EQ(s.screen_row(22).substr(29, 3 + 21), "│Have You Saved (Y/N):");
  for (int c = 30; c <= 58; ++c) {
    EXPECT_EQ(s.screen_attr(21, c), 30) << c;
    EXPECT_EQ(s.screen_attr(23, c), 30) << c;
  }
  EXPECT_EQ(s.screen_attr(21, 29), 7);
  EXPECT_EQ(s.cursor_row(), 22);
  EXPECT_EQ(s.cursor_col(), 52);  // right after the colon
  EXPECT_EQ(s.display().cursor().start, 6);
  EXPECT_EQ(s.display().cursor().stop, 7);
}

struct ExitCase {
  const char* answer;
  bool ends;
};

TEST(ExitQuestion, OnlyASingleYInEitherCaseEnds) {
  const ExitCase cases[] = {{"Y", true},    {"y", true}, {"  y", true},  {"N", false},
                            {"yes", false}, {"", false}, {"\"y\"", true}};
  for (const ExitCase& c : cases) {
    Session s;
    // Any answer but Y leads into the save; an empty file name gives it up.
    s.run(std::string("abc<F10>") + c.answer + "<Enter>" + (c.ends ? "" : "<Enter>"));
    EXPECT_EQ(s.ended(), c.ends) << c.answer;
    if (c.ends) {
      EXPECT_EQ(s.exit_status(), 0);
      for (int r = 1; r <= 24; ++r) EXPECT_EQ(s.screen_row(r), padded("")) << c.answer;
    } else {
      // Without a file name the save is given up: the page comes back and editing goes on.
      EXPECT_FALSE(s.editor().exit_after_save) << c.answer;
      EXPECT_EQ(s.screen_row(1), padded("abc")) << c.answer;
      EXPECT_EQ(s.screen_row(22), padded("")) << c.answer;
    }
  }
}

TEST(ExitQuestion, CommaIsAnsweredWithRedoFromStart) {
  Session s;
  s.run("<F10>y,n<Enter>");
  EXPECT_FALSE(s.ended());
  EXPECT_EQ(s.screen_row(23).substr(0, 15), "Redo from start");
  Session t;
  t.run("<F10>y,n<Enter>y<Enter>");
  EXPECT_TRUE(t.ended());
}

TEST(ExitQuestion, EditingGoesOnAfterTheSaveIsGivenUp) {
  Session s;
  s.run("a<F10>n<Enter><Enter>b");
  EXPECT_FALSE(s.ended());
  EXPECT_EQ(s.grid_row(1), padded("ab"));
  EXPECT_EQ(s.display().current_attribute(), 7);
}

TEST(CommandTail, SplitsAtSingleBlanks) {
  using program::split_command_tail;
  EXPECT_EQ(split_command_tail(""), (std::vector<std::string>{}));
  EXPECT_EQ(split_command_tail("a.scr"), (std::vector<std::string>{"a.scr"}));
  EXPECT_EQ(split_command_tail("a.scr  b.scr"), (std::vector<std::string>{"a.scr", "", "b.scr"}));
  EXPECT_EQ(split_command_tail("Mixed.Case"), (std::vector<std::string>{"Mixed.Case"}));
  std::string many;
  for (int i = 0; i < 20; ++i) many += "w ";
  EXPECT_EQ(split_command_tail(many).size(), 15u);
}

}  // namespace

namespace {

using test_support::Session;

TEST(ModeEnd, KeysTypedAheadReachTheEditorsBindings) {
  // F5 is off in the File menu; typed ahead after F10 it is still the junction key.
  Session menu_then_junction;
  menu_then_junction.run("<F2><F10><F5>x");
  EXPECT_EQ(menu_then_junction.grid(1, 1), 197);  // ┼
  // Home sits on another slot in line draw mode; typed ahead after F10 it still marks a box.
  Session draw_then_mark;
  draw_then_mark.run("<F6><F10><Home>");
  EXPECT_EQ(draw_then_mark.bells(), 1);
  EXPECT_EQ(draw_then_mark.app().state.drawing.box_mark.kind, draw::BoxKind::kSingle);
}

}  // namespace
