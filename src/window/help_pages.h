// Help pages.
#pragma once

namespace editor {
class App;
}

namespace window {

void main_help(editor::App& app);       // F1 in the editor
void file_help(editor::App& app);       // F1 in the File menu
void line_draw_help(editor::App& app);  // F1 in line draw mode

}  // namespace window
