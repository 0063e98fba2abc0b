// The preset record: 177 bytes of the presets file that hold one set of output settings with
// its description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "programmer/output_settings.h"
#include "programmer/preset_layout.h"

namespace programmer {

// A record's fields: its description and the answers. Decoded texts are the whole field,
// exactly as stored.
struct PresetRecord : PresetAnswers {
  std::string description;
  bool operator==(const PresetRecord&) const = default;
};

// The 177 bytes of a record; each text is cut to its field or filled up with blanks.
std::string encode_preset(const PresetRecord& record);
// A record from its bytes; bytes missing at the end read as zeros, bytes past 177 are ignored.
PresetRecord decode_preset(std::string_view bytes);

// The record that stores the settings as they are now, with the given description.
PresetRecord preset_from_settings(const OutputSettings& settings, std::string_view description);
// Puts a record into the settings: the numbers as stored, the texts without their trailing
// blanks and zero bytes (a record never saved is all zeros and gives empty texts), and the start
// number spelled by the start text.
void use_preset(const PresetRecord& record, OutputSettings& settings);

}  // namespace programmer
