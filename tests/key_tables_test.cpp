// Every key table checks out: slots unique and in range, one binding a key, labels that agree
// with the bindings; and the checks themselves catch each kind of fault.
#include "program/key_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "editor/bindings.h"
#include "program/main_loop.h"

namespace {

using console::kAlt;
using console::kCtrl;
using console::NamedKey;
using editor::Binding;
using editor::key_of;
using editor::KeyLabel;
using editor::KeyTable;

// Gives the rows below a command that is not null. The checks only compare the pointer and do not
// call it.
void no_command(editor::App&) {}

// What is wrong with a table, one line a fault.
std::vector<std::string> faults(const KeyTable& table) {
  std::vector<std::string> found;
  const std::string name(table.name);
  // Filled while the bindings are walked and read again by both label checks, so the bindings have
  // to come first.
  std::set<int> slots;
  std::set<std::pair<int, int>> keys;
  for (const Binding& b : table.bindings) {
    const std::string slot = name + " slot " + std::to_string(b.slot);
    if (b.slot < 1 || b.slot > console::kSlotCount) found.push_back(slot + " is out of range");
    // insert reports false for a slot already in the set, so the second row with a slot is the one
    // named, and a third would be named again.
    if (!slots.insert(b.slot).second) found.push_back(slot + " is bound twice");
    if (b.command == nullptr) found.push_back(slot + " has no command");
    if (b.slot < console::kFirstUserSlot) {
      // A fixed slot must leave its key at the default. The continue is needed: those equal
      // default keys would otherwise be reported as missing and as shared.
      if (b.key != editor::SlotKey{}) found.push_back(slot + " is a fixed key but names one");
      continue;
    }
    if (b.key.scan == 0) found.push_back(slot + " names no key");
    // Modifier and scan together make the key, so Ctrl and Alt with the same letter may have
    // different slots.
    if (!keys.insert({b.key.shift, b.key.scan}).second) {
      found.push_back(slot + " is on a key another slot has");
    }
  }
  std::set<int> labelled;
  for (const KeyLabel& label : table.labels) {
    const std::string key = name + " label F" + std::to_string(label.key);
    if (label.key < 1 || label.key > 10) found.push_back(key + " is no function key");
    if (!labelled.insert(label.key).second) found.push_back(key + " is given twice");
    if (!slots.contains(label.key)) found.push_back(key + " names a key the table does not bind");
  }
  // Slots up to 10 are the function keys F1 to F10, and each needs a label. The set is walked in
  // ascending order, which keeps the order of the faults fixed for tests that compare the whole
  // list.
  for (int slot : slots) {
    if (slot <= 10 && !labelled.contains(slot)) {
      found.push_back(name + " slot " + std::to_string(slot) + " is bound without a label");
    }
  }
  return found;
}

TEST(KeyTables, EveryModesTableChecksOut) {
  const std::vector<KeyTable> tables = program::all_key_tables();
  // A new mode's table changes this number; the exact count also shows when a table drops out of
  // the list.
  ASSERT_EQ(tables.size(), 6u);
  std::set<std::string> names;
  for (const KeyTable& table : tables) {
    EXPECT_FALSE(table.bindings.empty()) << table.name;
    // The name starts each fault line, so two tables with one name could not be told apart in a
    // failure.
    EXPECT_TRUE(names.insert(std::string(table.name)).second) << table.name;
    // Comparing with an empty list, rather than testing for emptiness, prints the faults
    // themselves when the check fails.
    EXPECT_EQ(faults(table), std::vector<std::string>{}) << table.name;
  }
}

TEST(KeyTables, TheChecksCatchEachFault) {
  struct Case {
    const char* what;
    std::vector<Binding> bindings;
    std::vector<KeyLabel> labels;
    std::vector<std::string> expected;
  };
  // Each faulty row breaks one rule and is sound otherwise, because the whole list of faults is
  // compared. Slot 2, bound twice, has its label so that a missing label is not reported too, and
  // slot 26 names a key so that only its range is at fault.
  const std::vector<Case> cases = {
      {"a sound table",
       {{1, {}, &no_command}, {15, key_of('w', kCtrl), &no_command}},
       {{1, "Help"}},
       {}},
      {"a slot out of range",
       {{26, key_of('w', kCtrl), &no_command}},
       {},
       {"t slot 26 is out of range"}},
      {"a slot bound twice",
       {{2, {}, &no_command}, {2, {}, &no_command}},
       {{2, "File"}},
       {"t slot 2 is bound twice"}},
      {"two slots on one key",
       {{15, key_of(NamedKey::kHome, kAlt), &no_command},
        {16, key_of(NamedKey::kHome, kAlt), &no_command}},
       {},
       {"t slot 16 is on a key another slot has"}},
      {"a user slot without a key", {{17, {}, &no_command}}, {}, {"t slot 17 names no key"}},
      {"a fixed slot naming a key",
       {{3, key_of('a', kCtrl), &no_command}},
       {{3, "Xing"}},
       {"t slot 3 is a fixed key but names one"}},
      {"a label for an unbound key",
       {{1, {}, &no_command}},
       {{1, "Help"}, {4, "Redraw"}},
       {"t label F4 names a key the table does not bind"}},
      {"a bound function key without a label",
       {{1, {}, &no_command}, {10, {}, &no_command}},
       {{1, "Help"}},
       {"t slot 10 is bound without a label"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(faults({"t", c.bindings, c.labels}), c.expected) << c.what;
  }
}

TEST(KeyTables, TheMainLoopActsOnEachKeyOnce) {
  for (const auto& keys :
       {program::main_loop_extended_keys(), program::main_loop_character_keys()}) {
    // The set is new for each list: a code may stand in both the extended and the character list,
    // but only once in either.
    std::set<int> codes;
    for (const program::LoopKey& key : keys) {
      EXPECT_NE(key.code, 0);
      // The code is turned into an int so that the message shows a number instead of a character.
      EXPECT_TRUE(codes.insert(key.code).second) << "code " << int{key.code} << " twice";
      EXPECT_NE(key.command, nullptr);
    }
  }
}

// Keys named in the tables are the PC's own codes.
static_assert(key_of('w', kCtrl) == editor::SlotKey{kCtrl, 17});
// Slots hold the scan code, not the extended code: Alt+1 has scan 2 here but extended code 120
// below, and Home has scan 71 but extended code 119 with Ctrl.
static_assert(key_of('1', kAlt) == editor::SlotKey{kAlt, 2});
static_assert(key_of(NamedKey::kHome, kAlt) == editor::SlotKey{kAlt, 71});
static_assert(key_of(NamedKey::kPgDn) == editor::SlotKey{0, 81});
static_assert(console::extended_code(NamedKey::kHome, kCtrl) == 119);
static_assert(console::extended_code('z', kAlt) == 44);
static_assert(console::extended_code('1', kAlt) == 120);
// Codes 59 to 68 map to F1 to F10, that is, the code less 58.
static_assert(console::function_key_of(59) == 1 && console::function_key_of(68) == 10);
// 58 lies just before that run and 84 beyond it; both give 0, which means no function key.
static_assert(console::function_key_of(58) == 0 && console::function_key_of(84) == 0);

}  // namespace
