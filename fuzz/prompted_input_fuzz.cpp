// Fuzzes prompted input: keys typed at a prompt from anywhere on the display (letters, blanks,
// quotes, commas, digits, Backspace, Esc, function keys, a line that wraps and scrolls the page)
// until Enter, then the answer parsed as a text or a number. Nothing crashes, the cursor stays on
// the display, a number answer is a 16-bit value that reads back as itself, a text answer parses
// to itself again, and a trapped key typed meanwhile runs its handler once the answer is in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/key_source.h"
#include "console/pc_key.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Thrown when the keys are used up while input still waits for Enter.
struct KeysUsedUp {};

// Keys from the fuzzer's bytes: 0xFF and the byte after it make a named key, 0xFE an Enter,
// every other byte the character it is.
class FuzzKeys : public console::KeySource {
 public:
  FuzzKeys(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      std::optional<console::PcKey> key;
      if (data[i] == 0xFF && i + 1 < size) {
        key = console::named_key(static_cast<console::NamedKey>(data[++i] % 26), 0);
      } else if (data[i] == 0xFE) {
        key = console::named_key(console::NamedKey::kEnter, 0);
      } else {
        key = console::char_key(data[i], 0);
      }
      if (key) keys_.push_back(*key);
    }
    // Every input ends, so the parsing is reached.
    keys_.push_back(console::named_key(console::NamedKey::kEnter, 0));
  }
  std::optional<console::PcKey> next_key() override {
    if (keys_.empty()) return std::nullopt;
    const console::PcKey key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void wait_idle(const console::Display&) override { throw KeysUsedUp{}; }

 private:
  std::deque<console::PcKey> keys_;
};

void check_cursor(const console::Display& display) {
  const console::Cursor& cursor = display.cursor();
  check(cursor.row >= 1 && cursor.row <= console::kDisplayRows);
  check(cursor.col >= 1 && cursor.col <= console::kDisplayCols);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  FuzzKeys keys(data + 3, size - 3);
  console::Console console(keys);
  // F1 is trapped: its handler runs only after the answer is stored. An answer can hold no
  // control character, so the mark in the answer shows whether it was stored.
  const std::string unanswered = "\x01";
  std::string answer = unanswered;
  int handler_runs = 0;
  console.keyboard().bind(1, [&] {
    if (data[0] % 3 != 1) check(answer != unanswered);
    ++handler_runs;
  });
  console.keyboard().enable(1);
  console.display().locate(1 + data[1] % console::kDisplayRows,
                           1 + data[2] % console::kDisplayCols);
  try {
    switch (data[0] % 3) {
      case 0: {
        console.input_text("?", answer);
        // An answer without a comma and blanks at its ends reads back as itself.
        const bool plain = answer.empty() || (answer.find(',') == std::string::npos &&
                                              answer.front() != ' ' && answer.back() != ' ');
        if (plain) check(console::parse_text_field(answer) == answer);
        break;
      }
      case 1: {
        int16_t number = 0;
        console.input_number("?", number);
        check(console::parse_number_field(std::to_string(number)) == number);
        break;
      }
      default: {
        const bool padded = data[1] % 2 != 0;
        console.line_input("?", answer, padded ? std::optional<size_t>(40) : std::nullopt);
        if (padded) check(answer.size() == 40);
        break;
      }
    }
  } catch (const KeysUsedUp&) {
  }
  check(handler_runs <= 1);
  check_cursor(console.display());
  return 0;
}
