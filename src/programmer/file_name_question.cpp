// Asking for the output file's name, then writing the output.
#include "programmer/file_name_question.h"

#include <string>

#include "editor/app.h"
#include "programmer/mode_screen.h"
#include "programmer/output_writer.h"
#include "window/prompt_box.h"

namespace programmer {
void file_name_question(editor::App& app) {
  console::Display& display = app.console.display();
  OutputSettings& settings = app.state.programmer.output;
  display.set_colours(14, 1);
  for (;;) {
    // A name that is too long brings the box back in the colours then in force, grey on black.
    window::write_prompt_box_rows(app.console, kPromptBoxRow);
    display.locate(kPromptRow, 31, true, 6, 7);
    std::string name;
    app.console.input_text("Filename:", name);
    display.set_colours(7, 0);
    if (name.empty()) {
      back_to_editor(app);
      return;
    }
    if (name.size() > window::kLongestTypedName) continue;
    settings.output_file_name = name;
    write_formatted_output(app);
    return;
  }
}

}  // namespace programmer
