// Line draw mode: F6, drawing single and double lines with the cursor keys.
#pragma once

namespace editor {
class App;
}

namespace draw {

void line_draw_mode(editor::App& app);  // F6

}  // namespace draw
