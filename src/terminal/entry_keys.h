// Which key each key capability of a terminfo entry names, and the entry's table of key strings.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/pc_key.h"
#include "terminal/key_strings.h"
#include "terminal/terminal_caps.h"

namespace terminal {

// A key capability and the key it stands for.
struct KeyCapability {
  const char* name;
  console::NamedKey key;
  uint8_t mods;
};

// Every key capability read from an entry.
std::span<const char* const> key_capability_names();

// The keys of the capabilities in this entry's counting, first the one that keeps a string two
// of them share: the cursor and editing keys, F1 to F10, the editing keys held with a modifier,
// then the shifted function keys. An entry that counts ten function keys (its F13 is CSI 25 ~,
// as rxvt, the Linux console and VT220 keyboards have it) names Shift+F1 to Shift+F10 as F11
// to F20; every other entry counts twelve, F11 and F12 of their own and Shift+F1 to Shift+F10
// as F13 to F22.
std::span<const KeyCapability> key_capabilities(bool ten_function_keys);

// The entry's key strings as the decoder's table, each with its key.
KeyStrings key_strings_from_terminfo(const TerminfoEntry& entry, bool ten_function_keys);

}  // namespace terminal
