// The code page 437 glyph table, its UTF-8 forms, and text converted both ways.
#include "console/cp437.h"

#include <array>

#include "console/utf8.h"

namespace console {
namespace {

constexpr auto kToUnicode = std::to_array<char32_t>({
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x20,   0x21,   0x22,   0x23,   0x24,   0x25,   0x26,   0x27,    // 20
    0x28,   0x29,   0x2A,   0x2B,   0x2C,   0x2D,   0x2E,   0x2F,    //
    0x30,   0x31,   0x32,   0x33,   0x34,   0x35,   0x36,   0x37,    // 30
    0x38,   0x39,   0x3A,   0x3B,   0x3C,   0x3D,   0x3E,   0x3F,    //
    0x40,   0x41,   0x42,   0x43,   0x44,   0x45,   0x46,   0x47,    // 40
    0x48,   0x49,   0x4A,   0x4B,   0x4C,   0x4D,   0x4E,   0x4F,    //
    0x50,   0x51,   0x52,   0x53,   0x54,   0x55,   0x56,   0x57,    // 50
    0x58,   0x59,   0x5A,   0x5B,   0x5C,   0x5D,   0x5E,   0x5F,    //
    0x60,   0x61,   0x62,   0x63,   0x64,   0x65,   0x66,   0x67,    // 60
    0x68,   0x69,   0x6A,   0x6B,   0x6C,   0x6D,   0x6E,   0x6F,    //
    0x70,   0x71,   0x72,   0x73,   0x74,   0x75,   0x76,   0x77,    // 70
    0x78,   0x79,   0x7A,   0x7B,   0x7C,   0x7D,   0x7E,   0x2302,  //
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
});
static_assert(kToUnicode.size() == 256);

struct GlyphTable {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<uint8_t, 256> lengths{};
  constexpr GlyphTable() {
    for (size_t i = 0; i < 256; ++i) {
      char buf[4] = {};
      const size_t len = encode_utf8(kToUnicode[i], buf);
      for (size_t j = 0; j < len; ++j) bytes[i][j] = buf[j];
      lengths[i] = static_cast<uint8_t>(len);
    }
  }
};

constexpr GlyphTable kGlyphs{};

// Whether byte b is printable ASCII, the bytes that are their own code points.
constexpr bool is_ascii_glyph(size_t b) {
  return b >= 0x20 && b < 0x7F;
}

constexpr size_t kInverseBlock = 64;
constexpr char32_t kInverseEnd = 0x2680;  // past U+266B, the last glyph
constexpr size_t kInverseBlocks = kInverseEnd / kInverseBlock;

// How many rows the table needs: one for each block that holds a glyph, and the empty one.
constexpr size_t inverse_rows() {
  std::array<bool, kInverseBlocks> used{};
  size_t rows = 1;
  for (size_t b = 1; b < 256; ++b) {
    if (is_ascii_glyph(b)) continue;
    const size_t block = kToUnicode[b] / kInverseBlock;
    if (!used[block]) ++rows;
    used[block] = true;
  }
  return rows;
}

// The inverse of kToUnicode for the bytes that are not their own code points (1 to 31 and 127
// to 255), as a lookup in blocks of 64 code points: `row_of` gives each block below kEnd its row
// of `rows`, row 0 standing for every block without a glyph, and a row gives each code point of
// its block the byte, or 0 for none (no glyph here is byte 0's: byte 0 shows as U+0020, which is
// byte 32). The same code point twice would keep the lower byte, as a search from byte 1 would.
struct InverseTable {
  static constexpr size_t kBlock = kInverseBlock;
  static constexpr char32_t kEnd = kInverseEnd;
  static constexpr size_t kBlocks = kInverseBlocks;

  std::array<uint8_t, kBlocks> row_of{};
  std::array<std::array<uint8_t, kBlock>, inverse_rows()> rows{};

  constexpr InverseTable() {
    size_t next_row = 1;
    for (size_t b = 1; b < 256; ++b) {
      if (is_ascii_glyph(b)) continue;
      const char32_t c = kToUnicode[b];
      uint8_t& row = row_of[c / kBlock];
      if (row == 0) row = static_cast<uint8_t>(next_row++);
      uint8_t& byte = rows[row][c % kBlock];
      if (byte == 0) byte = static_cast<uint8_t>(b);
    }
  }

  constexpr uint8_t byte_of(char32_t c) const {
    return c < kEnd ? rows[row_of[c / kBlock]][c % kBlock] : 0;
  }
};

constexpr InverseTable kInverse{};

// The table holds every glyph: each lies below kEnd and past ASCII, where the lookup finds it,
// and the lookup gives back the byte it came from.
constexpr bool inverse_is_exact() {
  for (size_t b = 1; b < 256; ++b) {
    if (is_ascii_glyph(b)) continue;
    const char32_t c = kToUnicode[b];
    if (c < 0x80 || c >= InverseTable::kEnd || kInverse.byte_of(c) != b) return false;
  }
  return true;
}
static_assert(inverse_is_exact());

}  // namespace

char32_t cp437_to_unicode(uint8_t b) {
  return kToUnicode[b];
}

std::optional<uint8_t> cp437_byte(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  // Below U+0080 only printable ASCII has a byte: the table holds no glyph there.
  if (const uint8_t byte = kInverse.byte_of(c); byte != 0) return byte;
  return std::nullopt;
}

std::optional<uint8_t> unicode_to_cp437(char32_t c) {
  if (auto byte = cp437_byte(c)) return byte;
  // Look-alikes a keyboard or a paste commonly gives for CP437 glyphs.
  switch (c) {
    case 0x03B2:
      return 0xE1;  // beta as sharp s
    case 0x2211:
      return 0xE4;  // n-ary sum as Sigma
    case 0x2205:
      return 0xED;  // empty set as phi
    case 0x2208:
      return 0xEE;  // element of as epsilon
    default:
      return std::nullopt;
  }
}

std::string_view cp437_glyph_utf8(uint8_t b) {
  return std::string_view(kGlyphs.bytes[b].data(), kGlyphs.lengths[b]);
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (char b : bytes) out += cp437_glyph_utf8(static_cast<uint8_t>(b));
  return out;
}

std::string utf8_to_cp437(std::string_view s) {
  std::string out;
  out.reserve(s.size());  // never more bytes than the text has
  while (!s.empty()) {
    const Utf8Char u = decode_utf8(s);
    if (u.kind == Utf8Char::Kind::kIncomplete) break;
    s.remove_prefix(u.length);
    if (u.kind == Utf8Char::Kind::kInvalid) continue;
    if (u.c < 0x20) {
      out += static_cast<char>(u.c);
      continue;
    }
    if (auto byte = unicode_to_cp437(u.c)) out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace console
