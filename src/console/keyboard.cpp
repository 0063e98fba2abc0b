// Trapped-key matching and the keyboard queue.
#include "console/keyboard.h"

#include <utility>

namespace console {
namespace {

// Scan codes of the keys behind slots 1 to 14: F1 to F10, Up, Left, Right, Down.
constexpr auto kFixedSlotScan = std::to_array<uint8_t>({
    named_key(NamedKey::kF1, 0).scan,
    named_key(NamedKey::kF2, 0).scan,
    named_key(NamedKey::kF3, 0).scan,
    named_key(NamedKey::kF4, 0).scan,
    named_key(NamedKey::kF5, 0).scan,
    named_key(NamedKey::kF6, 0).scan,
    named_key(NamedKey::kF7, 0).scan,
    named_key(NamedKey::kF8, 0).scan,
    named_key(NamedKey::kF9, 0).scan,
    named_key(NamedKey::kF10, 0).scan,
    named_key(NamedKey::kUp, 0).scan,
    named_key(NamedKey::kLeft, 0).scan,
    named_key(NamedKey::kRight, 0).scan,
    named_key(NamedKey::kDown, 0).scan,
});
// Slots 1 to 14 index this table by slot - 1, so a missing or extra entry would trap the wrong key
// or read past the end.
static_assert(kFixedSlotScan.size() == kFirstUserSlot - 1);

}  // namespace

// For slots below kFirstUserSlot the stored pair has no effect, because match takes their keys
// from kFixedSlotScan.
void Keyboard::define_key(int slot, uint8_t shift, uint8_t scan) {
  Slot& s = at(slot);
  s.shift = shift;
  s.scan = scan;
}

int Keyboard::match(const PcKey& key) const {
  // No slot has scan code 0: the paste and mouse keys (and a character a terminal sent without
  // one) are known unmatched without a look at the slots.
  if (key.scan == 0) return 0;
  if (key.extended()) {
    // The shift state is ignored here: Shift+F1 reads as code 84 but keeps scan code 59, so it
    // still lands on slot 1.
    for (int i = 1; i < kFirstUserSlot; ++i) {
      if (slot(i).enabled && kFixedSlotScan[static_cast<size_t>(i - 1)] == key.scan) return i;
    }
  }
  for (int i = kFirstUserSlot; i <= kSlotCount; ++i) {
    const Slot& s = slot(i);
    if (s.enabled && s.scan != 0 && s.scan == key.scan && s.shift == key.shift) return i;
  }
  return 0;
}

bool Keyboard::take_key(bool even_if_pending, std::optional<MouseEvent>* not_queued) {
  if (!even_if_pending && any_pending()) return false;
  std::optional<PcKey> key = source_->next_key();
  if (!key) return false;
  // A trapped key leaves no bytes in the queue. Its mark and its bit in pending_slots_ are set
  // together, since run_pending stops looking once the mask is 0.
  if (int s = match(*key); s != 0) {
    at(s).pending = true;
    pending_slots_ |= 1u << (s - 1);
    return true;
  }
  // The source hands a text out once, for its latest key, so it is fetched now. An absent one is
  // stored as "" to keep one entry per queued paste key.
  if (*key == kPasteKey) paste_texts_.push_back(source_->take_paste().value_or(""));
  if (*key == kMouseKey) {
    std::optional<MouseEvent> event = source_->take_mouse();
    if (not_queued != nullptr) {
      *not_queued = event;
      return true;
    }
    if (!event) return true;  // a mouse key without its report says nothing
    mouse_events_.push_back(*event);
  }
  // F1 goes in as 0 and 59, Ctrl+A as the single byte 1; pop_key depends on this layout.
  queue_.push_back(key->ch);
  if (key->extended()) queue_.push_back(key->code);
  return true;
}

bool Keyboard::press_slot(int slot) {
  Slot& s = at(slot);
  if (!s.enabled) return false;
  s.pending = true;
  pending_slots_ |= 1u << (slot - 1);
  return true;
}

void Keyboard::run_pending() {
  // One upward pass: if slot 5's handler marks slot 9, that runs in this pass, while a mark on
  // slot 2 waits for the next call.
  for (int i = 1; pending_slots_ != 0 && i <= kSlotCount; ++i) {
    Slot& s = at(i);
    if (!s.pending) continue;
    // Cleared before the handler runs, so a press during it counts as a new one. A slot disabled
    // since its press loses the mark without running.
    s.pending = false;
    pending_slots_ &= ~(1u << (i - 1));
    if (s.enabled && s.handler) {
      Handler handler = s.handler;  // the handler may rebind its own slot
      {
        // Counted while it runs, however it ends.
        struct Running {
          int& count;
          explicit Running(int& n) : count(++n) {}
          ~Running() { --count; }
        } running(handlers_running_);
        handler();
      }
      if (poll_point_ended_) {
        poll_point_ended_ = false;
        return;
      }
    }
  }
}

void Keyboard::restore_slots(const Slots& slots) {
  slots_ = slots;
  pending_slots_ = 0;
  // The mask is not part of Slots, so it is rebuilt from the marks.
  for (int i = 1; i <= kSlotCount; ++i) {
    if (slot(i).pending) pending_slots_ |= 1u << (i - 1);
  }
}

void Keyboard::clear_pending() {
  for (Slot& s : slots_) s.pending = false;
  pending_slots_ = 0;
}

std::string Keyboard::pop_key() {
  read_mouse_.reset();  // a report belongs to the read that gave its key, and no later one
  if (queue_.empty()) return {};
  const uint8_t first = queue_.front();
  queue_.pop_front();
  if (first != 0) return std::string(1, static_cast<char>(first));
  if (queue_.empty()) return std::string(1, '\0');
  const uint8_t code = queue_.front();
  queue_.pop_front();
  // Reports and texts were stored in queue order, so the front one belongs to this key.
  if (code == kMouseCode && !mouse_events_.empty()) {
    read_mouse_ = mouse_events_.front();
    mouse_events_.pop_front();
  } else if (code == kPasteCode && !paste_texts_.empty()) {
    read_paste_ = std::move(paste_texts_.front());
    paste_texts_.pop_front();
  }
  return std::string{'\0', static_cast<char>(code)};
}

std::optional<std::string> Keyboard::take_paste() {
  std::optional<std::string> text = std::move(read_paste_);
  // Moving from an optional leaves it engaged, so without the reset a second call would return a
  // leftover string.
  read_paste_.reset();
  return text;
}

std::optional<MouseEvent> Keyboard::take_mouse() {
  return std::exchange(read_mouse_, std::nullopt);
}

std::string Keyboard::read_key() {
  // The key taken joins the back of the queue, so the read may return an older one.
  take_one();
  return pop_key();
}

std::string Keyboard::read_key_for_input() {
  take_one(true);
  return pop_key();
}

KeyRead Keyboard::console_key_read() {
  std::string key = read_key();
  if (key.empty()) return {};
  // The cast keeps characters above 127 positive. 'A' gives {65, 1} and F1 gives {59, 2}.
  if (key.size() == 1) return {static_cast<uint8_t>(key[0]), 1};
  return {static_cast<uint8_t>(key[1]), 2};
}

}  // namespace console
