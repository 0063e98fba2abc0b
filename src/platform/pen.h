// PC attribute bytes as terminal renditions, and the SGR sequence from one rendition to another.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A terminal rendition. Colours are ANSI numbers 0 to 7, or -1 for the terminal's default.
struct Pen {
  int fg = -1;
  int bg = -1;
  bool bright = false;  // bright foreground: SGR 90 to 97, or bold on an 8-colour terminal
  bool blink = false;
  bool reverse = false;
  bool operator==(const Pen&) const = default;
};

// The rendition of a PC attribute. Grey on black (the page) is the terminal's default colours,
// so the page follows the user's theme; black on grey (the soft-key labels) is reverse video on
// the default colours. The blink bit is blink.
Pen pen_of(uint8_t attr);

// The shortest SGR sequence that changes the rendition from `from` to `to` (empty when they are
// the same): only the parts that change, or a reset followed by what `to` needs.
std::string sgr_change(const Pen& from, const Pen& to, bool bright_colours);

}  // namespace platform
