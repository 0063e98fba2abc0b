// How each code page 437 byte goes out to the terminal: its UTF-8 glyph, or in a locale that is
// not UTF-8 a character of the line-drawing set, ASCII, or '?'.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "terminal/terminal_caps.h"

namespace terminal {

struct TerminalGlyph {
  std::array<char, 3> bytes{};
  uint8_t length = 1;
  bool line_set = false;  // sent while the terminal is shifted into its line-drawing set
};

using GlyphTable = std::array<TerminalGlyph, 256>;

// The line piece a code page 437 line or corner is drawn with, as the letter of the
// line-drawing set (see kLinePieces): double and mixed lines are shown as the single piece of
// the same shape. Nothing for any other byte.
std::optional<char> line_piece_of(uint8_t byte);

// The glyphs for the terminal: every byte as the UTF-8 form of its glyph in a UTF-8 locale
// (byte 0 as a blank). Otherwise bytes 32 to 126 as themselves, lines and corners in the
// line-drawing set (or '-', '|' and '+' where the terminal has no such set or character), and
// anything else as '?'.
GlyphTable glyph_table(const TerminalCaps& caps);

}  // namespace terminal
