// The trapped-key matcher, the keyboard queue and the two non-waiting reads.
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_script.h"

namespace {

using console::char_key;
using console::Keyboard;
using console::named_key;
using console::NamedKey;
using console::PcKey;
using test_support::ScriptKeySource;

// The editor's user-defined keys: Ctrl+W, Ctrl+A, Alt+Home, Alt+Del, Alt+Ins; and a line draw
// style plain Home on a higher slot.
Keyboard editor_keyboard(ScriptKeySource& source) {
  Keyboard kb(source);
  kb.define_key(15, 4, 17);
  kb.define_key(17, 4, 30);
  kb.define_key(19, 8, 71);
  kb.define_key(21, 8, 83);
  kb.define_key(22, 8, 82);
  kb.define_key(23, 0, 71);
  for (int slot = 1; slot <= 23; ++slot) kb.enable(slot);
  return kb;
}

struct MatchCase {
  const char* name;
  PcKey key;
  int slot;
};

TEST(TrappedKeyMatch, SlotForEachKey) {
  const PcKey ctrl_w = *char_key('w', 4);
  PcKey ctrl_w_caps = ctrl_w;
  ctrl_w_caps.shift |= console::kCapsLock;
  PcKey ctrl_w_num = ctrl_w;
  ctrl_w_num.shift |= console::kNumLock;
  PcKey alt_home_ext = named_key(NamedKey::kHome, 8);
  alt_home_ext.shift |= console::kExtendedPrefix;
  PcKey shift_f1 = named_key(NamedKey::kF1, 3);
  PcKey caps_up = named_key(NamedKey::kUp, 0);
  caps_up.shift |= console::kCapsLock;
  const MatchCase cases[] = {
      {"F1", named_key(NamedKey::kF1, 0), 1},
      {"F10", named_key(NamedKey::kF10, 0), 10},
      {"Shift+F1 still F1", shift_f1, 1},
      {"Up", named_key(NamedKey::kUp, 0), 11},
      {"Left", named_key(NamedKey::kLeft, 0), 12},
      {"Right", named_key(NamedKey::kRight, 0), 13},
      {"Down", named_key(NamedKey::kDown, 0), 14},
      {"Up with Caps Lock", caps_up, 11},
      {"Ctrl+W", ctrl_w, 15},
      {"Ctrl+W with Caps Lock", ctrl_w_caps, 0},
      {"Ctrl+W with Num Lock", ctrl_w_num, 0},
      {"plain w", *char_key('w', 0), 0},
      {"Ctrl+A", *char_key('a', 4), 17},
      {"Alt+Home", named_key(NamedKey::kHome, 8), 19},
      {"Alt+Home with extended prefix", alt_home_ext, 0},
      {"plain Home, lowest matching slot", named_key(NamedKey::kHome, 0), 23},
      {"Ctrl+Home", named_key(NamedKey::kHome, 4), 0},
      {"Alt+Del", named_key(NamedKey::kDel, 8), 21},
      {"Alt+Ins", named_key(NamedKey::kIns, 8), 22},
      {"plain Ins", named_key(NamedKey::kIns, 0), 0},
      {"Ctrl+Ins", named_key(NamedKey::kIns, 4), 0},
  };
  ScriptKeySource source;
  Keyboard kb = editor_keyboard(source);
  for (const MatchCase& c : cases) EXPECT_EQ(kb.match(c.key), c.slot) << c.name;
}

TEST(TrappedKeyMatch, DisabledSlotsArePassedOver) {
  ScriptKeySource source;
  Keyboard kb = editor_keyboard(source);
  kb.define_key(16, 0, 71);  // plain Home on a lower slot than 23
  kb.enable(16);
  EXPECT_EQ(kb.match(named_key(NamedKey::kHome, 0)), 16);
  kb.disable(16);
  EXPECT_EQ(kb.match(named_key(NamedKey::kHome, 0)), 23);
  kb.disable(1);
  EXPECT_EQ(kb.match(named_key(NamedKey::kF1, 0)), 0);
}

TEST(KeyboardQueue, TrappedKeysBecomePendingOthersAreQueuedInOrder) {
  ScriptKeySource source("a<F1><F1><Ins>b<C-w>");
  Keyboard kb = editor_keyboard(source);
  std::vector<int> ran;
  kb.bind(1, [&] { ran.push_back(1); });
  kb.bind(15, [&] { ran.push_back(15); });
  EXPECT_EQ(kb.read_key(), "a");
  EXPECT_EQ(kb.read_key(), "");  // F1 was trapped: nothing for the reader
  EXPECT_TRUE(kb.any_pending());
  EXPECT_EQ(kb.read_key(), "");  // no key is taken while a slot is pending
  kb.run_pending();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(kb.read_key(), "");  // the second F1 press is a press of its own
  kb.run_pending();
  EXPECT_EQ(ran, (std::vector<int>{1, 1}));
  EXPECT_EQ(kb.read_key(), std::string("\0\x52", 2));
  EXPECT_EQ(kb.read_key(), "b");
  EXPECT_EQ(kb.read_key(), "");
  kb.run_pending();
  EXPECT_EQ(ran, (std::vector<int>{1, 1, 15}));
  EXPECT_FALSE(kb.any_pending());
  EXPECT_EQ(kb.read_key(), "");
}

TEST(KeyboardQueue, ManyKeysTakenBeforeTheyAreReadKeepTheirOrder) {
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += i % 7 == 0 ? "<Ins>" : std::string(1, char('a' + i % 26));
  ScriptKeySource source(typed);
  Keyboard kb(source);
  while (kb.take_one(true)) {  // all three keys, though a slot is pending
  }
  for (int i = 0; i < 300; ++i) {
    const std::string want =
        i % 7 == 0 ? std::string("\0\x52", 2) : std::string(1, char('a' + i % 26));
    ASSERT_EQ(kb.read_key(), want) << i;
  }
  EXPECT_TRUE(kb.queue_empty());
}

TEST(KeyboardQueue, PendingHandlerOfADisabledSlotDoesNotRun) {
  ScriptKeySource source("<F2>");
  Keyboard kb = editor_keyboard(source);
  bool ran = false;
  kb.bind(2, [&] { ran = true; });
  kb.take_one();
  kb.disable(2);
  kb.run_pending();
  EXPECT_FALSE(ran);
}

TEST(KeyboardQueue, ConsoleKeyReadGivesCodeAndCount) {
  ScriptKeySource source("x<F1><A-R>");
  Keyboard kb(source);
  console::KeyRead r = kb.console_key_read();
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.code, 'x');
  r = kb.console_key_read();
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.code, 59);
  r = kb.console_key_read();
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.code, 19);
  r = kb.console_key_read();
  EXPECT_EQ(r.count, 0);
}

