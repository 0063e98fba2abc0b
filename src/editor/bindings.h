// Key tables as data: which command a trapped slot runs, the key a user-defined slot is matched
// on, and the soft-key labels a mode shows for its function keys.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "console/keyboard.h"
#include "console/pc_key.h"

namespace editor {

class App;

// The key a user-defined slot (15 to 25) is matched on: the shift state and the scan code of a
// key press. Slots 1 to 14 are F1 to F10 and the arrows, whatever key a row gives them.
struct SlotKey {
  uint8_t shift = 0;
  uint8_t scan = 0;
  bool operator==(const SlotKey&) const = default;
};

// The slot key of a named key or a character key held with the modifiers: Ctrl+W is
// key_of('w', kCtrl), Alt+Home key_of(NamedKey::kHome, kAlt). A character is written as the key
// gives it unshifted (a lower-case letter), since Shift is part of the shift state matched.
constexpr SlotKey key_of(console::NamedKey key, uint8_t mods = 0) {
  const console::PcKey pc = console::named_key(key, mods);
  return {pc.shift, pc.scan};
}
constexpr SlotKey key_of(char ch, uint8_t mods) {
  const std::optional<console::PcKey> pc = console::char_key(static_cast<uint8_t>(ch), mods);
  return pc ? SlotKey{pc->shift, pc->scan} : SlotKey{};
}

// One row of a mode's slot table.
struct Binding {
  int slot;
  SlotKey key;  // user-defined slots only
  void (*command)(App&);
};

// One soft-key label: key 1 to 10 and its text.
struct KeyLabel {
  int key;
  std::string_view text;
};

// A mode's keys: its slot table and the soft-key labels it shows. A label whose text the mode
// takes from its state when it shows the line (a graphics character, the pen) has the text it
// starts with, or none.
struct KeyTable {
  std::string_view name;
  std::span<const Binding> bindings;
  std::span<const KeyLabel> labels;
};

// Whether each slot of a table lies in 1 to 25 and is listed once, as apply_bindings checks.
constexpr bool slots_unique_and_in_range(std::span<const Binding> table) {
  uint32_t seen = 0;
  for (const Binding& b : table) {
    if (b.slot < 1 || b.slot > console::kSlotCount) return false;
    const uint32_t bit = 1u << (b.slot - 1);
    if ((seen & bit) != 0) return false;
    seen |= bit;
  }
  return true;
}

// Defines the user keys of the table, enables every slot in it and binds its command.
void apply_bindings(App& app, std::span<const Binding> table);
// Exactly the table: every slot it does not list is switched off, then the table is applied.
void use_only(App& app, std::span<const Binding> table);
// Binds the commands of the table only; which slots are enabled and their keys stay. Every
// command bound records its step in the undo history when it has run.
void bind_handlers(App& app, std::span<const Binding> table);

}  // namespace editor
