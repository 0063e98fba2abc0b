// PC keyboard keys as the program sees them: character, extended code, scan code, shift state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace console {

// Bits of the keyboard shift state that the trapped-key matcher compares.
inline constexpr uint8_t kShiftBoth = 3;
inline constexpr uint8_t kCtrl = 4;
inline constexpr uint8_t kAlt = 8;
inline constexpr uint8_t kNumLock = 32;
inline constexpr uint8_t kCapsLock = 64;
inline constexpr uint8_t kExtendedPrefix = 128;

// One key press. An ordinary key has a non-zero character; an extended key has character 0 and
// the extended code that a read returns after the 0. The scan code is the key's own number on
// the keyboard, which the user-defined trapped slots are matched on.
struct PcKey {
  uint8_t ch = 0;
  uint8_t code = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;

  bool extended() const { return ch == 0; }
  // What "read key without waiting" gives for this key: one byte, or 0 and the extended code.
  std::string text() const;
  bool operator==(const PcKey&) const = default;
};

// The key a bracketed paste arrives as once its text is complete: an extended code no key of
// the keyboard has (theirs end at 165) and no scan code, so no trapped slot ever matches it. Its
// text is taken from the key source (KeySource::take_paste).
inline constexpr uint8_t kPasteCode = 255;
inline constexpr PcKey kPasteKey{0, kPasteCode, 0, 0};

enum class NamedKey : uint8_t {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kEsc,
  kEnter,
  kTab,
  kBackspace,
};

// The PC key for a named key held with the modifiers in mods (kShiftBoth, kCtrl, kAlt).
PcKey named_key(NamedKey key, uint8_t mods);

// The PC key for a character typed with the modifiers in mods: a control character for Ctrl
// and a letter, an extended key for Alt. Characters 1 to 31 given as themselves are taken as
// the Ctrl keys that produce them (8, 9, 13 and 27 as Backspace, Tab, Enter and Esc).
// Returns nothing for a combination the PC keyboard cannot produce.
std::optional<PcKey> char_key(uint8_t ch, uint8_t mods);

// The US-layout scan code of an ASCII character, 0 when it has none.
uint8_t scan_code_of(uint8_t ascii);

}  // namespace console