struct KeyCase {
  const char* script;
  uint8_t ch, code, scan, shift;
};

TEST(PcKeys, ScriptNamesGiveThePcCodes) {
  const KeyCase cases[] = {
      {"<Esc>", 27, 0, 1, 0},     {"1", '1', 0, 2, 0},         {"<BS>", 8, 0, 14, 0},
      {"<Tab>", 9, 0, 15, 0},     {"<Enter>", 13, 0, 28, 0},   {"q", 'q', 0, 16, 0},
      {"P", 'P', 0, 25, 3},       {"a", 'a', 0, 30, 0},        {"l", 'l', 0, 38, 0},
      {"z", 'z', 0, 44, 0},       {"m", 'm', 0, 50, 0},        {"<C-w>", 23, 0, 17, 4},
      {"<C-z>", 26, 0, 44, 4},    {"<A-R>", 0, 19, 19, 8},     {"<A-H>", 0, 35, 35, 8},
      {"<A-C>", 0, 46, 46, 8},    {"<A-V>", 0, 47, 47, 8},     {"<A-1>", 0, 120, 2, 8},
      {"<A-9>", 0, 128, 10, 8},   {"<F1>", 0, 59, 59, 0},      {"<F10>", 0, 68, 68, 0},
      {"<Home>", 0, 71, 71, 0},   {"<Up>", 0, 72, 72, 0},      {"<PgUp>", 0, 73, 73, 0},
      {"<Left>", 0, 75, 75, 0},   {"<Right>", 0, 77, 77, 0},   {"<End>", 0, 79, 79, 0},
      {"<Down>", 0, 80, 80, 0},   {"<PgDn>", 0, 81, 81, 0},    {"<Ins>", 0, 82, 82, 0},
      {"<Del>", 0, 83, 83, 0},    {"<C-Home>", 0, 119, 71, 4}, {"<A-Home>", 0, 151, 71, 8},
      {"<A-Ins>", 0, 162, 82, 8}, {"<A-Del>", 0, 163, 83, 8},  {"<lt>", '<', 0, 51, 3},
      {"\"", '"', 0, 40, 3},      {"█", 219, 0, 0, 0},
  };
  for (const KeyCase& c : cases) {
    auto keys = test_support::parse_key_script(c.script);
    ASSERT_EQ(keys.size(), 1u) << c.script;
    EXPECT_EQ(keys[0], (PcKey{c.ch, c.code, c.scan, c.shift})) << c.script;
  }
}

