// The start-up step that finds or creates the presets file and reads the ten descriptions.
#pragma once

#include <string>

namespace editor {
class App;
}

namespace programmer {

// Decides the presets file's path for this run from the version start-up has read, creates the
// file as ten records of zero bytes when nothing stands under its name, and fills the
// description list. A file that cannot be created or read leaves the list blank; the failure
// shows when a preset is saved or used. Per-user presets go under config_home.
void prepare_presets(editor::App& app, const std::string& config_home);
// The same with the config home of the environment ($XDG_CONFIG_HOME, else ~/.config).
void prepare_presets(editor::App& app);

}  // namespace programmer
