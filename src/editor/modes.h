// What every mode shares: the named slot ranges, slots held off while a screen is up, the
// soft-key line set anew, and the marks through which a mode hands control back.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/keyboard.h"
#include "editor/bindings.h"

namespace console {
class Display;
}

namespace editor {

class App;

// A run of trapped slots, first to last inclusive.
struct SlotRange {
  int first;
  int last;
};

inline constexpr SlotRange kFunctionKeySlots{1, 10};  // F1 to F10
inline constexpr SlotRange kArrowSlots{11, 14};       // Up, Left, Right, Down
// The slots the soft-key set-up binds for text mode, and that a screen standing in front of
// the page switches off.
inline constexpr SlotRange kEditorSlots{1, 22};
// The slots graphics and line draw mode keep keys on that text mode leaves unused (centre,
// delete or insert a line, erase, ruler). Their handlers write page rows.
inline constexpr SlotRange kModeSlots{23, console::kSlotCount};
inline constexpr SlotRange kAllSlots{1, console::kSlotCount};

void enable_slots(console::Keyboard& keyboard, SlotRange range);
void disable_slots(console::Keyboard& keyboard, SlotRange range);

// Switches a range of slots off for as long as it lives; each slot gets its own enabled state
// back when the object ends, however the screen that held them off is left.
class SlotsHeldOff {
 public:
  SlotsHeldOff(console::Keyboard& keyboard, SlotRange range);
  ~SlotsHeldOff();
  SlotsHeldOff(const SlotsHeldOff&) = delete;
  SlotsHeldOff& operator=(const SlotsHeldOff&) = delete;

 private:
  console::Keyboard& keyboard_;
  SlotRange range_;
  std::array<bool, console::kSlotCount> was_enabled_{};
};

// The soft-key line anew: every label emptied, the given ones set, and the line shown.
void set_soft_keys(console::Display& display, std::span<const KeyLabel> labels);
inline void set_soft_keys(console::Display& display, std::initializer_list<KeyLabel> labels) {
  set_soft_keys(display, std::span<const KeyLabel>(labels.begin(), labels.size()));
}

// Sets the leave-mode mark, which ends the wait loop of the mode that runs, and the
// restore-keys mark, which makes the main loop run the soft-key set-up again once no key waits.
void leave_mode(App& app);

}  // namespace editor
