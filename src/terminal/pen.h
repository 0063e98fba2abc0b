// PC attribute bytes as terminal renditions, and the SGR sequence from one rendition to another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace terminal {

// A terminal rendition. Colours are ANSI numbers 0 to 7, or -1 for the terminal's default.
struct Pen {
  int8_t fg = -1;
  int8_t bg = -1;
  bool bright = false;  // bright foreground: SGR 90 to 97, or bold on an 8-colour terminal
  bool blink = false;
  bool reverse = false;
  bool underline = false;  // a monochrome adapter's underline (blue on black)
  bool operator==(const Pen&) const = default;
};

// The rendition of a PC attribute on a terminal with this many colours (0 for none). Grey on
// black (the page) is the terminal's default colours, so the page follows the user's theme;
// black on grey (the soft-key labels) is reverse video on the default colours. The blink bit is
// blink. Without colours the attribute is shown as a monochrome adapter showed it: a pair on a
// background other than black in reverse video, blue on black underlined, bright as bold.
Pen pen_of(uint8_t attr, int colours = 256);

// Appends the shortest SGR sequence that changes the rendition from `from` to `to` (nothing
// when they are the same): only the parts that change, or a reset followed by what `to` needs.
// Bright foregrounds are SGR 90 to 97 with 16 colours or more, bold with fewer.
void append_sgr_change(std::string& out, const Pen& from, const Pen& to, int colours);
// How many bytes that sequence has.
size_t sgr_change_size(const Pen& from, const Pen& to, int colours);

}  // namespace terminal
