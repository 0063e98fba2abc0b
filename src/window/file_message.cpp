// Status words and file messages on the prompt line, with their pause.
#include "window/file_message.h"

#include <string>

#include "console/console.h"
#include "os/services.h"

namespace window {
namespace {

constexpr size_t kShortestPaddedMessage = 18;  // one more than "Non-Existant File"

// The clock's reading rounded to the nearest second, halves up (readings are never negative).
// Done by hand so the program needs no maths library for it.
double nearest_second(double seconds) {
  return static_cast<double>(static_cast<long long>(seconds + 0.5));
}

}  // namespace

void show_status_word(console::Console& console, int row, std::string_view word) {
  console::Display& display = console.display();
  display.set_colours(12, 0);
  display.locate(row, 31, false);
  display.write_text(word);
  display.set_colours(7, 0);
  console.source().present(display);
}

void show_file_message(console::Console& console, os::Services& services, std::string_view message,
                       int row) {
  console::Display& display = console.display();
  std::string text(message.substr(0, kMessageWidth));
  if (text.size() >= kShortestPaddedMessage) text.resize(kMessageWidth, ' ');
  display.set_colours(28, 0);
  display.locate(row, 31);
  display.write_line(text + '\a');
  // The terminal is otherwise drawn only when the program goes idle: without this the pause
  // would hold the old screen and the message would never be seen.
  console.source().present(display);
  pause_three_seconds(services);
  display.set_colours(7, 0);
}

void pause_three_seconds(os::Services& services) {
  const double start = services.seconds_since_midnight();
  const double target = nearest_second(start) + 3;
  double offset = 0;
  double last = start;
  for (;;) {
    double now = services.seconds_since_midnight() + offset;
    if (now < last - 1) {  // the clock went past midnight
      offset += 86400;
      now += 86400;
    }
    last = now;
    if (now > target) return;
    services.sleep_seconds(target - now + 0.01);
  }
}

}  // namespace window
