// The strict UTF-8 decoder.
#include "console/utf8.h"

namespace console {

Utf8Char decode_utf8_sequence(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t len = 0;
  char32_t c = 0;
  // C0 and C1 could start nothing but overlong two-byte forms, so they are refused here and the
  // overlong test below needs no two-byte case.
  if (lead >= 0xc2 && lead <= 0xdf) {
    len = 2;
    c = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    len = 3;
    c = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    len = 4;
    c = lead & 0x07;
  } else {
    return {Utf8Char::Kind::kInvalid, 1};  // a stray continuation byte or a lead of nothing
  }
  for (size_t i = 1; i < len; ++i) {
    if (i >= s.size()) return {Utf8Char::Kind::kIncomplete, s.size()};
    const auto b = static_cast<unsigned char>(s[i]);
    // Byte i is left out of the length, so it is decoded afresh: E2 41 gives one invalid byte,
    // then the letter A.
    if ((b & 0xc0) != 0x80) return {Utf8Char::Kind::kInvalid, i};  // broken off
    c = (c << 6) | (b & 0x3f);
  }
  const bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) {
    return {Utf8Char::Kind::kInvalid, len};
  }
  return {Utf8Char::Kind::kChar, len, c};
}

}  // namespace console
