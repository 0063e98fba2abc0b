// The one code page 437 mapping: every byte to its glyph and back, and nothing else back.
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using console::cp437_byte;
using console::cp437_to_unicode;

TEST(Cp437, EveryByteGoesThereAndBack) {
  std::set<char32_t> glyphs;
  for (int b = 1; b < 256; ++b) {
    const char32_t c = cp437_to_unicode(static_cast<uint8_t>(b));
    glyphs.insert(c);
    EXPECT_EQ(cp437_byte(c), b) << b;
  }
  EXPECT_EQ(glyphs.size(), 255u);  // no two bytes share a glyph
  // Byte 0 shows as a blank, and a blank is byte 32.
  EXPECT_EQ(cp437_to_unicode(0), U' ');
  EXPECT_EQ(cp437_byte(U' '), 32);
  EXPECT_EQ(console::cp437_to_utf8(std::string(1, '\0')), " ");
}

TEST(Cp437, GlyphsOfControlBytesAndLines) {
  const std::pair<uint8_t, const char*> cases[] = {
      {1, "☺"},    {7, "•"},    {9, "○"},    {10, "◙"},        {13, "♪"},
      {26, "→"},   {27, "←"},   {31, "▼"},   {127, "⌂"},       {0x80, "Ç"},
      {0xB0, "░"}, {0xB3, "│"}, {0xC9, "╔"}, {0xCD, "═"},      {0xCE, "╬"},
      {0xDB, "█"}, {0xE1, "ß"}, {0xFE, "■"}, {0xFF, "\u00A0"},
  };
  for (const auto& [byte, glyph] : cases) {
    EXPECT_EQ(console::cp437_glyph_utf8(byte), glyph) << int(byte);
  }
}

TEST(Cp437, OnlyTheTableMapsBack) {
  // Control characters are no glyphs of the table: bytes 1 to 31 and 127 are the PC symbols.
  for (char32_t c = 0; c < 0x20; ++c) EXPECT_FALSE(cp437_byte(c)) << unsigned(c);
  EXPECT_FALSE(cp437_byte(0x7F));
  // Over every code point, and values past them, exactly the 255 of the table have a byte.
  int mapped = 0;
  for (char32_t c = 0; c < 0x110000; ++c) mapped += cp437_byte(c).has_value();
  EXPECT_EQ(mapped, 255);
  for (const char32_t c : {0x110000u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    EXPECT_FALSE(cp437_byte(c)) << unsigned(c);
  // Typed keys still take the usual look-alikes; files never do.
  EXPECT_EQ(console::unicode_to_cp437(U'β'), 0xE1);
  EXPECT_FALSE(cp437_byte(U'β'));
}

}  // namespace
