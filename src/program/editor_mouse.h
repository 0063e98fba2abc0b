// The mouse in the editor's page (text and graphics mode): clicks, label clicks, drag-select.
#pragma once

namespace editor {
class App;
}

namespace program {

// The mouse key of the main loop. A left press on the page puts the cursor on its cell and the
// cursor follows a drag; a release on another cell selects the rectangle from the press to it
// as a block, as Alt+B on both corners does, and block mode runs. A press on a soft-key label
// acts as its function key. Other buttons, the wheel and a press off the page do nothing.
void editor_mouse(editor::App& app);

}  // namespace program
