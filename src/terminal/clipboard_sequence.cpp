// Base64 and the OSC 52 clipboard sequence.
#include "terminal/clipboard_sequence.h"

#include <algorithm>
#include <cstdint>

namespace terminal {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group <<= 8;
      // Without the cast, a byte above 127 could sign-extend over the bytes already in the group.
      if (k < n) group |= static_cast<uint8_t>(bytes[i + k]);
    }
    for (size_t k = 0; k < 4; ++k) {
      // n bytes fill n + 1 characters and padding the rest: "M" alone gives "TQ==".
      out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return out;
}

std::string clipboard_sequence(std::string_view text) {
  // Base64 has no control characters, so an ESC in the text cannot end the sequence early.
  return "\x1b]52;c;" + base64(text) + "\x1b\\";
}

}  // namespace terminal
