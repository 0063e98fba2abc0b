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
  size_t node = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    int next = child(nodes_[node], byte);
    if (next < 0) {
      next = static_cast<int>(nodes_.size());
      nodes_[node].bytes.push_back(byte);
      nodes_[node].children.push_back(static_cast<uint16_t>(next));
      nodes_.emplace_back();
    }
    node = static_cast<size_t>(next);
  }
  if (nodes_[node].key >= 0) return Taken::kSameAsEarlier;
  nodes_[node].key = static_cast<int>(strings_.size());
  strings_.push_back(KeyString{std::string(bytes), key, mods});
  first_bytes_.set(first);
  return Taken::kYes;
}

int KeyStrings::child(const Node& node, uint8_t byte) const {
  for (size_t i = 0; i < node.bytes.size(); ++i) {
    if (node.bytes[i] == byte) return node.children[i];
  }
  return -1;
}

KeyStrings::Match KeyStrings::match(std::string_view s) const {
  Match m;
  if (s.empty() || !first_bytes_.test(static_cast<uint8_t>(s[0]))) return m;
  const Node* node = &nodes_[0];
  for (size_t i = 0;; ++i) {
    if (node->key >= 0) {
      m.length = i;
      m.key = &strings_[static_cast<size_t>(node->key)];
    }
    if (i == s.size()) {
      m.may_grow = !node->bytes.empty();
      return m;
    }
    const int next = child(*node, static_cast<uint8_t>(s[i]));
    if (next < 0) return m;
    node = &nodes_[static_cast<size_t>(next)];
  }
}

}  // namespace terminal
