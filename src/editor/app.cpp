// Start-up, Initialise, the soft-key set-up and the main loop, with the restart points.
#include "editor/app.h"

#include "draw/boxes.h"
#include "draw/centering.h"
#include "draw/graphics_mode.h"
#include "editor/editing_keys.h"
#include "editor/key_bindings.h"
#include "files/screen_file.h"
#include "programmer/prepare_presets.h"
#include "window/opening_screens.h"

namespace editor {

std::vector<std::string> split_command_tail(std::string_view tail) {
  std::vector<std::string> words;
  if (tail.empty()) return words;
  std::string rest = std::string(tail) + " ";
  while (!rest.empty() && words.size() < 15) {
    size_t blank = rest.find(' ');
    std::string word = rest.substr(0, blank);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    words.push_back(word);
    rest = rest.substr(blank + 1);
  }
  return words;
}

App::App(platform::Console& console_in, std::vector<std::string> words)
    : console(console_in),
      own_services_(std::make_unique<platform::SystemServices>()),
      services_(own_services_.get()) {
  state.editor.words = std::move(words);
}

App::App(platform::Console& console_in, std::vector<std::string> words,
         platform::Services& services_in)
    : console(console_in), services_(&services_in) {
  state.editor.words = std::move(words);
}

int App::run() {
  start_up();
  RestartPoint point = RestartPoint::kInitialise;
  for (;;) {
    try {
      if (point == RestartPoint::kInitialise) initialise();
      point = RestartPoint::kSoftKeySetup;
      for (;;) {
        soft_key_setup();
        main_loop();
      }
    } catch (const Resume& resume) {
      point = resume.point;
    } catch (const ProgramEnd&) {
      return 0;
    }
  }
}

void App::start_up() {
  // Direct video writes go to the shown page and never wait for the retrace.
  state.window.display_page = 0;
  state.window.fast = 1;
  platform::Display& display = console.display();
  display.set_colours(7, 0);
  window::show_title_page(*this);
  window::show_distribution_notice(*this);
  display.clear();
  display.write_line("Turning off NumLock, INSERT, CAPS lock, and Scroll Lock!");
  display.write_line("On certain keyboards, these functions interfere with proper operation.");
  // With Num Lock or Caps Lock on, the user-defined Ctrl and Alt keys would never match.
  services().keyboard_toggle_setter(0, 0, 0, 0);
  int16_t minor = 0;
  services().dos_version(state.dos_major, minor);
  // Below version 3 the presets file is looked for in the current directory rather than beside
  // the program, and a notice says so.
  if (state.dos_major < 3) {
    display.clear();
    window::show_dos_version_notice(*this);
    display.clear();
  }
  programmer::prepare_presets(*this);
}

void App::initialise() {
  EditorState& ed = state.editor;
  ed.ruler_flag = 0;
  ed.leave_mode = false;
  ed.restore_keys = false;
  ed.ruler_text = std::string(kRulerText);
  ed.f8_label = std::string(kTextModeLabel);
  state.graphics.current_set = 1;
  draw::fill_graphics_sets(state.graphics);
  state.drawing.box_mark.kind = draw::BoxKind::kNone;
  clear_grids(*this);
  platform::Display& display = console.display();
  display.set_colours(7, 0);
  display.clear();
  display.locate(1, 1, true, 0, 7);
  ed.cursor_row = 1;
  ed.cursor_col = 1;
  state.files.menu_redo = false;
  // A name on the command line is loaded once; the load empties word 0, so F9 never loads again.
  if (!ed.words.empty() && !ed.words[0].empty()) files::load_screen(*this);
}

void App::soft_key_setup() {
  platform::Display& display = console.display();
  display.hide_key_labels();
  for (int key = 1; key <= 10; ++key) display.set_key_label(key, "");
  for (int key = 1; key <= 10; ++key) {
    display.set_key_label(
        key, key == 8 ? std::string_view(state.editor.f8_label) : text_mode_label(key));
  }
  display.show_key_labels();
  state.editor.restore_keys = false;
  apply_bindings(*this, text_mode_bindings());
  // Graphics mode stays on through a restart with its own labels and keys.
  if (state.editor.graphics_mode()) draw::resume_graphics_mode(*this);
}

void App::main_loop() {
  EditorState& ed = state.editor;
  for (;;) {
    console.run_pending();
    // A mode that has ended gets the editor's keys back before another key is taken from the
    // terminal, so a key typed ahead is never matched against the mode's bindings. Keys that
    // are already queued are typed first, as they were pressed before.
    if (ed.pending_key.empty() && ed.restore_keys && console.keyboard().queue_empty() &&
        !console.keyboard().any_pending()) {
      return;
    }
    if (ed.pending_key.empty()) ed.pending_key = console.read_key();
    ed.leave_mode = false;
    if (ed.graphics_mode()) draw::bind_graphics_keys(*this);
    if (ed.pending_key.empty()) {
      if (ed.restore_keys) return;
      console.idle();
      continue;
    }
    if (ed.pending_key.size() == 2) {
      auto first = static_cast<uint8_t>(ed.pending_key[0]);
      auto second = static_cast<uint8_t>(ed.pending_key[1]);
      ed.pending_key.clear();
      if (first == 0) dispatch_extended(second);
      continue;
    }
    if (!dispatch_character(static_cast<uint8_t>(ed.pending_key[0]))) return;
  }
}

void App::dispatch_extended(uint8_t code) {
  switch (code) {
    case 82:
      insert_character(*this);
      break;
    case 83:
      delete_character(*this);
      break;
    case 71:
      draw::mark_single_box(*this);
      break;
    case 81:
      draw::draw_box(*this);
      break;
    case 119:
      draw::mark_double_box(*this);
      break;
    case 46:
      draw::centre_page_horizontally(*this);
      break;
    case 47:
      draw::centre_page_vertically(*this);
      break;
    case 19:
      toggle_ruler(*this);
      break;
    case 35:
      if (state.editor.graphics_mode()) draw::graphics_help(*this);
      break;
    default:
      return;
  }
  state.editor.leave_mode = false;
}

bool App::dispatch_character(uint8_t ch) {
  EditorState& ed = state.editor;
  switch (ch) {
    case 13:
      ed.pending_key.clear();
      enter(*this);
      return true;
    case 8:
      ed.pending_key.clear();
      erase_left(*this);
      return true;
    case 9:
      ed.pending_key.clear();
      tab(*this);
      return true;
    case 34:
      ed.pending_key.clear();
      return true;
    case 27:
      if (ed.graphics_mode()) {
        // Esc ends graphics mode: back to the soft-key set-up with the text-mode keys.
        ed.pending_key.clear();
        ed.f8_label = std::string(kTextModeLabel);
        return false;
      }
      break;
    default:
      break;
  }
  type_character(*this);
  return true;
}

}  // namespace editor
