// Slots 23 to 25 held off while a screen of its own stands in front of the page.
#pragma once

#include <array>

namespace platform {
class Keyboard;
}

namespace window {

// Graphics mode and line draw mode leave their keys on slots 23 to 25, and text mode keeps them
// (centre, delete or insert a line, erase, ruler). Their handlers write page rows, so a menu or
// help page that switches the editor's slots 1 to 22 off switches these off too. Each slot gets
// its own enabled state back when the object ends.
class ModeSlotsOff {
 public:
  explicit ModeSlotsOff(platform::Keyboard& keyboard);
  ~ModeSlotsOff();
  ModeSlotsOff(const ModeSlotsOff&) = delete;
  ModeSlotsOff& operator=(const ModeSlotsOff&) = delete;

 private:
  platform::Keyboard& keyboard_;
  std::array<bool, 3> was_enabled_{};
};

}  // namespace window
