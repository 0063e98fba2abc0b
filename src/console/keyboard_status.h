// The program's own record of the keyboard status byte: Shift, Ctrl and Alt in the low four
// bits, the Insert, Caps Lock, Num Lock and Scroll Lock states in the high four.
#pragma once

#include <cstdint>

namespace console {

inline constexpr uint8_t kInsertState = 0x80;
inline constexpr uint8_t kCapsLockState = 0x40;
inline constexpr uint8_t kNumLockState = 0x20;
inline constexpr uint8_t kScrollLockState = 0x10;

class KeyboardStatus {
 public:
  explicit KeyboardStatus(uint8_t byte = 0) : byte_(byte) {}

  uint8_t byte() const { return byte_; }
  // Keeps the low four bits and sets each lock bit from its flag: on when the flag is not 0.
  void set_toggles(int16_t insert, int16_t caps, int16_t num, int16_t scroll);

 private:
  uint8_t byte_;
};

}  // namespace console
