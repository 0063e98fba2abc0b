// PC attribute bytes as SGR sequences, for files and exports that carry the page's colours.
#pragma once

#include <cstdint>
#include <string>

namespace files {

// Attribute byte: foreground 0-15 in the low nibble, background 0-7 above it, blink (or, in
// iCE colour, a bright background) in the top bit. PC colour order: black, blue, green, cyan,
// red, magenta, brown, grey.
enum class SgrDialect : uint8_t {
  // As ANSI art files have them, for the art tools' viewers: bold for a bright foreground,
  // blink for the top bit, colours 30-37 and 40-47; what cannot be switched off by itself
  // (bold, blink) is reset with 0 and the rest given again.
  kAnsiArt,
  // For a modern terminal: a bright foreground as 90-97, grey on black as the terminal's own
  // default colours (0), blink for the top bit.
  kTerminal,
};

// The SGR sequence that takes the rendition from attribute from to attribute to, nothing when
// they are the same. A text begins in attribute 7 (after ESC [ 0 m).
std::string sgr_change(uint8_t from, uint8_t to, SgrDialect dialect);

// The ANSI colour number (0-7) of a PC colour (0-7).
int ansi_colour_of(int pc_colour);

}  // namespace files
