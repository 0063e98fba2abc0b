// Running a mode: its keys switched on alone, the passes until the leave-mode mark, the keyboard
// given back.
#include "editor/mode_runner.h"

#include <optional>

#include "editor/modes.h"
#include "window/key_wait.h"

namespace editor {
namespace {

void run_passes(App& app, const Mode& mode) {
  EditorState& ed = app.state.editor;
  const auto leaving = [&ed] { return ed.leave_mode_mark; };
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

ModeKeys::ModeKeys(App& app, std::span<const Binding> table)
    : app_(app), found_(app.console.keyboard().slots()) {
  // A mark left set would end the mode before it has begun.
  VISTREL_CHECK(!app.state.editor.leave_mode_mark);
  app.console.keyboard().clear_pending();
  use_only(app, table);
}

ModeKeys::~ModeKeys() {
  if (!give_back_) return;
  app_.console.keyboard().restore_slots(found_);
  app_.state.editor.leave_mode_mark = false;
}

void run_mode(App& app, const Mode& mode) {
  with_mode_keys(app, mode.keys.bindings, [&app, &mode] {
    if (!mode.keys.labels.empty()) set_soft_keys(app.console.display(), mode.keys.labels);
    if (mode.start != nullptr) mode.start(app);
    run_passes(app, mode);
  });
}

}  // namespace editor
