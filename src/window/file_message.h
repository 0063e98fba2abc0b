// The words and messages shown on the prompt line while files are read and written: the status
// word ("Saving  ", "Reading ") and a message with the bell and a pause of about three seconds.
#pragma once

#include <string_view>

namespace console {
class Console;
}
namespace os {
class Services;
}  // namespace os

namespace window {

// The prompt box's message room: the inside of the box from column 31.
inline constexpr size_t kMessageWidth = 27;

// Writes the word in light red at (row, 31) with the cursor hidden, then grey on black again,
// and shows the display on the terminal: the file work that follows keeps the program from
// going idle, and the word is to be seen while it runs.
void show_status_word(console::Console& console, int row, std::string_view word);

// Shows the message (cut to the box) on the prompt line at (row, 31) in blinking light red with
// the bell, draws the terminal so it is seen, and pauses about three seconds on the services'
// clock. A message longer than "Non-Existant File" is padded to cover what the line held.
void show_file_message(console::Console& console, os::Services& services, std::string_view message,
                       int row = 22);

// Waits until the clock has passed its reading, rounded, plus three seconds; also across
// midnight. Sleeps between readings.
void pause_three_seconds(os::Services& services);

}  // namespace window
