// Writing the formatted output file and moving the start number on.
#include "programmer/output_writer.h"

#include "console/cp437.h"
#include "editor/app.h"
#include "programmer/formatted_output.h"
#include "programmer/mode_screen.h"
#include "window/file_message.h"

namespace programmer {

void write_formatted_output(editor::App& app) {
  window::show_status_word(app.console, kPromptRow, "Saving  ");
  OutputSettings& settings = app.state.programmer.output;
  const FormattedOutput output =
      format_output(settings, app.state.editor.screen, app.state.programmer.output_format);
  // The name was typed in code page 437; the file system knows names in UTF-8.
  const os::FileResult result =
      app.services().save_file(console::cp437_to_utf8(settings.output_file_name), output.bytes);
  if (result.ok) {
    settings.start_number = output.start_number;
    settings.start_text = output.start_text;
  } else {
    show_failure(app, "Can't save", result);
  }
  back_to_editor(app);
}

}  // namespace programmer
