// The glyph table: UTF-8 glyphs, or the line-drawing set and ASCII.
#include "terminal/terminal_glyphs.h"

#include <string_view>

#include "console/cp437.h"

namespace terminal {
namespace {

// Code page 437 bytes 0xB3 to 0xDA, the lines and corners, as line-drawing letters.
constexpr std::string_view kPiecesFromB3 =
    "xuuukkuxkjjjkmvwtqntt"  // B3 to C7
    "mlvwtqnvvwwmmllnnjl";   // C8 to DA
static_assert(kPiecesFromB3.size() == 0xDA - 0xB3 + 1);

// What a terminal without the set, or without the piece, shows instead.
char ascii_piece(char piece) {
  if (piece == 'q') return '-';
  if (piece == 'x') return '|';
  return '+';
}

TerminalGlyph single(char c, bool line_set = false) {
  TerminalGlyph g;
  g.bytes[0] = c;
  g.length = 1;
  g.line_set = line_set;
  return g;
}

}  // namespace

std::optional<char> line_piece_of(uint8_t byte) {
  if (byte < 0xB3 || byte > 0xDA) return std::nullopt;
  return kPiecesFromB3[byte - 0xB3];
}

GlyphTable glyph_table(const TerminalCaps& caps) {
  GlyphTable table{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    TerminalGlyph& g = table[static_cast<size_t>(b)];
    if (byte == 0) {
      g = single(' ');
    } else if (caps.utf8) {
      const std::string_view utf8 = console::cp437_glyph_utf8(byte);
      g.length = static_cast<uint8_t>(utf8.size());
      for (size_t i = 0; i < utf8.size() && i < g.bytes.size(); ++i) g.bytes[i] = utf8[i];
    } else if (byte >= 32 && byte <= 126) {
      g = single(static_cast<char>(byte));
    } else if (const std::optional<char> piece = line_piece_of(byte)) {
      const size_t index = kLinePieces.find(*piece);
      const char c = index < caps.line_chars.size() ? caps.line_chars[index] : '\0';
      g = caps.has_line_set() && c != '\0' ? single(c, true) : single(ascii_piece(*piece));
    } else {
      g = single('?');
    }
  }
  return table;
}

}  // namespace terminal
