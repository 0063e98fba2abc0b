// The output file-name question that ends the questionnaire and the use of a preset.
#pragma once

namespace editor {
class App;
}

namespace programmer {

// Asks "Filename:" in the prompt box on rows 20 to 22 until the name has at most 12
// characters; a name asked again comes in grey on black. An empty name returns to the editor
// without writing; any other is written to by the formatted output.
void file_name_question(editor::App& app);

}  // namespace programmer
