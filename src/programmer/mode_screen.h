// What the Programmer's Interface screens share: their labels, failure messages and the ways
// back to the editor.
#pragma once

#include <string_view>

#include "os/file_io.h"

namespace editor {
class App;
}

namespace programmer {

// The line at the top of the Programmer's Interface screens.
inline constexpr std::string_view kNote =
    "NOTE: You must press <ENTER> after pressing one of the Function keys. <sigh>";

// The prompt box of the output file name: rows 20 to 22, the prompt on row 21.
inline constexpr int kPromptBoxRow = 20;
inline constexpr int kPromptRow = 21;

// Writes text with Write text line at (row, col) in yellow on blue; cursor and colours stay.
void write_label(editor::App& app, int row, int col, std::string_view text);

// "what: reason" on the prompt line of the prompt box, in blinking light red with the bell,
// for about three seconds.
void show_failure(editor::App& app, std::string_view what, const os::FileResult& result);

// Grey on black, the page redrawn, and the leave-mode and restore-keys marks set: the main loop
// puts the editor's keys back as soon as no key is waiting.
void back_to_editor(editor::App& app);
// back_to_editor, then straight on at the soft-key set-up.
[[noreturn]] void resume_editor(editor::App& app);

}  // namespace programmer
