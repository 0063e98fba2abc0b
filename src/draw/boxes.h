// Boxes: the corner mark keys and PgDn, which draws the marked box.
#pragma once

namespace editor {
class App;
}

namespace draw {

void mark_single_box(editor::App& app);   // Home
void mark_double_box(editor::App& app);   // Ctrl+Home
void mark_special_box(editor::App& app);  // Alt+Home
void draw_box(editor::App& app);          // PgDn

}  // namespace draw
