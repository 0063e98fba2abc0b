// What the Programmer's Interface keeps for the whole run: the output settings and the presets.
#pragma once

#include "programmer/output_settings.h"
#include "programmer/presets_file.h"

namespace programmer {

struct ProgrammerState {
  OutputSettings output;
  PresetsFile presets;
  bool mode_open = false;  // the mode's own keys act only while it runs
};

}  // namespace programmer
