// Putting a slot table onto the keyboard.
#include "editor/bindings.h"

#include "editor/app.h"
#include "editor/undo.h"

namespace editor {

void apply_bindings(App& app, std::span<const Binding> table) {
  console::Keyboard& keyboard = app.console.keyboard();
  for (const Binding& b : table) {
    if (b.slot >= console::kFirstUserSlot) keyboard.define_key(b.slot, b.shift, b.scan);
  }
  for (const Binding& b : table) keyboard.enable(b.slot);
  bind_handlers(app, table);
}

void bind_handlers(App& app, std::span<const Binding> table) {
  console::Keyboard& keyboard = app.console.keyboard();
  for (const Binding& b : table) {
    void (*command)(App&) = b.command;
    // Each run of a command ends with its record in the undo history.
    keyboard.bind(b.slot, [&app, command] {
      command(app);
      record_step(app);
    });
  }
}

}  // namespace editor
