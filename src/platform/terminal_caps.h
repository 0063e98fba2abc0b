// What a terminal can do beyond the common ANSI set, told from its TERM name.
#pragma once

#include <string_view>

namespace platform {

struct TerminalCaps {
  bool bright_colours = true;       // SGR 90 to 97; without them bright is shown as bold
  bool cursor_shape = true;         // DECSCUSR
  bool synchronized_output = true;  // DEC private mode 2026
  bool alternate_screen = true;     // DEC private mode 1049
  bool clipboard = true;            // OSC 52; terminals that do not know it ignore it
};

// The capabilities of the terminal a TERM value names. Unknown names get the safe choice for
// each (bold for bright, no cursor shape).
TerminalCaps caps_for_term(std::string_view term);

}  // namespace platform
