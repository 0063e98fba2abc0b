// The PC keyboard's own numbers, written out once: the scan codes of the US layout and the
// extended codes the BIOS gives for each named key, plain and with Shift, Ctrl and Alt.
#pragma once

#include <array>
#include <cstdint>

namespace console {

// The keys with names rather than characters, in the order of kNamedKeyCodes.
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

// One named key's scan code, and what a read gives for it: the extended code after the 0, or
// the character of a key that types one (Esc, Enter, Tab, Backspace); 0 where the PC has none.
struct NamedKeyCodes {
  uint8_t scan;
  uint8_t plain;  // extended code, or 0 when the plain key is an ordinary character
  uint8_t plain_ch;
  uint8_t shifted;
  uint8_t ctrl;
  uint8_t alt;
};

// Indexed by NamedKey. Codes follow the PC BIOS keyboard services.
inline constexpr auto kNamedKeyCodes = std::to_array<NamedKeyCodes>({
    {59, 59, 0, 84, 94, 104},     // F1
    {60, 60, 0, 85, 95, 105},     // F2
    {61, 61, 0, 86, 96, 106},     // F3
    {62, 62, 0, 87, 97, 107},     // F4
    {63, 63, 0, 88, 98, 108},     // F5
    {64, 64, 0, 89, 99, 109},     // F6
    {65, 65, 0, 90, 100, 110},    // F7
    {66, 66, 0, 91, 101, 111},    // F8
    {67, 67, 0, 92, 102, 112},    // F9
    {68, 68, 0, 93, 103, 113},    // F10
    {87, 133, 0, 135, 137, 139},  // F11
    {88, 134, 0, 136, 138, 140},  // F12
    {72, 72, 0, 72, 141, 152},    // Up
    {80, 80, 0, 80, 145, 160},    // Down
    {75, 75, 0, 75, 115, 155},    // Left
    {77, 77, 0, 77, 116, 157},    // Right
    {71, 71, 0, 71, 119, 151},    // Home
    {79, 79, 0, 79, 117, 159},    // End
    {73, 73, 0, 73, 132, 153},    // PgUp
    {81, 81, 0, 81, 118, 161},    // PgDn
    {82, 82, 0, 82, 146, 162},    // Ins
    {83, 83, 0, 83, 147, 163},    // Del
    {1, 0, 27, 0, 0, 1},          // Esc
    {28, 0, 13, 0, 0, 28},        // Enter
    {15, 0, 9, 15, 148, 165},     // Tab
    {14, 0, 8, 0, 0, 14},         // Backspace
});
static_assert(kNamedKeyCodes.size() == static_cast<size_t>(NamedKey::kBackspace) + 1);

// US layout: the scan codes of ASCII 32 to 126.
inline constexpr auto kAsciiScanCodes = std::to_array<uint8_t>({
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
});
static_assert(kAsciiScanCodes.size() == 126 - 32 + 1);

// Alt with a digit, minus or equals reads as 0 and these codes rather than the scan code.
inline constexpr uint8_t kAltDigitOneCode = 120;  // Alt+1; Alt+2 to Alt+9 follow
inline constexpr uint8_t kAltDigitZeroCode = 129;
inline constexpr uint8_t kAltMinusCode = 130;
inline constexpr uint8_t kAltEqualsCode = 131;

// The scan code and shift state of Ctrl+2 (Ctrl+@), which reads as 0 and 3.
inline constexpr uint8_t kCtrlTwoCode = 3;
inline constexpr uint8_t kCtrlTwoScan = 3;

}  // namespace console
