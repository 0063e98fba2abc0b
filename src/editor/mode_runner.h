// The mode runner: one way to run every mode that waits for keys, from its key table.
#pragma once

#include <string>

#include "editor/bindings.h"

namespace editor {

class App;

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

}  // namespace editor
