// Saving and loading screen files.
#include "files/screen_file.h"

#include <cmath>
#include <string>

#include "editor/app.h"
#include "files/screen_format.h"
#include "platform/cp437.h"
#include "window/prompt_box.h"

namespace files {
namespace {

constexpr size_t kLongestName = 12;
constexpr int kPromptRow = 21;
constexpr size_t kMessageWidth = 27;  // the inside of the prompt box

// The common ending: the page back, the modes that called closed, the editor's keys restored.
void return_to_editor(editor::App& app, bool after_load) {
  editor::EditorState& ed = app.state.editor;
  editor::redraw(app);
  app.state.files.start_up_name_mode = false;
  ed.leave_mode = true;
  ed.restore_keys = true;
  if (after_load) {
    ed.cursor_row = 1;
    ed.cursor_col = 1;
    app.console.display().locate(1, 1, true, 0, 7);
  }
}

// Shows the message on the screen, then waits until the clock has passed its reading, rounded,
// plus three seconds; also across midnight. Sleeps between readings. The terminal is drawn only
// when the program goes idle, so without showing the display first the pause would hold the old
// screen and the message would never be seen.
void pause_three_seconds(editor::App& app) {
  app.console.source().present(app.console.display());
  platform::Services& services = app.services();
  const double start = services.seconds_since_midnight();
  const double target = std::round(start) + 3;
  double offset = 0;
  double last = start;
  for (;;) {
    double now = services.seconds_since_midnight() + offset;
    if (now < last - 1) {  // the clock went past midnight
      offset += 86400;
      now += 86400;
    }
    last = now;
    if (now > target) return;
    services.sleep_seconds(target - now + 0.01);
  }
}

void show_status(editor::App& app, std::string_view word) {
  platform::Display& display = app.console.display();
  display.set_colours(12, 0);
  display.locate(22, 31, false);
  display.write_text(word);
  display.set_colours(7, 0);
}

std::string failure_message(std::string_view what, const std::string& reason) {
  std::string message = std::string(what) + reason;
  return message.substr(0, kMessageWidth);
}

}  // namespace

void show_file_message(editor::App& app, std::string_view message, int prompt_row) {
  platform::Display& display = app.console.display();
  std::string text(message.substr(0, kMessageWidth));
  if (text.size() > 17) text.resize(kMessageWidth, ' ');  // cover what the prompt line held
  display.set_colours(28, 0);
  display.locate(prompt_row, 31);
  display.write_line(text + '\a');
  pause_three_seconds(app);
  display.set_colours(7, 0);
}

void save_screen(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  platform::Display& display = app.console.display();
  for (;;) {
    window::draw_prompt_box(app.console, kPromptRow);
    std::string name;
    app.console.input_text("Filename:", name);
    display.set_colours(7, 0);
    if (name.empty()) {
      ed.exit_after_save = false;
      return_to_editor(app, false);
      return;
    }
    if (name.size() > kLongestName) continue;
    show_status(app, "Saving  ");
    // The name was typed in code page 437; the file system knows names in UTF-8.
    const platform::FileResult result =
        app.services().save_file(platform::cp437_to_utf8(name), encode_screen(ed.screen));
    if (!result.ok) {
      // A failed save never ends the program: the page would be lost.
      show_file_message(app, failure_message("Can't save: ", result.reason));
      ed.exit_after_save = false;
      return_to_editor(app, false);
      return;
    }
    if (ed.exit_after_save) {
      display.clear();
      throw editor::ProgramEnd{};
    }
    return_to_editor(app, false);
    return;
  }
}

void load_screen(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  FilesState& fs = app.state.files;
  platform::Display& display = app.console.display();
  for (;;) {
    std::string name;
    if (!ed.words.empty() && !ed.words[0].empty()) {
      name = ed.words[0];
      ed.words[0].clear();
      fs.start_up_name_mode = true;
    }
    if (fs.start_up_name_mode) {
      window::draw_prompt_box_rows(app.console, kPromptRow);
    } else {
      window::draw_prompt_box(app.console, kPromptRow);
      app.console.input_text("Filename:", name);
    }
    display.set_colours(7, 0);
    if (name.size() > kLongestName) {
      // A name from the command line that is too long is not loaded: the name is asked for.
      fs.start_up_name_mode = false;
      continue;
    }
    if (name.empty()) {
      return_to_editor(app, true);
      return;
    }
    show_status(app, "Reading ");
    // A typed name is code page 437 text and goes to the file system in UTF-8; a name from the
    // command line already is the system's own.
    const std::string path = fs.start_up_name_mode ? name : platform::cp437_to_utf8(name);
    int16_t exists = 0;
    app.services().file_exists(path, exists);
    if (exists == 0 && !app.services().name_taken(path)) {
      display.set_colours(28, 0);
      display.locate(22, 31);
      display.write_line("Non-Existant File\a");
      pause_three_seconds(app);
      display.set_colours(7, 0);
      return_to_editor(app, true);
      return;
    }
    // Something stands under the name: a file that cannot be read is said so, not shown as an
    // empty page.
    std::string bytes;
    // Of each line, the 80 characters a row takes and the carriage return that may end it.
    const platform::FileResult result =
        app.services().read_file(path, bytes, editor::kPageRows, editor::kPageCols + 1);
    if (!result.ok) {
      show_file_message(app, failure_message("Can't read: ", result.reason));
      return_to_editor(app, true);
      return;
    }
    decode_screen(bytes, ed.screen);
    return_to_editor(app, true);
    return;
  }
}

}  // namespace files
