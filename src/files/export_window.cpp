// The export window: a letter a format, then the file name, then the export saved.
#include "files/export_window.h"

#include <array>
#include <cctype>
#include <string>

#include "console/cp437.h"
#include "console/pc_key.h"
#include "editor/app.h"
#include "editor/modes.h"
#include "files/source_export.h"
#include "window/file_message.h"
#include "window/key_wait.h"
#include "window/pop_up_window.h"
#include "window/prompt_box.h"

namespace files {
namespace {

constexpr int kPromptRow = 21;
constexpr int kMessageRow = 22;
constexpr int kTop = 5;
constexpr int kLeft = 30;
constexpr int kWidth = 20;

constexpr auto kChoices = std::to_array<ExportChoice>({
    {'C', "C", SourceLanguage::kC, ExportFormat::kUtf8},
    {'P', "C++", SourceLanguage::kCpp, ExportFormat::kUtf8},
    {'Y', "Python", SourceLanguage::kPython, ExportFormat::kUtf8},
    {'J', "JavaScript", SourceLanguage::kJavascript, ExportFormat::kUtf8},
    {'G', "Go", SourceLanguage::kGo, ExportFormat::kUtf8},
    {'R', "Rust", SourceLanguage::kRust, ExportFormat::kUtf8},
    {'V', "Java", SourceLanguage::kJava, ExportFormat::kUtf8},
    {'S', "Shell script", SourceLanguage::kShell, ExportFormat::kUtf8},
    {'M', "Markdown", SourceLanguage::kMarkdown, ExportFormat::kUtf8},
    {'O', "JSON", SourceLanguage::kJson, ExportFormat::kUtf8},
    {'U', "UTF-8 text", std::nullopt, ExportFormat::kUtf8},
    {'A', "ANSI colour text", std::nullopt, ExportFormat::kAnsi},
    {'H', "HTML page", std::nullopt, ExportFormat::kHtml},
    {'I', "PNG picture", std::nullopt, ExportFormat::kPng},
});

void draw_choices(editor::App& app) {
  window::draw_choice_window(app.console.display(), app.state.window, kTop, kLeft,
                             kTop + static_cast<int>(kChoices.size()) + 1, kLeft + kWidth - 1,
                             " Export ");
  console::Display& display = app.console.display();
  for (size_t i = 0; i < kChoices.size(); ++i) {
    std::string line = std::string(1, kChoices[i].letter) + "  " + std::string(kChoices[i].name);
    line.resize(kWidth, ' ');
    display.direct_write(line, kTop + static_cast<int>(i), kLeft, 0x70);
  }
  std::string hint = "Esc: none";
  hint.resize(kWidth, ' ');
  display.direct_write(hint, kTop + static_cast<int>(kChoices.size()) + 1, kLeft, 0x70);
}

// The choice, or nothing when Esc takes the window back; other keys ring the bell.
const ExportChoice* ask_choice(editor::App& app) {
  draw_choices(app);
  for (;;) {
    const std::string key = window::wait_for_key(app.console);
    if (key.size() == 1 && key[0] == console::kEsc) return nullptr;
    if (key.size() == 1) {
      if (const ExportChoice* choice = export_choice_for(key[0])) return choice;
    }
    app.console.display().ring_bell();
  }
}

// The file's name without folder and extension: the constant's name and the page's title.
std::string stem_of(const std::string& path) {
  std::string name =
      path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  if (const size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
    name.resize(dot);
  }
  return name;
}

ExportedPage exported(const editor::Grid& page, const ExportChoice& choice,
                      const std::string& path) {
  if (choice.language) {
    SourceOptions options;
    options.language = *choice.language;
    options.name = stem_of(path);
    return ExportedPage{source_code(page, options), {}};
  }
  return export_page(page, choice.format, stem_of(path));
}

}  // namespace

const ExportChoice* export_choice_for(char key) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (const ExportChoice& choice : kChoices) {
    if (choice.letter == letter) return &choice;
  }
  return nullptr;
}

void export_from_editor(editor::App& app) {
  {
    // The function keys and the editor's own keys are no answers here.
    const editor::SlotsHeldOff quiet(app.console.keyboard(), editor::kAllSlots);
    const ExportChoice* choice = ask_choice(app);
    editor::redraw(app);
    if (choice != nullptr) {
      window::draw_prompt_box(app.console, kPromptRow);
      std::string name;
      app.console.input_text("Filename:", name);
      app.console.display().set_colours(7, 0);
      if (!name.empty()) {
        // The name was typed in code page 437; the file system knows names in UTF-8.
        const std::string path = console::cp437_to_utf8(name);
        const ExportedPage page = exported(app.state.editor.screen, *choice, path);
        std::string problem = page.error;
        if (problem.empty()) {
          const os::FileResult result = app.services().save_file(path, page.bytes);
          if (!result.ok) problem = result.reason;
        }
        if (!problem.empty()) {
          window::show_file_message(app.console, app.services(), "Can't export: " + problem,
                                    kMessageRow);
        }
      }
    }
  }
  editor::redraw(app);
  const editor::EditorState& ed = app.state.editor;
  app.console.display().locate(ed.cursor_row, ed.cursor_col, true);
}

}  // namespace files
