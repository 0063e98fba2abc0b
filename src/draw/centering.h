// Centring the cursor row (Ctrl+C), every row (Alt+C) and the block of text rows (Alt+V).
#pragma once

namespace editor {
class App;
}

namespace draw {

void centre_line(editor::App& app);
void centre_page_horizontally(editor::App& app);
void centre_page_vertically(editor::App& app);

}  // namespace draw
