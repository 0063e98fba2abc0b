// Writing the formatted output file the output settings describe, and the return to the editor.
#pragma once

namespace editor {
class App;
}

namespace programmer {

// Shows "Saving  " over the file-name prompt and replaces the output file with the page's
// source lines in one safe save. Only a written file moves the start number on; a failure is
// shown on the prompt line. Ends back in the editor.
void write_formatted_output(editor::App& app);

}  // namespace programmer
