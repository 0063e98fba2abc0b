// The Programmer's Interface (F4): the questionnaire that turns the page into source lines.
#pragma once

namespace editor {
class App;
}

namespace programmer {

void programmers_interface(editor::App& app);  // F4

}  // namespace programmer
