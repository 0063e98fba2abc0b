// The escape sequence that puts a text on the terminal's clipboard (OSC 52), and the base64
// it is written in.
#pragma once

#include <string>
#include <string_view>

namespace terminal {

// Standard base64 with padding.
std::string base64(std::string_view bytes);

// ESC ] 52 ; c ; then the text (UTF-8) in base64, then the string terminator ESC \.
std::string clipboard_sequence(std::string_view text);

}  // namespace terminal
