// Building the context: the console, a fresh state with the command line's words, the services.
#include "editor/app.h"

namespace editor {

App::App(console::Console& console_in, std::vector<std::string> words)
    : console(console_in),
      own_services_(std::make_unique<os::SystemServices>()),
      services_(own_services_.get()) {
  state.editor.words = std::move(words);
}

App::App(console::Console& console_in, std::vector<std::string> words, os::Services& services_in)
    : console(console_in), services_(&services_in) {
  state.editor.words = std::move(words);
}

}  // namespace editor
