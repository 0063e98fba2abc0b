// A mouse report as the program sees it: what happened, which button, where, with which keys.
#pragma once

#include <cstdint>

#include "console/pc_key.h"

namespace console {

enum class MouseAction : uint8_t {
  kPress,      // a button went down
  kDrag,       // the pointer moved with a button held
  kRelease,    // a button came up (the button is not known in every encoding)
  kWheelUp,    // the wheel turned away from the user
  kWheelDown,  // the wheel turned towards the user
};

inline constexpr uint8_t kLeftButton = 0;
inline constexpr uint8_t kMiddleButton = 1;
inline constexpr uint8_t kRightButton = 2;
inline constexpr uint8_t kUnknownButton = 3;  // a release whose encoding does not name it

// One report. Row and column are the terminal's cell, counted from 1 at the top left, as the
// terminal sent them: they may lie beyond the 25 x 80 display on a larger window, and whoever
// acts on a report decides what a cell outside the page means. mods holds kShiftBoth, kCtrl
// and kAlt as the keyboard's shift state does.
struct MouseEvent {
  MouseAction action = MouseAction::kPress;
  uint8_t button = kLeftButton;
  uint16_t row = 1;
  uint16_t col = 1;
  uint8_t mods = 0;
  bool operator==(const MouseEvent&) const = default;
};

// The key a mouse report arrives as: like the paste key, an extended code no keyboard key has,
// with no scan code, so no trapped slot ever matches it. The report itself is taken from the
// key source (KeySource::take_mouse), and a reader that does not know the key passes it over.
inline constexpr uint8_t kMouseCode = 254;
inline constexpr PcKey kMouseKey{0, kMouseCode, 0, 0};

}  // namespace console