TEST(PcKeys, UnknownNamesAreRejected) {
  EXPECT_THROW(test_support::parse_key_script("<Nope>"), std::invalid_argument);
  EXPECT_THROW(test_support::parse_key_script("<F1"), std::invalid_argument);
}

TEST(KeyScript, WaitIsOneLookThatFindsNoKey) {
  ScriptKeySource source("a<Wait>b");
  console::Display display;
  EXPECT_EQ(source.next_key(), char_key('a', 0));
  EXPECT_EQ(source.next_key(), std::nullopt);
  EXPECT_EQ(source.next_key(), char_key('b', 0));
  EXPECT_THROW(source.wait_idle(display), console::ScriptEnd);
  // A program that goes idle during the pause ends it there.
  ScriptKeySource idle("<Wait>c");
  idle.wait_idle(display);
  EXPECT_EQ(idle.next_key(), char_key('c', 0));
}

}  // namespace

namespace {

TEST(KeyboardQueue, EachPasteKeyKeepsItsOwnTextWhileQueuedAndWhenPassedOver) {
  ScriptKeySource source("<Paste>one</Paste>x<Paste>two</Paste><Paste>three</Paste>");
  Keyboard kb = editor_keyboard(source);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(kb.take_one());  // all queued before any is read
  EXPECT_FALSE(kb.take_paste());
  EXPECT_EQ(kb.read_key(), std::string("\0\xff", 2));
  EXPECT_EQ(kb.take_paste(), "one");
  EXPECT_FALSE(kb.take_paste());  // taken once
  EXPECT_EQ(kb.read_key(), "x");
  EXPECT_EQ(kb.read_key(), std::string("\0\xff", 2));  // a reader passes this one over
  EXPECT_EQ(kb.read_key(), std::string("\0\xff", 2));
  EXPECT_EQ(kb.take_paste(), "three");
}

}  // namespace

