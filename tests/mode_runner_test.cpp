// A small mode built through the mode runner from a table, as the recipe for a new mode has it:
// its keys work, no other mode's key acts inside it, and the keys after it reach the editor.
#include "editor/mode_runner.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "editor/editing_keys.h"
#include "editor/modes.h"
#include "editor/restart.h"
#include "editor/undo.h"
#include "harness.h"
#include "program/main_loop.h"
#include "program/program.h"

namespace {

using test_support::kEditorLabels;
using test_support::padded;
using test_support::Session;

void type(editor::App& app, char ch) {
  app.state.editor.pending_key = std::string(1, ch);
  editor::type_character(app);
}

void type_five(editor::App& app) {
  type(app, '5');
}

void type_q(editor::App& app) {
  type(app, 'q');
}

void leave(editor::App& app) {
  editor::redraw(app);
  editor::leave_mode(app);
}

void restart(editor::App&) {
  throw editor::Resume{editor::RestartPoint::kSoftKeySetup};
}

// A key no slot takes: a small letter is typed as a capital, anything else is passed over.
void type_capital(editor::App& app, const std::string& key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') type(app, static_cast<char>(key[0] - 32));
}

// F5 types 5, Ctrl+Q types q, F10 leaves, F6 restarts at the soft-key set-up.
constexpr auto kKeys = std::to_array<editor::Binding>({
    {5, {}, &type_five},
    {6, {}, &restart},
    {10, {}, &leave},
    {15, editor::key_of('q', console::kCtrl), &type_q},
});
constexpr auto kLabels = std::to_array<editor::KeyLabel>({{5, "Five"}, {6, "Again"}, {10, "Main"}});
const editor::Mode kTestMode{.keys = {"test mode", kKeys, kLabels}, .other_key = &type_capital};

// The editor with F9 rebound to start the test mode. Graphics mode has been on and off, so its
// Ctrl+C, Alt+Del and Alt+Ins stay on slots 23 to 25, as they do after Esc.
Session& in_editor(Session& s) {
  s.run("abc<F8><Esc>");
  editor::App& app = s.app();
  app.console.keyboard().bind(9, [&app] {
    editor::run_mode(app, kTestMode);
    editor::record_step(app);
  });
  return s;
}

// The editor goes on from where the session stopped, as program::run does after a mode: the
// main loop, and the soft-key set-up each time it asks for one, until the keys are used up.
void play(Session& s, std::string_view keys) {
  s.press(keys);
  try {
    for (;;) {
      program::main_loop(s.app());
      program::soft_key_setup(s.app());
    }
  } catch (const console::ScriptEnd&) {
  }
}

TEST(ModeRunner, TheModesKeysWorkAndNoOtherModesKeyActsInsideIt) {
  Session s;
  in_editor(s);
  ASSERT_EQ(s.enabled_slots(), "xxxxxxxxxxxxxxxxxxxxxxxxx");
  // Ctrl+C would centre the row (graphics mode's slot 23), Ctrl+A erase to the left (the
  // editor's slot 17), F7 repaint, Left move the cursor: none of them is the mode's.
  play(s, "<F9>x<F5><C-Q><C-C><C-A><F7><Left>");
  EXPECT_EQ(s.grid_row(1), padded("abcX5q"));
  EXPECT_EQ(s.cursor_col(), 7);
  EXPECT_EQ(s.repaints(), 0);
  EXPECT_EQ(s.screen_row(25),
            "1       2       3       4       5Five   6Again  7       8       9       10Main  ");
  EXPECT_EQ(s.enabled_slots(), "....xx...x....x..........");
}

TEST(ModeRunner, TheKeyThatEndsItIsUsedUpAndTheNextReachesTheEditor) {
  Session s;
  in_editor(s);
  // y is typed by the editor, not as the mode's capital; F10 ended the mode and never reached
  // the editor's exit question; F7 is the editor's Redraw again.
  play(s, "<F9>x<F10>y<F7>");
  EXPECT_EQ(s.grid_row(1), padded("abcXy"));
  EXPECT_EQ(s.repaints(), 1);
  EXPECT_EQ(s.screen_row(22), padded(""));
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
  EXPECT_EQ(s.enabled_slots(), "xxxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_FALSE(s.editor().leave_mode_mark);
  EXPECT_FALSE(s.editor().restore_keys_mark);
}

TEST(ModeRunner, ARestartInsideTheModeGivesTheKeyboardBack) {
  Session s;
  in_editor(s);
  s.press("<F9>x<F6>");
  EXPECT_THROW(program::main_loop(s.app()), editor::Resume);
  EXPECT_EQ(s.grid_row(1), padded("abcX"));
  EXPECT_EQ(s.enabled_slots(), "xxxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_FALSE(s.editor().leave_mode_mark);
  // The F9 slot still starts the mode: its handler was given back with it.
  play(s, "<F9>z");
  EXPECT_EQ(s.grid_row(1), padded("abcXZ"));
}

TEST(ModeRunner, MarksPendingWhenItStartsWaitAndRunWithTheirOwnKeys) {
  Session s;
  in_editor(s);
  console::Keyboard& keyboard = s.app().console.keyboard();
  s.press("<F7>");
  ASSERT_TRUE(keyboard.take_one());
  ASSERT_TRUE(keyboard.slot(7).pending);  // the editor's Redraw, pressed before the mode
  {
    const editor::ModeKeys keys(s.app(), kKeys);
    EXPECT_FALSE(keyboard.any_pending());
    EXPECT_EQ(s.enabled_slots(), "....xx...x....x..........");
    keyboard.run_pending();
    EXPECT_EQ(s.repaints(), 0);
  }
  EXPECT_TRUE(keyboard.slot(7).pending);
  EXPECT_EQ(s.enabled_slots(), "xxxxxxxxxxxxxxxxxxxxxxxxx");
  keyboard.run_pending();
  EXPECT_EQ(s.repaints(), 1);
}

#ifndef NDEBUG
// Leaves the mode and takes the next key as a prompted input would: F5 stays pending, below
// the slot whose handler runs, so the mode would hand its mark to the editor's F5.
void leave_and_take_a_key(editor::App& app) {
  editor::leave_mode(app);
  app.console.keyboard().take_one(true);
}

constexpr auto kLeakingKeys = std::to_array<editor::Binding>({
    {5, {}, &type_five},
    {10, {}, &leave_and_take_a_key},
});

constexpr auto kSlotTwice = std::to_array<editor::Binding>({
    {5, {}, &type_five},
    {5, {}, &leave},
});

TEST(ModeRunnerChecks, BrokenModeInvariantsStopTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Session s;
        in_editor(s);
        s.editor().leave_mode_mark = true;  // a mark left over would end the mode before it began
        editor::run_mode(s.app(), kTestMode);
      },
      "invariant broken");
  EXPECT_DEATH(
      {
        Session s;
        in_editor(s);
        editor::run_mode(s.app(), {.keys = {"two on one slot", kSlotTwice, {}}});
      },
      "invariant broken");
  EXPECT_DEATH(
      {
        Session s;
        in_editor(s);
        s.press("<F10><F5>");
        editor::run_mode(s.app(), {.keys = {"leaking", kLeakingKeys, {}}});
      },
      "invariant broken");
}
#endif

}  // namespace
