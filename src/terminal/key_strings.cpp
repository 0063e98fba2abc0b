// Which key strings the table takes, and the longest of them at the start of the bytes.
#include "terminal/key_strings.h"

namespace terminal {
namespace {

// A byte that starts text someone types: printable ASCII, or the first byte of a UTF-8
// character of two bytes or more.
bool starts_text(uint8_t b) {
  return (b >= 0x20 && b < 0x7f) || (b >= 0xc2 && b <= 0xf4);
}

}  // namespace

KeyStrings::Taken KeyStrings::add(std::string_view bytes, console::NamedKey key, uint8_t mods) {
  if (bytes.empty()) return Taken::kEmpty;
  if (bytes.size() == 1) return Taken::kOneByte;
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (starts_text(first)) return Taken::kStartsWithText;
  if (bytes.size() > kMaxLength) return Taken::kTooLong;
  for (const KeyString& s : strings_) {
    if (s.bytes == bytes) return Taken::kSameAsEarlier;
  }
  strings_.push_back(KeyString{std::string(bytes), key, mods});
  first_bytes_.set(first);
  return Taken::kYes;
}

KeyStrings::Match KeyStrings::match(std::string_view s) const {
  Match m;
  if (s.empty() || !first_bytes_.test(static_cast<uint8_t>(s[0]))) return m;
  for (const KeyString& k : strings_) {
    const std::string_view bytes = k.bytes;
    if (s.size() >= bytes.size()) {
      if (bytes.size() > m.length && s.substr(0, bytes.size()) == bytes) {
        m.length = bytes.size();
        m.key = &k;
      }
    } else if (bytes.substr(0, s.size()) == s) {
      m.may_grow = true;
    }
  }
  return m;
}

}  // namespace terminal
