// Graphics character mode: F1 to F10 hand a character of the current set to the main loop,
// Alt+1 to Alt+8 choose the set, and Ctrl+C, Alt+Del and Alt+Ins move to slots 23 to 25.
#include "draw/graphics_mode.h"

#include <array>
#include <string>

#include "console/pc_key.h"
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
// clang-format off
constexpr std::array<editor::Binding, 21> kGraphicsMode = {{
    {1, 0, 0, &type_graphics_character<1>},
    {2, 0, 0, &type_graphics_character<2>},
    {3, 0, 0, &type_graphics_character<3>},
    {4, 0, 0, &type_graphics_character<4>},
    {5, 0, 0, &type_graphics_character<5>},
    {6, 0, 0, &type_graphics_character<6>},
    {7, 0, 0, &type_graphics_character<7>},
    {8, 0, 0, &type_graphics_character<8>},
    {9, 0, 0, &type_graphics_character<9>},
    {10, 0, 0, &type_graphics_character<10>},
    {15, kAlt, 2, &select_graphics_set<1>},  // Alt+1
    {16, kAlt, 3, &select_graphics_set<2>},  // Alt+2
    {17, kAlt, 4, &select_graphics_set<3>},  // Alt+3
    {18, kAlt, 5, &select_graphics_set<4>},  // Alt+4
    {19, kAlt, 6, &select_graphics_set<5>},  // Alt+5
    {20, kAlt, 7, &select_graphics_set<6>},  // Alt+6
    {21, kAlt, 8, &select_graphics_set<7>},  // Alt+7
    {22, kAlt, 9, &select_graphics_set<8>},  // Alt+8
    {23, kCtrl, 46, &centre_line},           // Ctrl+C
    {24, kAlt, 83, &editor::delete_line},    // Alt+Del
    {25, kAlt, 82, &editor::insert_line},    // Alt+Ins
}};
// clang-format on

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
