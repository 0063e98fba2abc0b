// Slot tables as data: which command a trapped slot runs and, for user-defined slots, its key.
#pragma once

#include <cstdint>
#include <span>

namespace editor {

class App;

// One row of a mode's slot table. Slots 1 to 14 are fixed keys (F1 to F10 and the arrows);
// slots 15 to 25 are defined by the shift state and scan code given here.
struct Binding {
  int slot;
  uint8_t shift;  // user-defined slots only
  uint8_t scan;
  void (*command)(App&);
};

// Defines the user keys of the table, enables every slot in it and binds its command.
void apply_bindings(App& app, std::span<const Binding> table);
// Binds the commands of the table only; which slots are enabled and their keys stay. Every
// command bound records its step in the undo history when it has run.
void bind_handlers(App& app, std::span<const Binding> table);

}  // namespace editor
