// The AltBox screen (F3) and its user-defined entry screen laid out as lines of text.
#include "draw/alt_box_layout.h"

#include <string_view>

namespace draw {
namespace {

// Puts text into line from column col on, widening the line with blanks as needed.
void put(std::string& line, int col, std::string_view text) {
  // Columns count from 1; a col of 0 would wrap to a huge offset.
  const size_t at = static_cast<size_t>(col - 1);
  // Only a short line is resized, so what already stands to the right of the text keeps its
  // column.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string repeat(uint8_t ch, int count) {
  return std::string(static_cast<size_t>(count), static_cast<char>(ch));
}

// Gives one byte per code, not UTF-8, so a string's size is also its width in columns, which put
// and framed_button count on.
std::string chars(std::initializer_list<uint8_t> codes) {
  std::string text;
  for (uint8_t c : codes) text += static_cast<char>(c);
  return text;
}

// An empty entry becomes a blank, so a sample stays three columns wide whatever its style leaves
// out.
char entry_char(const BoxStyle& style, BoxPart part) {
  return static_cast<char>(style[part].value_or(' '));
}

constexpr auto kSampleColumns = std::to_array<int>({10, 19, 28, 36, 44, 52, 60, 68});
static_assert(kSampleColumns.size() == 8);

// Columns of the key chart, each read top to bottom; a blank is an empty cell.
constexpr auto kChartKeys = std::to_array<std::string_view>({
    "ABCDEFGHIJKL",
    "MNOPQRSTUVWX",
    "YZabcdefghij",
    "klmnopqrstuv",
    "wxyz01234567",
    "89!@#$%^&*()",
    "-_+=~`{[}]|\\",
    ":; '<,>.?/  ",
});
static_assert(kChartKeys.size() == 8);

// A button: the text with a blank either side, framed by double sides and rules of 240.
std::array<std::string, 3> framed_button(std::string_view text) {
  // The two extra columns are the blanks beside the text: "User Defined" is 12 long, so the rules
  // are 14 and the button 16 wide.
  const int inner = static_cast<int>(text.size()) + 2;
  return {chars({201}) + repeat(240, inner) + chars({187}),
          chars({186}) + " " + std::string(text) + " " + chars({186}),
          chars({200}) + repeat(240, inner) + chars({188})};
}

}  // namespace

std::vector<std::string> choice_screen_lines() {
  std::vector<std::string> lines(21);
  // The 21 is the length of the title on the next line; change both together.
  put(lines[1], 29, chars({218}) + repeat(196, 21) + chars({191}));
  put(lines[2], 29, chars({179}) + "Special Box Selection" + chars({179}));
  put(lines[3], 29, chars({192}) + repeat(196, 21) + chars({217}));
  for (size_t i = 0; i < kPredefinedBoxStyles.size(); ++i) {
    const BoxStyle& s = kPredefinedBoxStyles[i];
    const int col = kSampleColumns[i];
    const char h = entry_char(s, BoxPart::kHorizontal);
    const char v = entry_char(s, BoxPart::kVertical);
    put(lines[8], col,
        std::string{entry_char(s, BoxPart::kUpperLeft), h, entry_char(s, BoxPart::kUpperRight)});
    put(lines[9], col, std::string{v, ' ', v});
    put(lines[10], col,
        std::string{entry_char(s, BoxPart::kLowerLeft), h, entry_char(s, BoxPart::kLowerRight)});
    // The digit stands under the sample's middle column; choose takes '1' off the key again to get
    // the same index.
    put(lines[12], col + 1, std::string(1, static_cast<char>('1' + i)));
  }
  const auto put_button = [&lines](int col, std::string_view text) {
    const std::array<std::string, 3> frame = framed_button(text);
    for (size_t i = 0; i < frame.size(); ++i) put(lines[15 + i], col, frame[i]);
  };
  put_button(11, "User Defined");
  put_button(52, "Return to Main");
  put(lines[19], 19, "9");
  put(lines[19], 61, "X");
  return lines;
}

std::vector<std::string> user_entry_screen_lines() {
  std::vector<std::string> lines(23);
  for (size_t row = 0; row < lines.size(); ++row) {
    std::string& line = lines[row];
    for (int cell = 0; cell < 8; ++cell) {
      // Cells start at columns 1, 6 and so on to 36, and the side at 41 closes the last one.
      const int col = cell * 5 + 1;
      put(line, col, chars({179}));
      // Keys stand on every other line: rows 0, 2 and on to 22 give key indexes 0 to 11.
      if (row % 2 != 0) continue;
      const char key = kChartKeys[static_cast<size_t>(cell)][row / 2];
      if (key == ' ') continue;
      // The key and the character it gives stand side by side: A, 65, is followed by 193, the same
      // sum take_entry makes.
      put(line, col + 2, std::string{key, static_cast<char>(static_cast<uint8_t>(key) + 128)});
    }
    put(line, 41, chars({179}));
  }
  put(lines[1], 42, chars({201}) + repeat(205, 33) + chars({187}));
  put(lines[2], 42, chars({186}) + " User Defined Box Entry Graphics " + chars({186}));
  put(lines[3], 42, chars({200}) + repeat(205, 33) + chars({188}));
  put(lines[9], 43, "Draw Your Box Here. Press <ENTER>");
  put(lines[10], 43, "When Done with EACH Choice.");
  return lines;
}

}  // namespace draw
