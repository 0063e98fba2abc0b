// UTF-8 both ways: the one strict decoder every UTF-8 text goes through, and the encoder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// The character at the start of a text, or why there is none.
struct Utf8Char {
  enum class Kind {
    kChar,        // a whole character of length bytes
    kInvalid,     // length bytes that make no character: skip them, the next byte starts afresh
    kIncomplete,  // the text ends inside a character that may still come whole
  };
  Kind kind;
  size_t length;
  char32_t c = 0;
};

// Decodes a non-empty text's first character that does not start with an ASCII byte.
Utf8Char decode_utf8_sequence(std::string_view s);

// Decodes the first character of a non-empty text. Strict: overlong forms, surrogates, values
// past U+10FFFF, stray continuation bytes and leads no character starts with are invalid; a
// sequence broken off by a byte that is no continuation is invalid up to that byte. An ASCII
// byte, what most texts are, is decoded here without a call.
inline Utf8Char decode_utf8(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (lead < 0x80) return {Utf8Char::Kind::kChar, 1, lead};
  return decode_utf8_sequence(s);
}

// Encodes c into out and returns how many bytes it took (one to four).
constexpr size_t encode_utf8(char32_t c, char (&out)[4]) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

inline void append_utf8(std::string& out, char32_t c) {
  char bytes[4] = {};
  out.append(bytes, encode_utf8(c, bytes));
}

}  // namespace console
