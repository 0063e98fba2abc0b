// The passes of the key loops, and the waits built on them.
#include "window/key_wait.h"

#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/mouse_event.h"

namespace window {
namespace {

// Places the cursor, writes the message in the current colours (the cursor stays after its
// last character), then waits.
void wait_with_message(console::Console& console, int row, int col, std::string_view message,
                       const std::function<void()>& redraw) {
  // Kept as a lambda because the text is written at least twice when handlers run: once before the
  // wait and again after each redraw.
  auto show_message = [&console, row, col, message] {
    console.display().locate(row, col);
    console.display().write_text(message);
  };
  show_message();
  // An empty redraw must not reach the lambda below, since calling an empty std::function throws.
  // The plain wait is used instead.
  if (!redraw) {
    key_wait(console);
    return;
  }
  // The message goes last because redraw may clear the screen, and it also leaves the cursor after
  // the text again. Capturing locals by reference works because key_wait returns before they go
  // out of scope.
  key_wait(console, [&redraw, &show_message] {
    redraw();
    show_message();
  });
}

bool wheel_turns_page(console::Console& console) {
  const std::optional<console::MouseEvent> event = console.keyboard().take_mouse();
  return event && event->action == console::MouseAction::kWheelDown;
}

}  // namespace

bool is_mouse_key(std::string_view key) {
  // The size test comes first so that key[1] exists. The cast matters where char is signed: a code
  // above 127 would otherwise compare as a negative number.
  return key.size() == 2 && key[0] == '\0' && static_cast<uint8_t>(key[1]) == console::kMouseCode;
}

void console_key_read(console::Console& console, int16_t& code, int16_t& count) {
  const console::KeyRead key = console.console_key_read();
  code = static_cast<int16_t>(key.code);
  count = static_cast<int16_t>(key.count);
}

std::optional<std::string> key_pass(console::Console& console, const std::function<bool()>& stop,
                                    const std::function<void()>& after_handlers) {
  // Noted before run_pending works off the pending slots; asking afterwards could not tell whether
  // any had been due.
  const bool handlers_due = console.keyboard().any_pending();
  console.run_pending();
  if (handlers_due && after_handlers) after_handlers();
  // Asked between the handlers and the read, so a handler that ends the loop does so before
  // another key is taken.
  if (stop && stop()) return std::nullopt;
  std::string key = console.read_key();
  if (key.empty()) console.idle();
  return key;
}

bool press_soft_key(console::Console& console, const console::MouseEvent& e) {
  if (e.action != console::MouseAction::kPress || e.button != console::kLeftButton) return false;
  if (e.row != console::kSoftKeyRow || !console.display().key_labels_shown()) return false;
  const int key = console::soft_key_at_column(e.col);
  // Column 0 from the lookup means no label was hit. The press still counts as handled, so true is
  // returned either way.
  if (key != 0) console.keyboard().press_slot(key);  // F1 to F10 are slots 1 to 10
  return true;
}

bool poll_pass(console::Console& console, const std::function<bool()>& stop,
               const std::function<void()>& after_handlers) {
  // This precedes the any_pending check so that a slot marked by a label click runs in this same
  // pass. The result of press_soft_key is not needed, as the report is already taken.
  if (const std::optional<console::MouseEvent> report = console.keyboard().take_one_but_mouse()) {
    press_soft_key(console, *report);
  }
  const bool handlers_due = console.keyboard().any_pending();
  console.run_pending();
  if (handlers_due && after_handlers) after_handlers();
  if (stop && stop()) return false;
  // Keys this loop does not read may still be queued, so it waits for a new one rather than for
  // any input.
  console.idle_until_new_key();
  return true;
}

std::string wait_for_key(console::Console& console, const std::function<void()>& after_handlers) {
  for (;;) {
    // With no stop function key_pass cannot return nullopt, so the fallback only unwraps the
    // result.
    std::string key = key_pass(console, {}, after_handlers).value_or("");
    if (!key.empty() && !is_mouse_key(key)) return key;
  }
}

std::string wait_for_page_turn(console::Console& console) {
  for (;;) {
    std::string key = key_pass(console, {}).value_or("");
    if (key.empty()) continue;
    // The order matters: the stored report is taken only when the key is a mouse key. Anything but
    // a wheel-down is then used up and the loop goes on.
    if (!is_mouse_key(key) || wheel_turns_page(console)) return key;
  }
}

void key_wait(console::Console& console, const std::function<void()>& after_handlers) {
  wait_for_key(console, after_handlers);
}

void wait_to_return(console::Console& console) {
  wait_with_message(console, 24, 19, "Press any key to return to Vistrel", {});
}

void wait_to_return(console::Console& console, const std::function<void()>& redraw) {
  wait_with_message(console, 24, 19, "Press any key to return to Vistrel", redraw);
}

void wait_for_next_page(console::Console& console) {
  console.display().locate(24, 27);
  console.display().write_text("Press any key for next page");
  wait_for_page_turn(console);
}

}  // namespace window
