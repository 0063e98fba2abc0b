// Slots 23 to 25 held off and given back.
#include "window/mode_slots_off.h"

#include "platform/keyboard.h"

namespace window {
namespace {

constexpr int kFirstModeSlot = 23;

}  // namespace

ModeSlotsOff::ModeSlotsOff(platform::Keyboard& keyboard) : keyboard_(keyboard) {
  for (int slot = kFirstModeSlot; slot <= platform::kSlotCount; ++slot) {
    // Read before disable, which would otherwise make every saved state false. Slot 23 goes to
    // index 0 and slot 25 to index 2, filling the array of three.
    was_enabled_[static_cast<size_t>(slot - kFirstModeSlot)] = keyboard.slot(slot).enabled;
    keyboard.disable(slot);
  }
}

ModeSlotsOff::~ModeSlotsOff() {
  for (int slot = kFirstModeSlot; slot <= platform::kSlotCount; ++slot) {
    // A slot that was already off stays as it is.
    if (was_enabled_[static_cast<size_t>(slot - kFirstModeSlot)]) keyboard_.enable(slot);
  }
}

}  // namespace window
