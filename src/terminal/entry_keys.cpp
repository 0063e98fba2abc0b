// The key capabilities of terminfo entries and the keys they name.
#include "terminal/entry_keys.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace terminal {
namespace {

using console::kAlt;
using console::kCtrl;
using console::kShiftBoth;
using console::NamedKey;

// The cursor and editing keys, Shift+Tab and F1 to F10, then the editing keys held with a
// modifier: the four the editor has commands on (xterm's extended names, which only some
// entries have) and the shifted ones, which act as the plain keys.
constexpr auto kCommonKeys = std::to_array<KeyCapability>({
    {"kcuu1", NamedKey::kUp, 0},
    {"kcud1", NamedKey::kDown, 0},
    {"kcub1", NamedKey::kLeft, 0},
    {"kcuf1", NamedKey::kRight, 0},
    {"khome", NamedKey::kHome, 0},
    {"kend", NamedKey::kEnd, 0},
    {"kpp", NamedKey::kPgUp, 0},
    {"knp", NamedKey::kPgDn, 0},
    {"kich1", NamedKey::kIns, 0},
    {"kdch1", NamedKey::kDel, 0},
    {"kbs", NamedKey::kBackspace, 0},
    {"kent", NamedKey::kEnter, 0},
    {"kcbt", NamedKey::kTab, kShiftBoth},
    {"kf1", NamedKey::kF1, 0},
    {"kf2", NamedKey::kF2, 0},
    {"kf3", NamedKey::kF3, 0},
    {"kf4", NamedKey::kF4, 0},
    {"kf5", NamedKey::kF5, 0},
    {"kf6", NamedKey::kF6, 0},
    {"kf7", NamedKey::kF7, 0},
    {"kf8", NamedKey::kF8, 0},
    {"kf9", NamedKey::kF9, 0},
    {"kf10", NamedKey::kF10, 0},
    {"kHOM5", NamedKey::kHome, kCtrl},
    {"kHOM3", NamedKey::kHome, kAlt},
    {"kIC3", NamedKey::kIns, kAlt},
    {"kDC3", NamedKey::kDel, kAlt},
    {"kri", NamedKey::kUp, kShiftBoth},
    {"kind", NamedKey::kDown, kShiftBoth},
    {"kLFT", NamedKey::kLeft, kShiftBoth},
    {"kRIT", NamedKey::kRight, kShiftBoth},
    {"kHOM", NamedKey::kHome, kShiftBoth},
    {"kEND", NamedKey::kEnd, kShiftBoth},
    {"kPRV", NamedKey::kPgUp, kShiftBoth},
    {"kNXT", NamedKey::kPgDn, kShiftBoth},
    {"kIC", NamedKey::kIns, kShiftBoth},
    {"kDC", NamedKey::kDel, kShiftBoth},
});

// Ten function keys: F11 to F20 are Shift+F1 to Shift+F10.
constexpr auto kTenKeyShifts = std::to_array<KeyCapability>({
    {"kf11", NamedKey::kF1, kShiftBoth},
    {"kf12", NamedKey::kF2, kShiftBoth},
    {"kf13", NamedKey::kF3, kShiftBoth},
    {"kf14", NamedKey::kF4, kShiftBoth},
    {"kf15", NamedKey::kF5, kShiftBoth},
    {"kf16", NamedKey::kF6, kShiftBoth},
    {"kf17", NamedKey::kF7, kShiftBoth},
    {"kf18", NamedKey::kF8, kShiftBoth},
    {"kf19", NamedKey::kF9, kShiftBoth},
    {"kf20", NamedKey::kF10, kShiftBoth},
});

// Twelve function keys: F11 and F12, then Shift+F1 to Shift+F10 as F13 to F22.
constexpr auto kTwelveKeyShifts = std::to_array<KeyCapability>({
    {"kf11", NamedKey::kF11, 0},
    {"kf12", NamedKey::kF12, 0},
    {"kf13", NamedKey::kF1, kShiftBoth},
    {"kf14", NamedKey::kF2, kShiftBoth},
    {"kf15", NamedKey::kF3, kShiftBoth},
    {"kf16", NamedKey::kF4, kShiftBoth},
    {"kf17", NamedKey::kF5, kShiftBoth},
    {"kf18", NamedKey::kF6, kShiftBoth},
    {"kf19", NamedKey::kF7, kShiftBoth},
    {"kf20", NamedKey::kF8, kShiftBoth},
    {"kf21", NamedKey::kF9, kShiftBoth},
    {"kf22", NamedKey::kF10, kShiftBoth},
});

template <size_t A, size_t B>
constexpr std::array<KeyCapability, A + B> joined(const std::array<KeyCapability, A>& a,
                                                  const std::array<KeyCapability, B>& b) {
  std::array<KeyCapability, A + B> out{};
  std::copy(a.begin(), a.end(), out.begin());
  std::copy(b.begin(), b.end(), out.begin() + A);
  return out;
}

constexpr auto kTenKeyEntry = joined(kCommonKeys, kTenKeyShifts);
constexpr auto kTwelveKeyEntry = joined(kCommonKeys, kTwelveKeyShifts);

// The twelve-key counting names every function key the ten-key one does, and two more.
constexpr auto kNames = [] {
  std::array<const char*, kTwelveKeyEntry.size()> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kTwelveKeyEntry[i].name;
  return names;
}();

}  // namespace

std::span<const char* const> key_capability_names() {
  return kNames;
}

std::span<const KeyCapability> key_capabilities(bool ten_function_keys) {
  if (ten_function_keys) return kTenKeyEntry;
  return kTwelveKeyEntry;
}

KeyStrings key_strings_from_terminfo(const TerminfoEntry& entry, bool ten_function_keys) {
  KeyStrings strings;
  for (const KeyCapability& cap : key_capabilities(ten_function_keys)) {
    strings.add(entry.key_string(cap.name), cap.key, cap.mods);
  }
  return strings;
}

}  // namespace terminal
