// The help screens: one per mode, each the handler of that mode's help key.
#pragma once

#include "window/help_page.h"

namespace editor {
class App;
}

namespace help {

// F1 in the editor: page 1 over the editor screen, page 2 on a cleared screen, then the editor
// screen back with the cursor where it was and slots 1 to 22 enabled again.
void main_help(editor::App& app);
// F1 in the File menu: the page over the editor screen; afterwards only the menu's five keys
// (F1 to F4 and F10) are enabled again and its labels are shown.
void file_help(editor::App& app);
// F1 in line draw mode: the page on a cleared screen; afterwards the mode's slots 1 to 5 and
// 10 to 25 are enabled again, so F6 to F9 stay off, and its labels are shown.
void line_draw_help(editor::App& app);
// F1 in block mode: the page on a cleared screen; afterwards the mode's slots 1 to 6 and 10 to
// 14 (its function keys and the arrows that carry a block) are enabled again and its labels
// are shown. The caller shows its block over the page again.
void block_help(editor::App& app);
// Alt+H in graphics mode: the page on a cleared screen, the labels of the current set staying
// on the soft-key line; afterwards slots 1 to 22 are enabled again. Slots 23 to 25 stay enabled
// throughout, so their keys act during the wait instead of ending it.
void graphics_mode_help(editor::App& app);
// F1 in the Programmer's Interface: three titled pages with the soft-key line hidden. The
// questionnaire's keys stay enabled and act during the waits. Returns with colours 7 on 0 and
// a cleared screen; the caller then starts its questionnaire again.
void programmers_interface_help(editor::App& app);

// Draws a fixed page in yellow on blue with the program's window and text line settings.
void draw_page(editor::App& app, const window::Page& page);

}  // namespace help
