// Help pages.
#pragma once

namespace editor {
class App;
}

namespace window {

void main_help(editor::App& app);  // F1 in the editor

}  // namespace window
