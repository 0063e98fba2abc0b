// Writing a 16-bit number as number text and reading one back.
#include "programmer/number_text.h"

namespace programmer {

std::string number_text(int16_t value) {
  const int v = value;
  // Appended rather than prepended to a temporary: GCC 12 warns about a restrict overlap in
  // the inlined insert at -O3 where there is none.
  std::string text(1, v < 0 ? '-' : ' ');
  text += std::to_string(v < 0 ? -v : v);
  return text;
}

int16_t number_from_text(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == ' ' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  uint16_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = static_cast<uint16_t>(value * 10 + (c - '0'));
  }
  if (negative) value = static_cast<uint16_t>(-value);
  return static_cast<int16_t>(value);
}

}  // namespace programmer
