// Putting a slot table onto the keyboard.
#include "editor/bindings.h"

#include "console/check.h"
#include "editor/app.h"
#include "editor/undo.h"

namespace editor {

void apply_bindings(App& app, std::span<const Binding> table) {
  VISTREL_CHECK(slots_unique_and_in_range(table));
  console::Keyboard& keyboard = app.console.keyboard();
  for (const Binding& b : table) {
    if (b.slot >= console::kFirstUserSlot) keyboard.define_key(b.slot, b.key.shift, b.key.scan);
  }
  for (const Binding& b : table) keyboard.enable(b.slot);
  bind_handlers(app, table);
}

void use_only(App& app, std::span<const Binding> table) {
  console::Keyboard& keyboard = app.console.keyboard();
  for (int slot = 1; slot <= console::kSlotCount; ++slot) keyboard.disable(slot);
  apply_bindings(app, table);
}

void bind_handlers(App& app, std::span<const Binding> table) {
  console::Keyboard& keyboard = app.console.keyboard();
  for (const Binding& b : table) {
    void (*command)(App&) = b.command;
    // Each run of a command ends with its record in the undo history; an Initialise asked
    // for is recorded once it has been made, as after the restart point.
    keyboard.bind(b.slot, [&app, command] {
      command(app);
      if (!app.state.editor.initialise_asked) record_step(app);
    });
  }
}

}  // namespace editor
