// The Programmer's Interface: its soft keys, the window and the questions.
#include "programmer/questionnaire.h"

#include <array>
#include <cctype>
#include <string>

#include "editor/app.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "help/help_pages.h"
#include "programmer/file_name_question.h"
#include "programmer/mode_screen.h"
#include "programmer/number_text.h"
#include "programmer/preset_screen.h"
#include "window/help_page.h"
#include "window/pop_up_window.h"

namespace programmer {
namespace {

// Thrown by the mode's own keys at the poll point after an input, and caught by the mode's loop
// in programmers_interface: the questions are abandoned where they stand.
struct AskAgain {};     // F1: the help, then every question anew
struct OpenPresets {};  // F2: the preset screen instead of the rest of the questions

void help_key(editor::App& app) {
  if (app.state.programmer.mode_open) throw AskAgain{};
}

void preset_key(editor::App& app) {
  if (app.state.programmer.mode_open) throw OpenPresets{};
}

void leave(editor::App& app) {
  if (app.state.programmer.mode_open) resume_editor(app);
}

// Marks the mode as running for as long as its loop runs, however it is left.
class ModeOpen {
 public:
  explicit ModeOpen(ProgrammerState& state) : state_(state) { state_.mode_open = true; }
  ~ModeOpen() { state_.mode_open = false; }
  ModeOpen(const ModeOpen&) = delete;
  ModeOpen& operator=(const ModeOpen&) = delete;

 private:
  ProgrammerState& state_;
};

constexpr auto kModeKeys = std::to_array<editor::Binding>({
    {1, {}, &help_key},
    {2, {}, &preset_key},
    {10, {}, &leave},
});
static_assert(editor::slots_unique_and_in_range(kModeKeys));

constexpr auto kModeLabels = std::to_array<editor::KeyLabel>({
    {1, "Help"},
    {2, "Preset"},
    {10, "Main"},
});

// The mode's answers are typed lines, not keys: its three keys only become pending while a
// line is typed, and every other slot is off.
void set_mode_keys(editor::App& app) {
  editor::set_soft_keys(app.console.display(), kModeLabels);
  editor::use_only(app, kModeKeys);
}

void open_mode(editor::App& app) {
  set_mode_keys(app);
  OutputSettings& settings = app.state.programmer.output;
  settings.number_lines = 0;
  settings.quoted = 0;
  settings.active_area_only = 0;
  settings.right_trim = 0;
  settings.offset = 0;
  console::Display& display = app.console.display();
  window::draw_panel(display, app.state.window, {2, 4, 20, 79, 2, "Programmer's Interface"});
  display.set_colours(14, 1);
  display.locate(3, 5, true, 7, 7);
  write_label(app, 3, 4, kNote);
}

// The label at its place, then the cursor at the answer's column.
void ask_at(editor::App& app, int row, int col, std::string_view label, int answer_col) {
  write_label(app, row, col, label);
  app.console.display().locate(row, answer_col);
}

// Yes only for "Y" in either case; any other answer, an empty one too, is no.
bool ask_yes_no(editor::App& app, int row, std::string_view label, int answer_col) {
  ask_at(app, row, 5, label, answer_col);
  std::string answer;
  app.console.input_text("", answer);
  return answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) == 'Y';
}

void ask_questions(editor::App& app) {
  OutputSettings& settings = app.state.programmer.output;
  console::Console& console = app.console;
  if (ask_yes_no(app, 5, "Number Lines (y/n):", 24)) {
    settings.number_lines = 1;
    ask_at(app, 5, 30, "Start Number:", 43);
    console.input_number("", settings.start_number);
    settings.start_text = number_text(settings.start_number);
    ask_at(app, 5, 50, "Increment:", 60);
    console.input_number("", settings.increment);
  }
  if (ask_yes_no(app, 6, "Right Trim (Y/N):", 22)) settings.right_trim = 1;
  write_label(app, 8, 5, "DO NOT ENTER QUOTES for the following 2 questions");
  write_label(app, 10, 5, "The ' ^ ' character will be replaced with the physical line number");
  write_label(app, 11, 5, "in the following statements. ");
  ask_at(app, 13, 5, "Begin Lines with:", 22);
  console.line_input("", settings.begin_text);
  ask_at(app, 14, 5, "End Lines with:", 20);
  console.line_input("", settings.end_text);
  ask_at(app, 16, 5, "Offset from top for line counter metacharacter (0 = none):", 63);
  console.input_number("", settings.offset);
  if (ask_yes_no(app, 17, "Does Screen Line Need to be Quoted (y/n):", 46)) settings.quoted = 1;
  if (ask_yes_no(app, 18, "Active Area (topmost) Only (y/n):", 38)) settings.active_area_only = 1;
  console.display().set_colours(7, 0);
}

// The questions (or the preset screen), then the file name; F1 and F2 start them anew.
void ask_until_done(editor::App& app) {
  enum class Next { kQuestions, kHelp, kPresets };
  Next next = Next::kQuestions;
  for (;;) {
    try {
      // The mode's keys act during the help's waits as well, so the help runs in here.
      if (next == Next::kHelp) {
        help::programmers_interface_help(app);
        app.console.display().set_colours(7, 0);
        app.console.display().clear();
      }
      if (next == Next::kPresets) {
        preset_screen(app);
      } else {
        open_mode(app);
        ask_questions(app);
      }
      file_name_question(app);
      return;
    } catch (const AskAgain&) {
      next = Next::kHelp;
    } catch (const OpenPresets&) {
      next = Next::kPresets;
    }
  }
}

}  // namespace

editor::KeyTable programmers_interface_keys() {
  return {"Programmer's Interface", kModeKeys, kModeLabels};
}

void programmers_interface(editor::App& app) {
  ModeOpen open(app.state.programmer);
  // The mode's keys are in place while it runs, and the keyboard is given back as it was found
  // however the mode ends (a written file, F10, a preset used or saved).
  editor::with_mode_keys(app, kModeKeys, [&app] { ask_until_done(app); });
}

}  // namespace programmer