namespace {

using namespace console;

TEST(KeyboardQueue, EachMouseKeyKeepsItsOwnReportAndAReadOfAnotherKeyDropsIt) {
  ScriptKeySource source("<Press 3 5><S-Drag 4 90 right>x<Click 25 1>");
  Keyboard kb = editor_keyboard(source);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(kb.take_one());
  EXPECT_EQ(kb.read_key(), std::string("\0\xfe", 2));
  EXPECT_EQ(kb.take_mouse(), (MouseEvent{MouseAction::kPress, kLeftButton, 3, 5, 0}));
  EXPECT_FALSE(kb.take_mouse());  // taken once
  EXPECT_EQ(kb.read_key(), std::string("\0\xfe", 2));
  EXPECT_EQ(kb.read_key(), "x");
  EXPECT_FALSE(kb.take_mouse());  // the drag was passed over, and the key after it has none
  EXPECT_EQ(kb.read_key(), std::string("\0\xfe", 2));
  EXPECT_EQ(kb.take_mouse(), (MouseEvent{MouseAction::kPress, kLeftButton, 25, 1, 0}));
  EXPECT_EQ(kb.read_key(), std::string("\0\xfe", 2));
  EXPECT_EQ(kb.take_mouse(), (MouseEvent{MouseAction::kRelease, kLeftButton, 25, 1, 0}));
  EXPECT_THROW(ScriptKeySource("<Press 3>"), std::invalid_argument);
}

// A loop that reads no keys gets a mouse key's report instead of a queued key, and the keys
// around it stay queued in order, the report of a later mouse key with its own key.
TEST(KeyboardQueue, TakingKeysButTheMouseGivesTheReportsBackAndQueuesTheRest) {
  ScriptKeySource source("a<Click 3 5>b<Press 7 8>");
  Keyboard kb = editor_keyboard(source);
  EXPECT_FALSE(kb.take_one_but_mouse());
  EXPECT_EQ(kb.take_one_but_mouse(), (MouseEvent{MouseAction::kPress, kLeftButton, 3, 5, 0}));
  EXPECT_EQ(kb.take_one_but_mouse(), (MouseEvent{MouseAction::kRelease, kLeftButton, 3, 5, 0}));
  EXPECT_FALSE(kb.take_one_but_mouse());
  ASSERT_TRUE(kb.take_one());
  EXPECT_EQ(kb.read_key(), "a");
  EXPECT_EQ(kb.read_key(), "b");
  EXPECT_EQ(kb.read_key(), std::string("\0\xfe", 2));
  EXPECT_EQ(kb.take_mouse(), (MouseEvent{MouseAction::kPress, kLeftButton, 7, 8, 0}));
  EXPECT_EQ(kb.read_key(), "");
}

// A click on a label presses its slot as the key would: pending until the next poll point,
// and only while the slot is on.
TEST(KeyboardSlots, PressingASlotMarksItPendingAsItsKeyWould) {
  ScriptKeySource source("x");
  Keyboard kb(source);
  int runs = 0;
  kb.bind(3, [&runs] { ++runs; });
  EXPECT_FALSE(kb.press_slot(3));  // off
  EXPECT_FALSE(kb.any_pending());
  kb.enable(3);
  EXPECT_TRUE(kb.press_slot(3));
  EXPECT_TRUE(kb.slot(3).pending);
  EXPECT_FALSE(kb.take_one());  // no key is taken while a slot is pending
  kb.run_pending();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(kb.any_pending());
  EXPECT_EQ(kb.read_key(), "x");
}

}  // namespace

// A handler that ends its poll point: the handlers after it stay pending for the next one, and
// the count of running handlers is one inside a handler, two inside one it runs, none after.
TEST(KeyboardQueue, AHandlerEndingThePollPointLeavesTheRestPending) {
  ScriptKeySource source("<F1><F2><F3>");
  Keyboard kb = editor_keyboard(source);
  std::string ran;
  std::vector<int> depths;
  kb.bind(1, [&] {
    ran += '1';
    depths.push_back(kb.handlers_running());
    kb.end_poll_point();
  });
  kb.bind(2, [&] {
    ran += '2';
    depths.push_back(kb.handlers_running());
  });
  kb.bind(3, [&] { ran += '3'; });
  while (kb.take_one(true)) {  // all three keys, though a slot is pending
  }
  kb.run_pending();
  EXPECT_EQ(ran, "1");
  EXPECT_TRUE(kb.any_pending());
  EXPECT_EQ(kb.handlers_running(), 0);
  kb.run_pending();
  EXPECT_EQ(ran, "123");
  EXPECT_FALSE(kb.any_pending());
  EXPECT_EQ(depths, (std::vector<int>{1, 1}));
}
