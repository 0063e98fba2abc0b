// Slot ranges switched on and off, held off and given back, the soft-key line, and the marks.
#include "editor/modes.h"

#include <array>
#include <string_view>

#include "console/check.h"
#include "editor/app.h"

namespace editor {

void enable_slots(console::Keyboard& keyboard, SlotRange range) {
  for (int slot = range.first; slot <= range.last; ++slot) keyboard.enable(slot);
}

void disable_slots(console::Keyboard& keyboard, SlotRange range) {
  for (int slot = range.first; slot <= range.last; ++slot) keyboard.disable(slot);
}

SlotsHeldOff::SlotsHeldOff(console::Keyboard& keyboard, SlotRange range)
    : keyboard_(keyboard), range_(range) {
  VISTREL_CHECK(range.first >= 1 && range.last <= console::kSlotCount);
  for (int slot = range.first; slot <= range.last; ++slot) {
    was_enabled_[static_cast<size_t>(slot - 1)] = keyboard.slot(slot).enabled;
    keyboard.disable(slot);
  }
}

SlotsHeldOff::~SlotsHeldOff() {
  for (int slot = range_.first; slot <= range_.last; ++slot) {
    if (was_enabled_[static_cast<size_t>(slot - 1)]) keyboard_.enable(slot);
  }
}

void set_soft_keys(console::Display& display, std::span<const KeyLabel> labels) {
  std::array<std::string_view, 10> wanted{};
  for (const KeyLabel& label : labels) {
    if (label.key >= 1 && label.key <= 10) wanted[static_cast<size_t>(label.key - 1)] = label.text;
  }
  bool same = display.key_labels_shown();
  for (int key = 1; key <= 10 && same; ++key) {
    same = display.key_label(key) == wanted[static_cast<size_t>(key - 1)];
  }
  if (same) {
    // The labels shown already: drawn again over every column of the line, as hiding and
    // showing them would leave it.
    display.show_key_labels();
    return;
  }
  display.hide_key_labels();
  for (int key = 1; key <= 10; ++key) display.set_key_label(key, "");
  for (const KeyLabel& label : labels) display.set_key_label(label.key, label.text);
  display.show_key_labels();
}

void leave_mode(App& app) {
  app.state.editor.leave_mode_mark = true;
  app.state.editor.restore_keys_mark = true;
}

}  // namespace editor
