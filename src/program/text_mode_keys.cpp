// The editor's trapped-key table in text mode, wiring every command's key.
#include "program/text_mode_keys.h"

#include <array>

#include "console/check.h"
#include "console/pc_key.h"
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

constexpr std::array<editor::Binding, 22> kTextMode = {{
    {1, 0, 0, &help::main_help},
    {2, 0, 0, &files::file_menu},
    {3, 0, 0, &draw::alt_box_screen},
    {4, 0, 0, &programmer::programmers_interface},
    {5, 0, 0, &draw::intersection},
    {6, 0, 0, &draw::line_draw_mode},
    {7, 0, 0, &editor::repaint},
    {8, 0, 0, &draw::graphics_mode_on},
    {9, 0, 0, &initialise_command},
    {10, 0, 0, &exit_question},
    {11, 0, 0, &editor::cursor_up},
    {12, 0, 0, &editor::cursor_left},
    {13, 0, 0, &editor::cursor_right},
    {14, 0, 0, &editor::cursor_down},
    {15, kCtrl, 17, &editor::erase_up},       // Ctrl+W
    {16, kCtrl, 44, &editor::erase_down},     // Ctrl+Z
    {17, kCtrl, 30, &editor::erase_left},     // Ctrl+A
    {18, kCtrl, 31, &editor::erase_right},    // Ctrl+S
    {19, kAlt, 71, &draw::mark_special_box},  // Alt+Home
    {20, kCtrl, 46, &draw::centre_line},      // Ctrl+C
    {21, kAlt, 83, &editor::delete_line},     // Alt+Del
    {22, kAlt, 82, &editor::insert_line},     // Alt+Ins
}};

constexpr std::array<std::string_view, 10> kLabels = {"Help", "File",   "AltBox", "Prog", "Xing",
                                                      "Draw", "Redraw", "",       "Init", "Exit"};

}  // namespace

std::span<const editor::Binding> text_mode_bindings() {
  return kTextMode;
}

std::string_view text_mode_label(int key) {
  VISTREL_CHECK(key >= 1 && key <= 10);
  return kLabels[static_cast<size_t>(key - 1)];
}

}  // namespace program
