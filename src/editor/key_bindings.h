// The editor's trapped-key table in text mode: slot, key, label and command.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace editor {

class App;

struct Binding {
  int slot;
  uint8_t shift;  // user-defined slots only
  uint8_t scan;
  void (*command)(App&);
};

// Slots 1 to 22 of text mode.
std::span<const Binding> text_mode_bindings();

// The text-mode labels of F1 to F10; F8's comes from the F8 label text.
std::string_view text_mode_label(int key);

// Binds, defines and enables the slots of a table.
void apply_bindings(App& app, std::span<const Binding> table);

}  // namespace editor
