// What the AltBox screen keeps between visits.
#pragma once

#include <cstdint>
#include <optional>

namespace draw {

struct AltBoxScreenState {
  // The character last chosen on the user-defined entry screen; empty until the first choice.
  std::optional<uint8_t> entry_character;
};

}  // namespace draw
