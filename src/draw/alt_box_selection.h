// The special box selection screen (F3): eight predefined styles or one typed key by key.
#pragma once

#include <cstdint>
#include <optional>

namespace editor {
class App;
}

namespace draw {

// What the selection keeps between visits.
struct BoxSelectionState {
  // The character last chosen on the user-defined entry screen; empty until the first choice.
  std::optional<uint8_t> entry_character;
};

void special_box_selection(editor::App& app);  // F3

}  // namespace draw
