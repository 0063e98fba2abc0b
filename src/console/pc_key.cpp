// PC key construction: BIOS extended codes and US-layout scan codes.
#include "console/pc_key.h"

#include <array>
#include <cctype>

namespace console {
namespace {

struct NamedCodes {
  uint8_t scan;
  uint8_t plain;  // extended code, or 0 when the plain key is an ordinary character
  uint8_t plain_ch;
  uint8_t shifted;
  uint8_t ctrl;
  uint8_t alt;
};

// Indexed by NamedKey. Codes follow the PC BIOS keyboard services.
constexpr std::array<NamedCodes, 26> kNamed = {{
    {59, 59, 0, 84, 94, 104},  {60, 60, 0, 85, 95, 105},    {61, 61, 0, 86, 96, 106},
    {62, 62, 0, 87, 97, 107},  {63, 63, 0, 88, 98, 108},    {64, 64, 0, 89, 99, 109},
    {65, 65, 0, 90, 100, 110}, {66, 66, 0, 91, 101, 111},   {67, 67, 0, 92, 102, 112},
    {68, 68, 0, 93, 103, 113}, {87, 133, 0, 135, 137, 139}, {88, 134, 0, 136, 138, 140},
    {72, 72, 0, 72, 141, 152}, {80, 80, 0, 80, 145, 160},   {75, 75, 0, 75, 115, 155},
    {77, 77, 0, 77, 116, 157}, {71, 71, 0, 71, 119, 151},   {79, 79, 0, 79, 117, 159},
    {73, 73, 0, 73, 132, 153}, {81, 81, 0, 81, 118, 161},   {82, 82, 0, 82, 146, 162},
    {83, 83, 0, 83, 147, 163}, {1, 0, 27, 0, 0, 1},         {28, 0, 13, 0, 0, 28},
    {15, 0, 9, 15, 148, 165},  {14, 0, 8, 0, 0, 14},
}};

// US layout: scan codes of ASCII 32..126.
constexpr std::array<uint8_t, 95> kAsciiScan = {
    57, 2,  40, 4,  5,  6,  8,  40, 10, 11,
    9,  13, 51, 12, 52, 53,                  // space ! " # $ % & ' ( ) * + , - . /
    11, 2,  3,  4,  5,  6,  7,  8,  9,  10,  // 0..9
    39, 39, 51, 13, 52, 53, 3,               // : ; < = > ? @
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36,
    37, 38, 50, 49, 24, 25,                  // A..P
    16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // Q..Z
    26, 43, 27, 7,  12, 41,                  // [ \ ] ^ _ `
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36,
    37, 38, 50, 49, 24, 25,                  // a..p
    16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // q..z
    26, 43, 27, 41,                          // { | } ~
};

bool is_shifted_ascii(uint8_t ch) {
  if (std::isupper(ch)) return true;
  static constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
  return kShifted.find(static_cast<char>(ch)) != std::string_view::npos;
}

}  // namespace

std::string PcKey::text() const {
  if (ch != 0) return std::string(1, static_cast<char>(ch));
  return std::string{'\0', static_cast<char>(code)};
}

uint8_t scan_code_of(uint8_t ascii) {
  if (ascii < 32 || ascii > 126) return 0;
  return kAsciiScan[ascii - 32];
}

PcKey named_key(NamedKey key, uint8_t mods) {
  const NamedCodes& n = kNamed[static_cast<size_t>(key)];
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
      ch = 27;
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

std::optional<PcKey> char_key(uint8_t ch, uint8_t mods) {
  switch (ch) {
    case 8:
      return named_key(NamedKey::kBackspace, mods);
    case 9:
      return named_key(NamedKey::kTab, mods);
    case 13:
      return named_key(NamedKey::kEnter, mods);
    case 27:
      return named_key(NamedKey::kEsc, mods);
    default:
      break;
  }
  if (ch == 0) return PcKey{0, 3, 3, kCtrl};  // Ctrl+2 / Ctrl+@
  if (ch < 32) {
    // A control character stands for Ctrl and the key whose ASCII is ch + 64.
    uint8_t base = static_cast<uint8_t>(ch + 64);
    uint8_t scan = scan_code_of(static_cast<uint8_t>(std::tolower(base)));
    if (mods & kAlt) return PcKey{0, scan, scan, static_cast<uint8_t>(kAlt | kCtrl)};
    return PcKey{ch, 0, scan, kCtrl};
  }
  if (ch >= 127) {
    if (ch == 127) return named_key(NamedKey::kBackspace, mods);
    return PcKey{ch, 0, 0, 0};
  }
  uint8_t scan = scan_code_of(ch);
  uint8_t shift = is_shifted_ascii(ch) ? kShiftBoth : 0;
  if (mods & kAlt) {
    uint8_t lower = static_cast<uint8_t>(std::tolower(ch));
    uint8_t code = scan;
    if (lower >= '1' && lower <= '9') code = static_cast<uint8_t>(120 + (lower - '1'));
    if (lower == '0') code = 129;
    if (lower == '-') code = 130;
    if (lower == '=') code = 131;
    return PcKey{0, code, scan, static_cast<uint8_t>(kAlt | shift)};
  }
  if (mods & kCtrl) {
    if (std::isalpha(ch)) {
      auto c = static_cast<uint8_t>(std::toupper(ch) - 64);
      return PcKey{c, 0, scan, static_cast<uint8_t>(kCtrl | shift)};
    }
    return std::nullopt;
  }
  return PcKey{ch, 0, scan, static_cast<uint8_t>(shift | (mods & kShiftBoth))};
}

}  // namespace console
