// Help pages.
#pragma once

namespace editor {
class App;
}

namespace window {

void main_help(editor::App& app);       // F1 in the editor
void line_draw_help(editor::App& app);  // F1 in line draw mode

}  // namespace window
