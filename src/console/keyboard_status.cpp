// The lock-state bit arithmetic on the keyboard status byte.
#include "console/keyboard_status.h"

namespace console {

void KeyboardStatus::set_toggles(int16_t insert, int16_t caps, int16_t num, int16_t scroll) {
  unsigned byte = byte_ & 0x0Fu;
  if (insert != 0) byte |= kInsertState;
  if (caps != 0) byte |= kCapsLockState;
  if (num != 0) byte |= kNumLockState;
  if (scroll != 0) byte |= kScrollLockState;
  byte_ = static_cast<uint8_t>(byte);
}

}  // namespace console
