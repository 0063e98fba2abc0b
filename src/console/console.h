// The PC text console as the program knows it: display, keyboard, poll points, prompted input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/display.h"
#include "console/key_source.h"
#include "console/keyboard.h"

namespace console {

// The outcome of parsing one typed line as a field answer: the value, or nothing when the line
// must be asked again ("Redo from start").
std::optional<std::string> parse_text_field(std::string_view line);
std::optional<int16_t> parse_number_field(std::string_view line);

class Console {
 public:
  explicit Console(KeySource& source) : source_(&source), keyboard_(source) {}

  Display& display() { return display_; }
  const Display& display() const { return display_; }
  Keyboard& keyboard() { return keyboard_; }
  const Keyboard& keyboard() const { return keyboard_; }
  KeySource& source() { return *source_; }

  // A poll point of a loop that reads no keys itself: takes at most one raw key and runs the
  // handlers of pending trapped slots.
  void poll();
  // A poll point of a loop that reads keys itself: runs pending handlers and takes no key, so
  // that keys are acted on in the order they were pressed.
  void run_pending() { keyboard_.run_pending(); }
  // Read key without waiting (one keyboard look): "", one character, or 0 + extended code.
  std::string read_key() { return keyboard_.read_key(); }
  KeyRead console_key_read() { return keyboard_.console_key_read(); }
  // Called by a loop pass that found nothing to do: shows the display and waits for input,
  // unless a key or a pending slot is already waiting.
  void idle();
  // For a loop that reads no keys: idles until new input arrives, unless a slot is pending;
  // keys left in the queue for a later reader do not end the wait.
  void idle_until_new_key();

  // Prompted input. The prompt is written at the cursor as it stands; the line is read with
  // echo until Enter; trapped keys typed meanwhile only become pending, and their handlers run
  // at the poll point right after the answer has been stored in out. That poll point takes no
  // new key, so a key typed after Enter is acted on after the answer has been dealt with.
  void input_text(std::string_view prompt, std::string& out);
  void input_number(std::string_view prompt, int16_t& out);
  // The whole typed line, literally; with a width, cut or padded with blanks to it.
  void line_input(std::string_view prompt, std::string& out, std::optional<size_t> width = {});

 private:
  std::string read_line(std::string_view prompt);

  KeySource* source_;
  Display display_;
  Keyboard keyboard_;
};

}  // namespace console
