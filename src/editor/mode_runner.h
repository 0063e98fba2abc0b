// The mode runner: one way to run every mode that waits for keys, from its key table.
#pragma once

#include <string>

#include "console/check.h"
#include "console/key_source.h"
#include "editor/app.h"
#include "editor/bindings.h"

namespace editor {

// A mode as data: its keys, and what it does around them.
struct Mode {
  KeyTable keys;
  // Runs once the mode's keys and labels are in place: a mode draws its screen here and sets
  // the labels it takes from its state.
  void (*start)(App& app) = nullptr;
  // A mode that reads keys is given each key no slot takes (nullptr: it is thrown away). A mode
  // that reads none leaves such keys queued for whoever reads next, as the File menu leaves
  // typed letters to the editor.
  bool reads_keys = true;
  void (*other_key)(App& app, const std::string& key) = nullptr;
  // Runs after each poll point at which handlers ran, before the leave-mode mark is looked at.
  void (*after_handlers)(App& app) = nullptr;
};

// Runs a mode until the leave-mode mark is set. Exactly the mode's slots are switched on and
// every other slot is off; its labels are shown (when it has any), then start runs. Every pass
// runs the pending handlers and looks at the keyboard once. When the mode ends, however it is
// left, the mark is cleared and every slot is given back exactly as the mode found it (handler,
// enabled, key, pending mark): the key that ended the mode is used up, and the next key reaches
// whoever reads next, matched against that reader's keys.
void run_mode(App& app, const Mode& mode);

// Exactly a table's slots switched on for as long as it lives, every other slot off, and the
// keyboard given back as it was found when it ends, the leave-mode mark cleared. Marks pending
// when it starts are kept aside with their slots: a key pressed for the keys before runs with
// those keys once the mode has ended, never with the mode's. For a mode that does not wait for
// keys through run_mode (the Programmer's Interface asks for typed lines).
class ModeKeys {
 public:
  ModeKeys(App& app, std::span<const Binding> table);
  ~ModeKeys();
  ModeKeys(const ModeKeys&) = delete;
  ModeKeys& operator=(const ModeKeys&) = delete;

  // The mode is not left after all: the keyboard stays as the mode has it.
  void keep_mode() { give_back_ = false; }

 private:
  App& app_;
  console::Keyboard::Slots found_;
  bool give_back_ = true;
};

// Runs body with a table's keys in place (ModeKeys). A key script used up inside it stops the
// program where it stands, as a person who stops typing would leave it: the mode is not left,
// and a test reads the keyboard as the mode has it. A mode that ends leaves no mark of its own
// pending for the keys it gives back.
template <typename Body>
void with_mode_keys(App& app, std::span<const Binding> table, Body&& body) {
  ModeKeys keys(app, table);
  try {
    body();
  } catch (const console::ScriptEnd&) {
    keys.keep_mode();
    throw;
  }
  VISTREL_CHECK(!app.console.keyboard().any_pending());
}

}  // namespace editor
