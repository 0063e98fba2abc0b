// The editor's trapped-key table in text mode, wiring every command's key.
#include "program/text_mode_keys.h"

#include <array>

#include "console/check.h"
#include "draw/alt_box_screen.h"
#include "draw/boxes.h"
#include "draw/centering.h"
#include "draw/graphics_mode.h"
#include "draw/intersection.h"
#include "draw/line_draw.h"
#include "editor/editing_keys.h"
#include "editor/grid.h"
#include "files/file_menu.h"
#include "help/help_pages.h"
#include "program/exit_question.h"
#include "programmer/questionnaire.h"

namespace program {
namespace {

using console::kAlt;
using console::kCtrl;
using editor::key_of;

// Ties the trapped key slots of text mode to the commands they run, and the ten function keys to
// their labels. Both tables are compile-time constants checked by static assertions, so a
// misplaced label stops the build. Slots 1 to 14 leave the key empty, while 15 to 22 name the Ctrl
// or Alt key that triggers them. In soft_key_setup the labels are fetched one by one before the
// bindings are applied.
constexpr auto kTextMode = std::to_array<editor::Binding>({
    {1, {}, &help::main_help},
    {2, {}, &files::file_menu},
    {3, {}, &draw::alt_box_screen},
    {4, {}, &programmer::programmers_interface},
    {5, {}, &draw::intersection},
    {6, {}, &draw::line_draw_mode},
    {7, {}, &editor::repaint},
    {8, {}, &draw::graphics_mode_on},
    {9, {}, &initialise_command},
    {10, {}, &exit_question},
    {11, {}, &editor::cursor_up},
    {12, {}, &editor::cursor_left},
    {13, {}, &editor::cursor_right},
    {14, {}, &editor::cursor_down},
    {15, key_of('w', kCtrl), &editor::erase_up},
    {16, key_of('z', kCtrl), &editor::erase_down},
    {17, key_of('a', kCtrl), &editor::erase_left},
    {18, key_of('s', kCtrl), &editor::erase_right},
    {19, key_of(console::NamedKey::kHome, kAlt), &draw::mark_special_box},
    {20, key_of('c', kCtrl), &draw::centre_line},
    {21, key_of(console::NamedKey::kDel, kAlt), &editor::delete_line},
    {22, key_of(console::NamedKey::kIns, kAlt), &editor::insert_line},
});
static_assert(editor::slots_unique_and_in_range(kTextMode));

// F8's label says which mode it turns on, and comes from the state (editor::EditorState::f8_label).
constexpr auto kLabels = std::to_array<editor::KeyLabel>({
    {1, "Help"},
    {2, "File"},
    {3, "AltBox"},
    {4, "Prog"},
    {5, "Xing"},
    {6, "Draw"},
    {7, "Redraw"},
    {8, ""},
    {9, "Init"},
    {10, "Exit"},
});
// Entry i must carry key i + 1, so index 7 has to be F8; swapping two rows would otherwise show a
// key under another's label.
static_assert([] {
  for (size_t i = 0; i < kLabels.size(); ++i) {
    if (kLabels[i].key != static_cast<int>(i) + 1) return false;
  }
  return kLabels.size() == 10;
}());  // text_mode_label reads a key's label by its place

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const editor::Binding> text_mode_bindings() {
  return kTextMode;
}

// Key must be 1 to 10, because key - 1 is the index. Key 8 gives an empty text, which is why
// soft_key_setup takes that label from the state.
std::string_view text_mode_label(int key) {
  VISTREL_CHECK(key >= 1 && key <= 10);
  return kLabels[static_cast<size_t>(key - 1)].text;
}

editor::KeyTable text_mode_keys() {
  return {"text mode", kTextMode, kLabels};
}

}  // namespace program
