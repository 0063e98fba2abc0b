// Ending the program through the exit question, and restarting it at Initialise.
#include "program/exit_question.h"

#include <cctype>

#include "editor/app.h"
#include "editor/restart.h"
#include "files/screen_file.h"
#include "window/prompt_box.h"

namespace program {

void exit_question(editor::App& app) {
  console::Display& display = app.console.display();
  window::draw_prompt_box(app.console, 21);
  display.locate(22, 31, true, 6, 7);
  std::string answer;
  app.console.input_text("Have You Saved (Y/N):", answer);
  display.reset_text_mode();
  display.set_colours(7, 0);
  app.state.editor.exit_after_save = true;
  if (answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) == 'Y') {
    display.clear();
    throw editor::ProgramEnd{};
  }
  files::save_screen(app);
}

void initialise_command(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  console::Keyboard& keyboard = app.console.keyboard();
  // Run by the main loop's own poll point, with no handler under it, nothing is left to
  // abandon but that pass: the handlers after it stay pending (as the throw leaves them), the
  // pass reads no key, and the main loop returns to program::run, which initialises.
  if (ed.in_main_pass && keyboard.handlers_running() == 1) {
    ed.initialise_asked = true;
    keyboard.end_poll_point();
    return;
  }
  throw editor::Resume{editor::RestartPoint::kInitialise};
}

}  // namespace program
