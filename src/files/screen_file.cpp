// Saving the page to a screen file and loading one, with the prompt box and its messages.
#include "files/screen_file.h"

#include <string>

#include "console/cp437.h"
#include "editor/app.h"
#include "editor/modes.h"
#include "editor/restart.h"
#include "files/colour_file.h"
#include "files/sauce_record.h"
#include "files/screen_format.h"
#include "files/utf8_screen.h"
#include "window/file_message.h"
#include "window/prompt_box.h"

namespace files {
namespace {

constexpr int kPromptRow = 21;
constexpr int kMessageRow = 22;  // the prompt line inside the box

// The common ending: the page back, the modes that called closed, the editor's keys restored.
void return_to_editor(editor::App& app, bool after_load) {
  editor::EditorState& ed = app.state.editor;
  editor::redraw(app);
  app.state.files.start_up_name_mode = false;
  editor::leave_mode(app);
  if (after_load) {
    ed.cursor_row = 1;
    ed.cursor_col = 1;
    app.console.display().locate(1, 1, true, 0, 7);
  }
}

void show_file_message(editor::App& app, std::string_view message) {
  window::show_file_message(app.console, app.services(), message, kMessageRow);
}

// A name this run has loaded or saved keeps the format it had; any other name is a new file.
ScreenFileFormat format_for(const FilesState& fs, const std::string& path) {
  const auto known = fs.known_formats.find(path);
  return known == fs.known_formats.end() ? fs.new_file_format : known->second;
}

// The page's bytes for the name, and what the message line says of what the file could not keep.
struct SavedPage {
  std::string bytes;
  std::string not_kept;
};

SavedPage page_file(const editor::Grid& page, std::string_view typed_name, const std::string& path,
                    const ScreenFileFormat& format) {
  const ColourFileKind kind = colour_file_kind(path);
  if (kind == ColourFileKind::kNone) {
    return {write_screen_file(page, format), page.has_colour() ? "Saved; colours not kept" : ""};
  }
  ColourFileText file = write_colour_file(page, kind, typed_name, today_date());
  std::string not_kept;
  if (file.symbols_blanked > 0) {
    not_kept = "Saved; " + std::to_string(file.symbols_blanked) +
               (file.symbols_blanked == 1 ? " symbol blanked" : " symbols blanked");
  }
  return {std::move(file.bytes), std::move(not_kept)};
}

}  // namespace

void save_screen(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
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
    if (name.size() > window::kLongestTypedName) continue;
    window::show_status_word(app.console, kMessageRow, "Saving  ");
    // The name was typed in code page 437; the file system knows names in UTF-8.
    const std::string path = console::cp437_to_utf8(name);
    const ScreenFileFormat format = format_for(app.state.files, path);
    const SavedPage saved = page_file(ed.screen, name, path, format);
    const os::FileResult result = app.services().save_file(path, saved.bytes);
    if (!result.ok) {
      // A failed save never ends the program: the page would be lost.
      show_file_message(app, "Can't save: " + result.reason);
      ed.exit_after_save = false;
      return_to_editor(app, false);
      return;
    }
    app.state.files.known_formats[path] = format;
    if (!saved.not_kept.empty()) {
      // The file does not hold the whole page: it is said so, and the program never ends on it.
      show_file_message(app, saved.not_kept);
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
  console::Display& display = app.console.display();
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
    // A typed name has at most 12 characters; one from the command line is taken whatever its
    // length, as the file system allows it.
    if (!fs.start_up_name_mode && name.size() > window::kLongestTypedName) continue;
    if (name.empty()) {
      return_to_editor(app, true);
      return;
    }
    window::show_status_word(app.console, kMessageRow, "Reading ");
    // A typed name is code page 437 text and goes to the file system in UTF-8; a name from the
    // command line already is the system's own.
    const std::string path = fs.start_up_name_mode ? name : console::cp437_to_utf8(name);
    int16_t exists = 0;
    app.services().file_exists(path, exists);
    if (exists == 0 && !app.services().name_taken(path)) {
      show_file_message(app, "Non-Existant File");
      return_to_editor(app, true);
      return;
    }
    // Something stands under the name: a file that cannot be read is said so, not shown as an
    // empty page.
    const ColourFileKind kind = colour_file_kind(path);
    std::string bytes;
    const os::FileResult result = app.services().read_file(
        path, bytes, kind == ColourFileKind::kNone ? kScreenFileReadLimits : kColourFileReadLimits);
    if (!result.ok) {
      show_file_message(app, "Can't read: " + result.reason);
      return_to_editor(app, true);
      return;
    }
    if (kind == ColourFileKind::kNone) {
      fs.known_formats[path] = read_screen_file(bytes, ed.screen, fs.new_file_format);
    } else {
      const std::string cuts = cuts_message(read_colour_file(bytes, kind, ed.screen));
      if (!cuts.empty()) show_file_message(app, cuts);
    }
    return_to_editor(app, true);
    return;
  }
}

}  // namespace files
