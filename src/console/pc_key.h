// PC keyboard keys as the program sees them: character, extended code, scan code, shift state.
// The one place that turns a key's name into its PC codes; every other unit names keys here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/pc_codes.h"

namespace console {

// Bits of the keyboard shift state that the trapped-key matcher compares.
inline constexpr uint8_t kShiftBoth = 3;
inline constexpr uint8_t kCtrl = 4;
inline constexpr uint8_t kAlt = 8;
inline constexpr uint8_t kNumLock = 32;
inline constexpr uint8_t kCapsLock = 64;
inline constexpr uint8_t kExtendedPrefix = 128;

// The characters a read gives for the keys that type control characters.
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;

// One key press. An ordinary key has a non-zero character; an extended key has character 0 and
// the extended code that a read returns after the 0. The scan code is the key's own number on
// the keyboard, which the user-defined trapped slots are matched on.
struct PcKey {
  uint8_t ch = 0;
  uint8_t code = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;

  constexpr bool extended() const { return ch == 0; }
  // What "read key without waiting" gives for this key: one byte, or 0 and the extended code.
  std::string text() const;
  bool operator==(const PcKey&) const = default;
};

// The key a bracketed paste arrives as once its text is complete: an extended code no key of
// the keyboard has (theirs end at 165) and no scan code, so no trapped slot ever matches it. Its
// text is taken from the key source (KeySource::take_paste).
inline constexpr uint8_t kPasteCode = 255;
inline constexpr PcKey kPasteKey{0, kPasteCode, 0, 0};

// The US-layout scan code of an ASCII character, 0 when it has none.
constexpr uint8_t scan_code_of(uint8_t ascii) {
  if (ascii < 32 || ascii > 126) return 0;
  return kAsciiScanCodes[ascii - 32];
}

// The PC key for a named key held with the modifiers in mods (kShiftBoth, kCtrl, kAlt).
constexpr PcKey named_key(NamedKey key, uint8_t mods) {
  const NamedKeyCodes& n = kNamedKeyCodes[static_cast<size_t>(key)];
  PcKey k;
  k.scan = n.scan;
  k.shift = mods & (kShiftBoth | kCtrl | kAlt);
  uint8_t ext = n.plain;
  uint8_t ch = n.plain_ch;
  if (mods & kAlt) {
    ext = n.alt;
    ch = 0;
  } else if (mods & kCtrl) {
    if (key == NamedKey::kEnter) {
      ch = 10;
    } else if (key == NamedKey::kBackspace) {
      ch = 127;
    } else if (key == NamedKey::kEsc) {
      ch = kEsc;
    } else {
      ext = n.ctrl;
      ch = 0;
    }
  } else if (mods & kShiftBoth) {
    if (n.shifted != 0) {
      ext = n.shifted;
      ch = 0;
    }
  }
  k.ch = ch;
  k.code = ch == 0 ? ext : 0;
  return k;
}

// The PC key for a character typed with the modifiers in mods: a control character for Ctrl
// and a letter, an extended key for Alt. Characters 1 to 31 given as themselves are taken as
// the Ctrl keys that produce them (8, 9, 13 and 27 as Backspace, Tab, Enter and Esc).
// Returns nothing for a combination the PC keyboard cannot produce.
constexpr std::optional<PcKey> char_key(uint8_t ch, uint8_t mods) {
  constexpr auto is_upper = [](uint8_t c) { return c >= 'A' && c <= 'Z'; };
  constexpr auto is_alpha = [is_upper](uint8_t c) { return is_upper(c) || (c >= 'a' && c <= 'z'); };
  constexpr auto to_lower = [is_upper](uint8_t c) {
    return is_upper(c) ? static_cast<uint8_t>(c + ('a' - 'A')) : c;
  };
  constexpr auto is_shifted = [is_upper](uint8_t c) {
    if (is_upper(c)) return true;
    for (const char s : "~!@#$%^&*()_+{}|:\"<>?") {
      if (s != '\0' && static_cast<uint8_t>(s) == c) return true;
    }
    return false;
  };
  switch (ch) {
    case kBackspace:
      return named_key(NamedKey::kBackspace, mods);
    case kTab:
      return named_key(NamedKey::kTab, mods);
    case kEnter:
      return named_key(NamedKey::kEnter, mods);
    case kEsc:
      return named_key(NamedKey::kEsc, mods);
    default:
      break;
  }
  if (ch == 0) return PcKey{0, kCtrlTwoCode, kCtrlTwoScan, kCtrl};  // Ctrl+2 / Ctrl+@
  if (ch < 32) {
    // A control character stands for Ctrl and the key whose ASCII is ch + 64.
    const auto base = static_cast<uint8_t>(ch + 64);
    const uint8_t scan = scan_code_of(to_lower(base));
    if (mods & kAlt) return PcKey{0, scan, scan, static_cast<uint8_t>(kAlt | kCtrl)};
    return PcKey{ch, 0, scan, kCtrl};
  }
  if (ch >= 127) {
    if (ch == 127) return named_key(NamedKey::kBackspace, mods);
    return PcKey{ch, 0, 0, 0};
  }
  const uint8_t scan = scan_code_of(ch);
  const uint8_t shift = is_shifted(ch) ? kShiftBoth : 0;
  if (mods & kAlt) {
    const uint8_t lower = to_lower(ch);
    uint8_t code = scan;
    if (lower >= '1' && lower <= '9') code = static_cast<uint8_t>(kAltDigitOneCode + (lower - '1'));
    if (lower == '0') code = kAltDigitZeroCode;
    if (lower == '-') code = kAltMinusCode;
    if (lower == '=') code = kAltEqualsCode;
    return PcKey{0, code, scan, static_cast<uint8_t>(kAlt | shift)};
  }
  if (mods & kCtrl) {
    if (is_alpha(ch)) {
      const auto c = static_cast<uint8_t>(ch - (is_upper(ch) ? 'A' : 'a') + 1);
      return PcKey{c, 0, scan, static_cast<uint8_t>(kCtrl | shift)};
    }
    return std::nullopt;
  }
  return PcKey{ch, 0, scan, static_cast<uint8_t>(shift | (mods & kShiftBoth))};
}

// The extended code a read gives after the 0 for a named key or a character key held with
// the modifiers: Ctrl+Home reads as 0 and extended_code(NamedKey::kHome, kCtrl), Alt+Z as 0 and
// extended_code('z', kAlt). A key that reads as a character has none: 0.
constexpr uint8_t extended_code(NamedKey key, uint8_t mods = 0) {
  return named_key(key, mods).code;
}
constexpr uint8_t extended_code(char ch, uint8_t mods) {
  const std::optional<PcKey> key = char_key(static_cast<uint8_t>(ch), mods);
  return key && key->extended() ? key->code : 0;
}

// The function key (1 for F1 to 10 for F10) that reads as 0 and this extended code, or 0.
constexpr int function_key_of(uint8_t code) {
  const uint8_t f1 = extended_code(NamedKey::kF1);
  const uint8_t f10 = extended_code(NamedKey::kF10);
  return code >= f1 && code <= f10 ? code - f1 + 1 : 0;
}

}  // namespace console
