// The Programmer's Interface screens' labels, failure messages and ways back to the editor.
#include "programmer/mode_screen.h"

#include <string>

#include "editor/app.h"
#include "editor/modes.h"
#include "editor/restart.h"
#include "window/file_message.h"
#include "window/text_line.h"
#include "window/video.h"

namespace programmer {

// Draws labels, reports failures and leads back to the editor for the Programmer's Interface
// screens. back_to_editor returns to its caller once the page is redrawn and the mode left,
// whereas resume_editor goes on to throw and never returns.
void write_label(editor::App& app, int row, int col, std::string_view text) {
  window::TextLineSettings& line = app.state.text_line;
  line.text_row = static_cast<int16_t>(row);
  line.text_col = static_cast<int16_t>(col);
  line.text_line = std::string(text);
  line.text_attribute = window::attribute_from_colours(14, 1);
  window::write_text_line(app.console.display(), line, app.state.window);
}

void show_failure(editor::App& app, std::string_view what, const os::FileResult& result) {
  window::show_file_message(app.console, app.services(), std::string(what) + ": " + result.reason,
                            kPromptRow);
}

void back_to_editor(editor::App& app) {
  app.console.display().set_colours(7, 0);
  editor::redraw(app);
  editor::leave_mode(app);
}

void resume_editor(editor::App& app) {
  back_to_editor(app);
  // The throw unwinds to run, which goes on at soft_key_setup and skips initialise, so the page is
  // not cleared.
  throw editor::Resume{editor::RestartPoint::kSoftKeySetup};
}

}  // namespace programmer
