// The console's poll points, idling, and prompted input with its answer parsing.
#include "console/console.h"

#include "console/pc_key.h"

namespace console {

// Turns typed keys into answers and gives waiting loops their poll points. For a prompted answer,
// read_line echoes keys into a line, a parser accepts or rejects it, and a rejected line brings
// the prompt again. The caller's variable is written once a value is accepted, and pending key
// handlers run after that, so a handler sees the new answer. Outside prompts, poll feeds the
// keyboard one key at a time, and the idle methods hand the display to the key source while it
// waits.
std::optional<std::string> parse_text_field(std::string_view line) {
  size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::string();
  std::string value;
  if (line[i] == '"') {
    size_t close = line.find('"', i + 1);
    // An unclosed quote takes the rest of the line, trailing blanks included.
    if (close == std::string_view::npos) return std::string(line.substr(i + 1));
    value = std::string(line.substr(i + 1, close - i - 1));
    // Only blanks may follow the closing quote: "a,b" in quotes gives a,b, but anything typed
    // after the quote rejects the line.
    if (line.find_first_not_of(' ', close + 1) != std::string_view::npos) return std::nullopt;
    return value;
  }
  size_t comma = line.find(',', i);
  if (comma != std::string_view::npos) return std::nullopt;
  value = std::string(line.substr(i));
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

std::optional<int16_t> parse_number_field(std::string_view line) {
  size_t first = line.find_first_not_of(' ');
  // A blank line counts as 0, whereas a sign with no digits is rejected below.
  if (first == std::string_view::npos) return int16_t{0};
  size_t last = line.find_last_not_of(' ');
  std::string_view text = line.substr(first, last - first + 1);
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Leading zeros add nothing to the value, so they do not count towards its length.
  while (text.size() > 1 && text[0] == '0') text.remove_prefix(1);
  // The limit keeps the sum within 999999, so it cannot overflow before the range check.
  if (text.size() > 6) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The sign is applied before the range check, so -32768 is accepted while 32768 is not.
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

void Console::poll() {
  keyboard_.take_one();
  keyboard_.run_pending();
}

void Console::idle() {
  if (!keyboard_.queue_empty() || keyboard_.any_pending()) return;
  source_->wait_idle(display_);
}

void Console::idle_until_new_key() {
  if (keyboard_.any_pending()) return;
  source_->wait_idle(display_);
}

std::string Console::read_line(std::string_view prompt) {
  display_.write_text(prompt);
  int start_row = display_.cursor().row;
  const int start_col = display_.cursor().col;
  std::string line;
  for (;;) {
    std::string key = keyboard_.read_key_for_input();
    if (key.empty()) {
      // Wait only when the queue is empty; with keys still queued the next pass reads again at
      // once.
      if (keyboard_.queue_empty()) source_->wait_idle(display_);
      continue;
    }
    if (key.size() == 2) continue;  // extended keys have no meaning in a typed line
    auto ch = static_cast<uint8_t>(key[0]);
    if (ch == kEnter) break;
    if (ch == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // Offset of the removed character from column 1 of the starting row. With start_col 5 and 76
      // characters left it is 80, which is column 1 of the next row.
      int offset = start_col - 1 + static_cast<int>(line.size());
      display_.locate(start_row + offset / kDisplayCols, offset % kDisplayCols + 1);
      display_.write_text(" ");
      // Writing the blank moved the cursor on, so it is put back for the next character.
      display_.locate(start_row + offset / kDisplayCols, offset % kDisplayCols + 1);
      continue;
    }
    if (ch == kEsc) {
      while (!line.empty()) {
        line.pop_back();
        int offset = start_col - 1 + static_cast<int>(line.size());
        display_.locate(start_row + offset / kDisplayCols, offset % kDisplayCols + 1);
        display_.write_text(" ");
      }
      display_.locate(start_row, start_col);
      continue;
    }
    if (ch < 32 || ch == 7) continue;
    // The prompt's columns count towards the limit: starting in column 11, the line holds at most
    // 244 characters.
    if (start_col - 1 + static_cast<int>(line.size()) >= 254) continue;
    line += static_cast<char>(ch);
    display_.write_text(std::string(1, static_cast<char>(ch)));
    // An echo that wrapped from row 24 scrolled the page up: the line now starts a row higher.
    const int offset = start_col - 1 + static_cast<int>(line.size()) - 1;
    // Starting at row 24, column 79, the third character has offset 80 and scrolls the page; the
    // cursor is still on row 24, so the start becomes row 23. Erasing relies on this row.
    start_row = display_.cursor().row - offset / kDisplayCols;
  }
  display_.write_line("");
  return line;
}

void Console::input_text(std::string_view prompt, std::string& out) {
  for (;;) {
    std::optional<std::string> value = parse_text_field(read_line(prompt));
    if (value) {
      out = *value;
      break;
    }
    display_.write_line("Redo from start");
  }
  keyboard_.run_pending();
}

void Console::input_number(std::string_view prompt, int16_t& out) {
  for (;;) {
    std::optional<int16_t> value = parse_number_field(read_line(prompt));
    if (value) {
      out = *value;
      break;
    }
    display_.write_line("Redo from start");
  }
  keyboard_.run_pending();
}

void Console::line_input(std::string_view prompt, std::string& out, std::optional<size_t> width) {
  out = read_line(prompt);
  if (width) out.resize(*width, ' ');
  keyboard_.run_pending();
}

}  // namespace console
