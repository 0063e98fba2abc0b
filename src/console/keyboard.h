// The PC keyboard: 25 trapped-key slots, the keyboard queue and the two non-waiting reads.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "console/check.h"
#include "console/key_source.h"
#include "console/mouse_event.h"
#include "console/pc_key.h"
#include "console/ring_queue.h"

namespace console {

inline constexpr int kSlotCount = 25;
inline constexpr int kFirstUserSlot = 15;

using Handler = std::function<void()>;

struct Slot {
  Handler handler;
  bool enabled = false;
  bool pending = false;
  uint8_t shift = 0;  // user-defined slots 15 to 25 only
  uint8_t scan = 0;
};

// Result of the console key read: count 0 no key, 1 ordinary key (code is the character),
// 2 extended key (code is the extended code).
struct KeyRead {
  int code = 0;
  int count = 0;
};

class Keyboard {
 public:
  explicit Keyboard(KeySource& source) : source_(&source) {}

  void bind(int slot, Handler handler) { at(slot).handler = std::move(handler); }
  void enable(int slot) { at(slot).enabled = true; }
  void disable(int slot) { at(slot).enabled = false; }
  void define_key(int slot, uint8_t shift, uint8_t scan);
  const Slot& slot(int slot) const {
    VISTREL_CHECK(slot >= 1 && slot <= kSlotCount);
    return slots_[static_cast<size_t>(slot - 1)];
  }

  // The enabled slot that key is trapped by, or 0. Slots 1 to 14 match on the key alone; user
  // slots need the scan code and the whole shift state equal; the lowest slot wins.
  int match(const PcKey& key) const;

  // Takes at most one raw key from the source: a trapped key marks its slot pending, any other
  // key joins the queue. While a slot is pending no key is taken, so that two presses of one
  // trapped key are never merged into one mark; prompted input passes even_if_pending, since
  // its handlers only run once the answer is in. Returns false when nothing was taken.
  bool take_one(bool even_if_pending = false) { return take_key(even_if_pending, nullptr); }
  // The same for a loop that reads no keys and leaves them queued for the next reader: a mouse
  // key is not queued, since its report points at the screen that is up now, not at the next
  // reader's; the report is given back to the loop instead.
  std::optional<MouseEvent> take_one_but_mouse() {
    std::optional<MouseEvent> report;
    take_key(false, &report);
    return report;
  }

  // Marks an enabled slot pending as its key would, for a command that stands for the key (a
  // click on its soft-key label); returns false and marks nothing when the slot is off.
  bool press_slot(int slot);

  // Runs pending handlers, lowest slot first, each only if its slot is still enabled.
  void run_pending();
  // How many handlers are running now, one inside another (0 outside every handler).
  int handlers_running() const { return handlers_running_; }
  // Called by a running handler: the poll point it runs at runs no further handler once it
  // returns; their marks stay pending for the next one, as when a handler throws.
  void end_poll_point() { poll_point_ended_ = true; }
  bool any_pending() const { return pending_slots_ != 0; }

  // Read key without waiting: "", one character, or 0 followed by the extended code.
  std::string read_key();
  // The same read inside a prompted input: trapped keys only become pending.
  std::string read_key_for_input();
  // The console key read of the help and notice waits: the same queue, code and count.
  KeyRead console_key_read();

  bool queue_empty() const { return queue_.empty(); }

  // Every slot as it stands: handler, enabled, key and pending mark. A mode keeps them aside
  // and gives them back with restore_slots, so the keyboard is left exactly as the mode found
  // it, pending marks included.
  using Slots = std::array<Slot, kSlotCount>;
  const Slots& slots() const { return slots_; }
  void restore_slots(const Slots& slots);
  // Drops every pending mark without running its handler.
  void clear_pending();

  // The text of the paste key (0 and kPasteCode) the last read gave, once. Each paste key takes
  // its text from the source when it joins the queue, so a paste key a reader passes over never
  // lends its text to a later one.
  std::optional<std::string> take_paste();
  // The report of the mouse key (0 and kMouseCode) the last read gave, once; kept the same way.
  std::optional<MouseEvent> take_mouse();

 private:
  Slot& at(int slot) {
    VISTREL_CHECK(slot >= 1 && slot <= kSlotCount);
    return slots_[static_cast<size_t>(slot - 1)];
  }
  // take_one; with not_queued given, a mouse key's report goes there instead of the queue.
  bool take_key(bool even_if_pending, std::optional<MouseEvent>* not_queued);
  std::string pop_key();

  KeySource* source_;
  Slots slots_{};
  uint32_t pending_slots_ = 0;  // bit s - 1 for each pending slot s
  int handlers_running_ = 0;
  bool poll_point_ended_ = false;
  RingQueue<uint8_t> queue_;  // bytes as the BIOS keeps them: 0 and code for extended keys
  std::deque<std::string> paste_texts_;  // of the paste keys in the queue, in order
  std::optional<std::string> read_paste_;
  RingQueue<MouseEvent> mouse_events_;  // of the mouse keys in the queue, in order (reused)
  std::optional<MouseEvent> read_mouse_;
};

}  // namespace console
