// The editor's trapped-key table in text mode.
#include "editor/key_bindings.h"

#include <array>

#include "draw/boxes.h"
#include "draw/centering.h"
#include "draw/graphics_mode.h"
#include "draw/intersection.h"
#include "draw/line_draw.h"
#include "draw/alt_box_selection.h"
#include "editor/app.h"
#include "editor/editing_keys.h"
#include "editor/exit_question.h"
#include "files/file_menu.h"
#include "platform/pc_key.h"
#include "programmer/questionnaire.h"
#include "window/help_pages.h"

namespace editor {
namespace {

using platform::kAlt;
using platform::kCtrl;

// Slots 1 to 14 carry zeros for shift and scan because apply_bindings reads those two only from
// the first user slot on. The array size must match the rows: with a row too few, the last entry
// would be slot 0 with a null command.
constexpr std::array<Binding, 22> kTextMode = {{
    {1, 0, 0, &window::main_help},
    {2, 0, 0, &files::file_menu},
    {3, 0, 0, &draw::special_box_selection},
    {4, 0, 0, &programmer::programmers_interface},
    {5, 0, 0, &draw::intersection},
    {6, 0, 0, &draw::line_draw_mode},
    {7, 0, 0, &redraw},
    {8, 0, 0, &draw::graphics_mode_on},
    {9, 0, 0, &initialise_command},
    {10, 0, 0, &exit_question},
    {11, 0, 0, &cursor_up},
    {12, 0, 0, &cursor_left},
    {13, 0, 0, &cursor_right},
    {14, 0, 0, &cursor_down},
    {15, kCtrl, 17, &erase_up},               // Ctrl+W
    {16, kCtrl, 44, &erase_down},             // Ctrl+Z
    {17, kCtrl, 30, &erase_left},             // Ctrl+A
    {18, kCtrl, 31, &erase_right},            // Ctrl+S
    {19, kAlt, 71, &draw::mark_special_box},  // Alt+Home
    {20, kCtrl, 46, &draw::centre_line},      // Ctrl+C
    {21, kAlt, 83, &delete_line},             // Alt+Del
    {22, kAlt, 82, &insert_line},             // Alt+Ins
}};

// Entry 0 is F1, in the order of slots 1 to 10 above, so a command moved to another function key
// needs its label moved too.
constexpr std::array<std::string_view, 10> kLabels = {"Help", "File",   "AltBox", "Prog", "Xing",
                                                      "Draw", "Redraw", "",       "Init", "Exit"};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Binding> text_mode_bindings() {
  return kTextMode;
}

// The caller must keep key within 1 to 10, as the index is not checked: 1 reads entry 0 and 10
// reads entry 9.
std::string_view text_mode_label(int key) {
  return kLabels[static_cast<size_t>(key - 1)];
}

// Slots the table does not list keep their key, handler and enabled state. User keys are defined
// before any slot is enabled, so none is switched on with an earlier key.
void apply_bindings(App& app, std::span<const Binding> table) {
  platform::Keyboard& keyboard = app.console.keyboard();
  for (const Binding& b : table) {
    if (b.slot >= platform::kFirstUserSlot) keyboard.define_key(b.slot, b.shift, b.scan);
  }
  for (const Binding& b : table) keyboard.enable(b.slot);
  for (const Binding& b : table) {
    // The handler keeps its own copy of the pointer and does not depend on the table afterwards;
    // app is held by reference and must outlive the binding.
    void (*command)(App&) = b.command;
    keyboard.bind(b.slot, [&app, command] { command(app); });
  }
}

}  // namespace editor
