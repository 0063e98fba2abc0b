// Junctions: F5 followed by a key places a line junction at the cursor.
#pragma once

namespace editor {
class App;
}

namespace draw {

void intersection(editor::App& app);  // F5

}  // namespace draw
