// What the Programmer's Interface keeps for the whole run: the output settings and the presets.
#pragma once

#include <array>
#include <string>

#include "os/text_format.h"
#include "programmer/output_settings.h"
#include "programmer/preset_layout.h"

namespace programmer {

// The presets file of this run and the ten descriptions, kept as read (blanks and zero bytes
// included).
struct PresetsFile {
  std::string path;
  std::array<std::string, kPresetCount> descriptions;
};

struct ProgrammerState {
  OutputSettings output;
  PresetsFile presets;
  // How the output file is written: code page 437 with CR LF, or UTF-8 with LF (--utf8).
  os::TextFormat output_format = os::kCp437CrLf;
  bool mode_open = false;  // the mode's own keys act only while it runs
};

}  // namespace programmer
