// The output file.
#include "programmer/output_writer.h"

#include "editor/app.h"
#include "platform/cp437.h"
#include "programmer/formatted_output.h"
#include "programmer/mode_screen.h"

namespace programmer {

void write_formatted_output(editor::App& app) {
  platform::Display& display = app.console.display();
  display.set_colours(12, 0);
  display.locate(kPromptRow, 31, false);
  display.write_text("Saving  ");
  display.set_colours(7, 0);
  OutputSettings& settings = app.state.programmer.output;
  const FormattedOutput output = format_output(settings, app.state.editor.screen);
  // The name was typed in code page 437; the file system knows names in UTF-8.
  const platform::FileResult result =
      app.services().save_file(platform::cp437_to_utf8(settings.output_file_name), output.bytes);
  if (result.ok) {
    settings.start_number = output.start_number;
    settings.start_text = output.start_text;
  } else {
    show_failure(app, "Can't save", result);
  }
  back_to_editor(app);
}

}  // namespace programmer
