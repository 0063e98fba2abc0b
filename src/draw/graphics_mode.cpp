// Graphics character mode: F1 to F10 hand a character of the current set to the main loop,
// Alt+1 to Alt+8 choose the set, and Ctrl+C, Alt+Del and Alt+Ins move to slots 23 to 25.
#include "draw/graphics_mode.h"

#include <array>
#include <string>

#include "draw/centering.h"
#include "editor/app.h"
#include "editor/bindings.h"
#include "editor/editing_keys.h"
#include "editor/modes.h"
#include "editor/undo.h"

namespace draw {
namespace {

using console::kAlt;
using console::kCtrl;
using editor::key_of;

// The character is typed by the main loop, exactly as if the key had given it.
template <int Key>
void type_graphics_character(editor::App& app) {
  app.state.editor.pending_key =
      std::string(1, static_cast<char>(app.state.graphics.character(Key)));
  editor::keep_run_open(app);  // the character joins the typing run when the main loop types it
}

// Puts the ten characters of the current set on the soft-key line.
void show_set_labels(editor::App& app);

template <int Set>
void select_graphics_set(editor::App& app) {
  app.state.graphics.current_set = Set;
  show_set_labels(app);
}

// Slots 11 to 14 keep the cursor moves of text mode and are not listed.
constexpr auto kGraphicsMode = std::to_array<editor::Binding>({
    {1, {}, &type_graphics_character<1>},
    {2, {}, &type_graphics_character<2>},
    {3, {}, &type_graphics_character<3>},
    {4, {}, &type_graphics_character<4>},
    {5, {}, &type_graphics_character<5>},
    {6, {}, &type_graphics_character<6>},
    {7, {}, &type_graphics_character<7>},
    {8, {}, &type_graphics_character<8>},
    {9, {}, &type_graphics_character<9>},
    {10, {}, &type_graphics_character<10>},
    {15, key_of('1', kAlt), &select_graphics_set<1>},
    {16, key_of('2', kAlt), &select_graphics_set<2>},
    {17, key_of('3', kAlt), &select_graphics_set<3>},
    {18, key_of('4', kAlt), &select_graphics_set<4>},
    {19, key_of('5', kAlt), &select_graphics_set<5>},
    {20, key_of('6', kAlt), &select_graphics_set<6>},
    {21, key_of('7', kAlt), &select_graphics_set<7>},
    {22, key_of('8', kAlt), &select_graphics_set<8>},
    {23, key_of('c', kCtrl), &centre_line},
    {24, key_of(console::NamedKey::kDel, kAlt), &editor::delete_line},
    {25, key_of(console::NamedKey::kIns, kAlt), &editor::insert_line},
});
static_assert(editor::slots_unique_and_in_range(kGraphicsMode));

// Every function key's label is the character it types, from the current set.
constexpr auto kGraphicsLabels = std::to_array<editor::KeyLabel>({
    {1, ""},
    {2, ""},
    {3, ""},
    {4, ""},
    {5, ""},
    {6, ""},
    {7, ""},
    {8, ""},
    {9, ""},
    {10, ""},
});

void show_set_labels(editor::App& app) {
  std::array<std::string, kGraphicsKeyCount> texts;
  std::array<editor::KeyLabel, kGraphicsKeyCount> labels{};
  for (int key = 1; key <= kGraphicsKeyCount; ++key) {
    const auto i = static_cast<size_t>(key - 1);
    texts[i] = "  ";
    texts[i] += static_cast<char>(app.state.graphics.character(key));
    texts[i] += "  ";
    labels[i] = {key, texts[i]};
  }
  editor::set_soft_keys(app.console.display(), labels);
}

}  // namespace

editor::KeyTable graphics_mode_keys() {
  return {"graphics mode", kGraphicsMode, kGraphicsLabels};
}

void graphics_mode_on(editor::App& app) {
  app.state.editor.f8_label = std::string(editor::kGraphicsModeLabel);
  console::Keyboard& keyboard = app.console.keyboard();
  editor::disable_slots(keyboard, editor::kEditorSlots);
  app.state.graphics.current_set = 1;
  show_set_labels(app);
  editor::apply_bindings(app, kGraphicsMode);
  editor::enable_slots(keyboard, editor::kArrowSlots);
}

void resume_graphics_mode(editor::App& app) {
  show_set_labels(app);
  editor::apply_bindings(app, kGraphicsMode);
}

void bind_graphics_keys(editor::App& app) {
  editor::bind_handlers(app, kGraphicsMode);
}

}  // namespace draw
