// The preset screen: the ten descriptions, S to save the settings as a preset, U to use one.
#include "programmer/preset_screen.h"

#include <cctype>
#include <string>

#include "editor/app.h"
#include "programmer/mode_screen.h"
#include "programmer/number_text.h"
#include "programmer/preset_record.h"
#include "programmer/presets_file.h"
#include "window/help_page.h"
#include "window/key_wait.h"
#include "window/pop_up_window.h"
#include "window/prompt_box.h"

namespace programmer {
namespace {

constexpr int kChoiceRow = 5;
constexpr int kDescriptionRow = 17;

// Entry n of the list: " 1) " to " 10) " and the description, its zero bytes shown as blanks.
std::string list_entry(const PresetsFile& presets, int n) {
  std::string description = presets.descriptions[static_cast<size_t>(n - 1)];
  for (char& c : description) {
    if (c == '\0') c = ' ';
  }
  return number_text(static_cast<int16_t>(n)) + ") " + description;
}

void write_list(editor::App& app) {
  for (int n = 1; n <= static_cast<int>(kPresetCount); ++n) {
    write_label(app, n + 6, 2, list_entry(app.state.programmer.presets, n));
  }
}

// Asks for a preset number at the choice row until it is 1 to 10.
int16_t ask_number(editor::App& app, std::string_view question) {
  int16_t number = 0;
  for (;;) {
    write_label(app, kChoiceRow, 4, std::string(60, ' '));
    write_label(app, kChoiceRow, 4, question);
    app.console.display().locate(kChoiceRow, 4 + static_cast<int>(question.size()));
    app.console.input_number("", number);
    if (number >= 1 && number <= static_cast<int16_t>(kPresetCount)) return number;
  }
}

// A failure in the style of the prompt box, below the preset window.
void show_preset_failure(editor::App& app, std::string_view what, const os::FileResult& result) {
  window::draw_prompt_box_rows(app.console, kPromptBoxRow);
  show_failure(app, what, result);
}

[[noreturn]] void save(editor::App& app) {
  ProgrammerState& pi = app.state.programmer;
  const int16_t number = ask_number(app, "Save current settings as preset Number:");
  write_label(app, kDescriptionRow, 4, "Description:" + std::string(kDescriptionWidth, '_'));
  app.console.display().locate(kDescriptionRow, 16);
  std::string description;
  app.console.line_input("", description, kDescriptionWidth);
  const PresetRecord record = preset_from_settings(pi.output, description);
  const os::FileResult result =
      save_preset_record(app.services(), pi.presets.path, number, encode_preset(record));
  if (result.ok) {
    pi.presets.descriptions[static_cast<size_t>(number - 1)] = record.description;
    for (int n = 1; n <= static_cast<int>(kPresetCount); ++n) {
      write_label(app, n + 6, 2, std::string(50, ' '));
      write_label(app, n + 6, 2, list_entry(pi.presets, n));
    }
    write_label(app, kDescriptionRow, 4, std::string(60, ' '));
  } else {
    show_preset_failure(app, "Can't save", result);
  }
  resume_editor(app);
}

void use(editor::App& app) {
  ProgrammerState& pi = app.state.programmer;
  const int16_t number = ask_number(app, "Use preset Number:");
  std::string file;
  const os::FileResult result = read_presets_file(app.services(), pi.presets.path, file);
  if (!result.ok) {
    // Output with settings other than the chosen ones would be wrong: back to the editor.
    show_preset_failure(app, "Can't read", result);
    resume_editor(app);
  }
  use_preset(decode_preset(preset_bytes(file, number)), pi.output);
}

}  // namespace

void preset_screen(editor::App& app) {
  console::Display& display = app.console.display();
  app.console.keyboard().disable(2);
  display.set_key_label(2, "");
  display.set_colours(7, 0);
  display.clear();
  window::draw_panel(display, app.state.window,
                     {2, 2, 18, 79, 2, "Programmer's Interface, Presets"});
  display.set_colours(14, 1);
  write_label(app, 3, 3, kNote);
  write_label(app, kChoiceRow, 4, "<S>ave current settings as a Preset, <U>se a preset:");
  write_list(app);
  display.locate(kChoiceRow, 56, true);
  for (;;) {
    const std::string key = window::wait_for_key(app.console);
    if (key.size() != 1) continue;
    const int choice = std::toupper(static_cast<unsigned char>(key[0]));
    if (choice == 'S') save(app);
    if (choice == 'U') {
      use(app);
      return;
    }
  }
}

}  // namespace programmer
