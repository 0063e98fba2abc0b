// The special box selection screen (F3).
#pragma once

namespace editor {
class App;
}

namespace draw {

void special_box_selection(editor::App& app);  // F3

}  // namespace draw
