// Start-up, Initialise and the soft-key set-up, with the one place the restart points land.
#include "program/program.h"

#include <array>
#include <cstdlib>

#include "blocks/clip_file.h"
#include "draw/graphics_mode.h"
#include "editor/app.h"
#include "editor/bindings.h"
#include "editor/modes.h"
#include "editor/restart.h"
#include "editor/undo.h"
#include "files/screen_file.h"
#include "help/opening_screens.h"
#include "program/main_loop.h"
#include "program/text_mode_keys.h"
#include "programmer/prepare_presets.h"

namespace program {
namespace {

void start_up(editor::App& app) {
  editor::State& state = app.state;
  // Direct video writes go to the shown page and never wait for the retrace.
  state.window.display_page = 0;
  state.window.fast = 1;
  console::Display& display = app.console.display();
  display.set_colours(7, 0);
  help::show_title_page(app);
  help::show_distribution_notice(app);
  display.clear();
  display.write_line("Turning off NumLock, INSERT, CAPS lock, and Scroll Lock!");
  display.write_line("On certain keyboards, these functions interfere with proper operation.");
  // With Num Lock or Caps Lock on, the user-defined Ctrl and Alt keys would never match.
  app.services().keyboard_toggle_setter(0, 0, 0, 0);
  int16_t minor = 0;
  app.services().dos_version(state.dos_major, minor);
  // Below version 3 the presets file is looked for in the current directory rather than beside
  // the program, and a notice says so.
  if (state.dos_major < 3) {
    display.clear();
    help::show_dos_version_notice(app);
    display.clear();
  }
  programmer::prepare_presets(app);
  // A test gives its own block file before it runs the program.
  if (state.blocks.clip_file.empty()) {
    state.blocks.clip_file =
        blocks::clip_file_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  }
}

void initialise(editor::App& app) {
  editor::State& state = app.state;
  editor::EditorState& ed = state.editor;
  ed.ruler_flag = 0;
  ed.leave_mode_mark = false;
  ed.restore_keys_mark = false;
  ed.ruler_text = std::string(editor::kRulerText);
  ed.f8_label = std::string(editor::kTextModeLabel);
  state.graphics.current_set = 1;
  draw::fill_graphics_sets(state.graphics);
  state.drawing.box_mark.kind = draw::BoxKind::kNone;
  state.blocks.corner_marked = false;
  state.mouse.held = false;  // a press made before is no corner of a block on the fresh page
  editor::clear_grids(app);
  console::Display& display = app.console.display();
  display.set_colours(7, 0);
  display.clear();
  display.locate(1, 1, true, 0, 7);
  ed.cursor_row = 1;
  ed.cursor_col = 1;
  state.files.menu_redo = false;
  // A name on the command line is loaded once; the load empties word 0, so F9 never loads again.
  if (!ed.words.empty() && !ed.words[0].empty()) files::load_screen(app);
}

}  // namespace

void soft_key_setup(editor::App& app) {
  std::array<editor::KeyLabel, 10> labels{};
  for (int key = 1; key <= 10; ++key) {
    labels[static_cast<size_t>(key - 1)] = {
        key, key == 8 ? std::string_view(app.state.editor.f8_label) : text_mode_label(key)};
  }
  editor::set_soft_keys(app.console.display(), labels);
  app.state.editor.restore_keys_mark = false;
  editor::apply_bindings(app, text_mode_bindings());
  // Graphics mode stays on through a restart with its own labels and keys.
  if (app.state.editor.graphics_mode()) draw::resume_graphics_mode(app);
}

void write_new_files_in_utf8(editor::App& app) {
  app.state.files.new_file_format = files::kUtf8ScreenFile;
  app.state.programmer.output_format = os::kUtf8Lf;
}

int run(editor::App& app) {
  start_up(app);
  editor::RestartPoint point = editor::RestartPoint::kInitialise;
  for (;;) {
    try {
      if (point == editor::RestartPoint::kInitialise) initialise(app);
      // What the restart changed (F9 clears the page, start-up loads a file) is a step of the
      // undo history like any command's; the history itself lives on.
      editor::record_step(app);
      point = editor::RestartPoint::kSoftKeySetup;
      for (;;) {
        soft_key_setup(app);
        main_loop(app);
        // F9 at the main loop's poll point ends the loop instead of throwing the restart
        // point: the same restart, without unwinding.
        if (app.state.editor.initialise_asked) {
          app.state.editor.initialise_asked = false;
          point = editor::RestartPoint::kInitialise;
          break;
        }
      }
    } catch (const editor::Resume& resume) {
      point = resume.point;
    } catch (const editor::ProgramEnd&) {
      return 0;
    }
  }
}

}  // namespace program
