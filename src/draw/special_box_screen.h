// The special box screen (F3): eight predefined styles or one typed key by key.
#pragma once

namespace editor {
class App;
}

namespace draw {

void special_box_screen(editor::App& app);  // F3

}  // namespace draw
