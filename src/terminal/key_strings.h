// The key strings of a terminal's own entry, as a table the key decoder matches; pure, no I/O.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/pc_key.h"

namespace terminal {

// One key the terminal's entry names, with the bytes the terminal sends for it.
struct KeyString {
  std::string bytes;
  console::NamedKey key;
  uint8_t mods;  // kShiftBoth, kCtrl, kAlt

  console::PcKey pc_key(uint8_t extra_mods = 0) const {
    return console::named_key(key, mods | extra_mods);
  }
};

// The table of an entry's key strings. Only strings that cannot hold back typing are taken:
// a string of one byte stays the key that byte is on every terminal (text, Ctrl+letter, Tab,
// Enter, Esc, Backspace for both ^H and DEL), and a string that starts with a printable character
// would hold that character back every time it is typed, so neither is taken. Every string taken
// starts with a control byte (Esc for almost all), or a byte that cannot begin UTF-8 text.
class KeyStrings {
 public:
  // The longest string taken; the decoder keeps at least this much of a sequence.
  static constexpr size_t kMaxLength = 64;

  // Why a string is or is not in the table.
  enum class Taken { kYes, kEmpty, kOneByte, kStartsWithText, kTooLong, kSameAsEarlier };

  // Adds the key's string unless it is one the table does not take; a string already in the
  // table keeps the key it was added with first.
  Taken add(std::string_view bytes, console::NamedKey key, uint8_t mods);

  // What the table makes of bytes at the start of s: the longest string it holds that s starts
  // with (length 0 and no key when none), and whether s is the beginning of a longer string, so
  // that more bytes could still make a longer one.
  struct Match {
    size_t length = 0;
    const KeyString* key = nullptr;
    bool may_grow = false;
  };
  Match match(std::string_view s) const;

  bool empty() const { return strings_.empty(); }
  const std::vector<KeyString>& strings() const { return strings_; }

 private:
  // The strings as a tree of their bytes, so a match follows the bytes once instead of
  // comparing every string: each node's children by byte, and the string that ends there.
  struct Node {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> children;
    int key = -1;  // index into strings_, or -1
  };
  int child(const Node& node, uint8_t byte) const;

  std::vector<KeyString> strings_;
  std::vector<Node> nodes_{Node{}};  // nodes_[0] is the root
  std::bitset<256> first_bytes_;     // the first byte of every string, so that text skips the table
};

}  // namespace terminal
