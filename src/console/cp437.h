// Code page 437 bytes and their Unicode glyphs, both ways, and whole texts to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// The glyph a PC shows for byte b; 0 shows as a blank, 1 to 31 and 127 as their PC symbols.
char32_t cp437_to_unicode(uint8_t b);

// The byte whose glyph is c, exactly as the table above has it: the one mapping files are read
// and written by. U+0020 gives 32 (byte 0 is shown as a blank but never written back as 0), and a
// control character (U+0001 to U+001F, U+007F) has none: bytes 1 to 31 and 127 are their PC
// symbols.
std::optional<uint8_t> cp437_byte(char32_t c);

// The byte for a typed character: cp437_byte, and for a few characters a keyboard or a paste
// gives in place of a CP437 glyph (beta for sharp s, n-ary sum for Sigma, ...) that glyph.
std::optional<uint8_t> unicode_to_cp437(char32_t c);

// The glyph of b encoded as UTF-8 (one to three bytes).
std::string_view cp437_glyph_utf8(uint8_t b);

// A whole CP437 text as UTF-8 (byte 0 as a blank).
std::string cp437_to_utf8(std::string_view bytes);

// A UTF-8 text as CP437 bytes; characters with no CP437 byte, and bytes that are no UTF-8, are
// dropped.
std::string utf8_to_cp437(std::string_view utf8);

}  // namespace console
