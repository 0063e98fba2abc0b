// Finding or creating the presets file at start-up and reading its ten descriptions.
#include "programmer/prepare_presets.h"

#include <cstdlib>

#include "editor/app.h"
#include "programmer/presets_file.h"

namespace programmer {

// Settles the presets file's path, tries to create the file, then reads it and cuts the
// descriptions into the shared state. The path comes first because creating and reading both use
// it.
void prepare_presets(editor::App& app, const std::string& config_home) {
  PresetsFile& presets = app.state.programmer.presets;
  presets.path = locate_presets_file(app.services(), app.state.dos_major, config_home);
  create_presets_file(app.services(), presets.path);
  std::string bytes;
  if (!read_presets_file(app.services(), presets.path, bytes).ok) {
    // Zero bytes of full length stand in for an unread file, so the loop below needs no special
    // case.
    bytes.assign(kPresetsFileLength, '\0');
  }
  for (size_t n = 1; n <= kPresetCount; ++n) {
    presets.descriptions[n - 1] =
        std::string(preset_bytes(bytes, static_cast<int>(n)).substr(0, kDescriptionWidth));
  }
}

void prepare_presets(editor::App& app) {
  prepare_presets(app, config_home(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

}  // namespace programmer
