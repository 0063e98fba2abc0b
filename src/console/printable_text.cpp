// Escaping what a terminal would act on instead of showing.
#include "console/printable_text.h"

#include <cstdio>

#include "console/utf8.h"

namespace console {

bool shows_as_itself(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
  switch (c) {
    case 0x00AD:  // soft hyphen
    case 0x061C:  // Arabic letter mark
    case 0x180E:  // Mongolian vowel separator
    case 0xFEFF:  // byte order mark, zero-width no-break space
      return false;
    default:
      break;
  }
  // Zero-width characters and the left-to-right and right-to-left marks; the line and
  // paragraph separators and the embeddings and overrides; word joiner and invisible
  // operators, the isolates and the old shaping controls; the interlinear annotation marks.
  if (c >= 0x200B && c <= 0x200F) return false;
  if (c >= 0x2028 && c <= 0x202E) return false;
  if (c >= 0x2060 && c <= 0x206F) return false;
  if (c >= 0xFFF9 && c <= 0xFFFB) return false;
  return true;
}

std::string printable_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escape[16];
  while (!text.empty()) {
    const Utf8Char u = decode_utf8(text);
    if (u.kind != Utf8Char::Kind::kChar) {
      // Not UTF-8: each byte as its number, so nothing of it reaches the terminal raw.
      for (size_t i = 0; i < u.length; ++i) {
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += escape;
      }
    } else if (shows_as_itself(u.c)) {
      out.append(text.substr(0, u.length));
    } else {
      std::snprintf(escape, sizeof escape, u.c < 0x80 ? "\\x%02X" : "\\u%04X",
                    static_cast<unsigned>(u.c));
      out += escape;
    }
    text.remove_prefix(u.length);
  }
  return out;
}

}  // namespace console
