// Alt+E: the page exported from the editor, in a format chosen from a window, to a file.
#pragma once

#include <optional>
#include <string_view>

#include "files/screen_export.h"
#include "files/source_language.h"

namespace editor {
class App;
}

namespace files {

// One choice of the export window: the letter that takes it, its name, and what it writes.
struct ExportChoice {
  char letter;
  std::string_view name;
  std::optional<SourceLanguage> language;  // a source export, or else...
  ExportFormat format;                     // ...this page export
};

// The choice a typed key takes (either case), or nothing.
const ExportChoice* export_choice_for(char key);

// Shows the formats; a letter chooses one and Esc takes the window back. Then "Filename:" in
// the prompt box, and the export is written by the save rules of every file; a failure is said
// in the prompt box. The page is drawn again and the editor's keys come back either way.
void export_from_editor(editor::App& app);

}  // namespace files
