// The passes of every loop that waits for keys, and the waits built on them: the console key
// read, Key wait and the press-any-key waits that end help pages and notices.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/mouse_event.h"

namespace console {
class Console;
}

namespace window {

// One look at the keyboard that never waits. Count 0: no key (code 0); count 1: an ordinary
// key, code is its character; count 2: an extended key, code is its extended code. Both bytes
// of an extended key are taken, so nothing of it is left for the next reader.
void console_key_read(console::Console& console, int16_t& code, int16_t& count);

// One pass of a loop that reads keys, the step every mode, screen and the main loop take. The
// handlers of pending slots run first: that is the pass's poll point, and after_handlers
// follows when any ran. Then, unless stop says the loop is over, one look at the keyboard takes
// at most one key, and a pass that finds none idles until input arrives. Returns the key read
// ("" when the look found none), or nothing when stop ended the loop; a key pressed after the
// one returned stays in the source for the next reader.
std::optional<std::string> key_pass(console::Console& console, const std::function<bool()>& stop,
                                    const std::function<void()>& after_handlers = {});

// A press of the left button on the soft-key line while the labels are shown presses the key
// whose label it lies on: its slot is marked pending, so the key runs at the next poll point
// exactly as if it had been pressed (nothing when the key is off). Returns whether the report
// was such a press, so the caller does nothing more with it.
bool press_soft_key(console::Console& console, const console::MouseEvent& e);

// One pass of a loop that reads no keys (a menu waiting for its function keys): at most one key
// is taken, a trapped key's handler runs (after_handlers follows), and any other key stays
// queued for the next reader; a mouse report, which points at this screen, is not queued: a
// click on a soft-key label presses its key (press_soft_key), and any other is dropped. Returns
// false when stop, asked after the handlers, ends the loop; otherwise idles until a new key arrives
// and returns true.
bool poll_pass(console::Console& console, const std::function<bool()>& stop,
               const std::function<void()>& after_handlers = {});

// Whether a key is the mouse key (0 and console::kMouseCode), whose report the keyboard keeps.
bool is_mouse_key(std::string_view key);

// Waits for a key and returns it as a read gives it: one character, or 0 and an extended code.
// Mouse reports are no answers and are passed over, so no screen that waits for a key takes a
// click or a turn of the wheel for one. Every pass is a poll point that takes no key of its own:
// the read is the pass's only look at the keyboard, so a key pressed after the one returned stays
// for the next reader. A key of an enabled trapped slot runs its handler there instead of being
// returned; after_handlers, when given, runs each time handlers have run.
std::string wait_for_key(console::Console& console,
                         const std::function<void()>& after_handlers = {});

// The same for a screen that turns a page on any key: a turn of the wheel towards the user
// turns it too and is returned as the mouse key; every other mouse report is passed over.
std::string wait_for_page_turn(console::Console& console);

// Waits until a key is read and throws it away. Mouse reports are passed over. Every pass is a poll
// point: a key of an enabled trapped slot does not end the wait, its handler runs instead. There is
// no time-out. after_handlers, when given, runs each time handlers have run, so a screen whose
// waits leave some slots on can draw itself again over what their handlers wrote.
void key_wait(console::Console& console, const std::function<void()>& after_handlers = {});

// "Press any key to return to Vistrel" at row 24, column 19, then Key wait.
void wait_to_return(console::Console& console);
// The same, for a screen that redraw draws again, with the message after it, whenever handlers
// ran during the wait.
void wait_to_return(console::Console& console, const std::function<void()>& redraw);
// "Press any key for next page" at row 24, column 27, then the wait for a page turn.
void wait_for_next_page(console::Console& console);

}  // namespace window
