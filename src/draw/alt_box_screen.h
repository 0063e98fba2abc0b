// The AltBox screen (F3): the style of the special box, one of eight or typed key by key.
#pragma once

namespace editor {
class App;
}

namespace draw {

void alt_box_screen(editor::App& app);  // F3

}  // namespace draw
