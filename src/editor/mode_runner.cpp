// Running a mode: its keys switched on alone, the passes until the leave-mode mark, the keyboard
// given back.
#include "editor/mode_runner.h"

#include "console/check.h"
#include "console/key_source.h"
#include "editor/app.h"
#include "editor/modes.h"
#include "window/key_wait.h"

namespace editor {
namespace {

// The keyboard's slots as the mode found them, given back when the mode ends, and the
// leave-mode mark cleared, however the mode is left (a restart point's exception too). Marks
// pending when the mode starts are kept aside with their slots: a key pressed for the keys
// before the mode runs with those keys once it has ended, never with the mode's.
class KeyboardKept {
 public:
  explicit KeyboardKept(App& app) : app_(app), slots_(app.console.keyboard().slots()) {
    app.console.keyboard().clear_pending();
  }
  ~KeyboardKept() {
    if (!given_back_) return;
    app_.console.keyboard().restore_slots(slots_);
    app_.state.editor.leave_mode = false;
  }
  KeyboardKept(const KeyboardKept&) = delete;
  KeyboardKept& operator=(const KeyboardKept&) = delete;

  // The mode is not left after all: everything stays as the mode has it.
  void keep_mode() { given_back_ = false; }

 private:
  App& app_;
  console::Keyboard::Slots slots_;
  bool given_back_ = true;
};

void run_passes(App& app, const Mode& mode) {
  EditorState& ed = app.state.editor;
  const auto leaving = [&ed] { return ed.leave_mode; };
  const auto after = [&app, &mode] {
    if (mode.after_handlers != nullptr) mode.after_handlers(app);
  };
  if (!mode.reads_keys) {
    while (window::poll_pass(app.console, leaving, after)) {
    }
    return;
  }
  for (;;) {
    const std::optional<std::string> key = window::key_pass(app.console, leaving, after);
    if (!key) return;
    if (!key->empty() && mode.other_key != nullptr) mode.other_key(app, *key);
  }
}

}  // namespace

void run_mode(App& app, const Mode& mode) {
  EditorState& ed = app.state.editor;
  console::Keyboard& keyboard = app.console.keyboard();
  // A mark left set would end the mode before it has begun.
  VISTREL_CHECK(!ed.leave_mode);
  KeyboardKept kept(app);
  use_only(app, mode.keys.bindings);
  if (!mode.keys.labels.empty()) set_soft_keys(app.console.display(), mode.keys.labels);
  if (mode.start != nullptr) mode.start(app);
  try {
    run_passes(app, mode);
  } catch (const console::ScriptEnd&) {
    // A key script used up stops the program where it stands, as a person who stops typing
    // would leave it: the mode is not left, and a test reads the keyboard as the mode has it.
    kept.keep_mode();
    throw;
  }
  // The mode's own marks end with it: none may be left for the keys it gives back.
  VISTREL_CHECK(!keyboard.any_pending());
}

}  // namespace editor
