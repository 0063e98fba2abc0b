// Number text and the formatted output lines, over tables of settings and pages.
#include "programmer/formatted_output.h"

#include <gtest/gtest.h>

#include "programmer/number_text.h"

namespace {

using programmer::format_output;
using programmer::number_from_text;
using programmer::number_text;
using programmer::OutputSettings;

// A number of zero or more gets a blank where the minus sign would stand, so 10 gives " 10" and -5
// gives "-5". Both ends of the 16-bit range are in the table because -32768 has no positive
// counterpart in 16 bits.
TEST(NumberText, BlankOrMinusThenDigits) {
  const std::pair<int16_t, const char*> cases[] = {
      {0, " 0"}, {10, " 10"}, {32767, " 32767"}, {-5, "-5"}, {-32768, "-32768"}, {1, " 1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text) << value;
}

// The leading blank is optional when reading ("777" gives 777), reading stops at the first
// character that is not a digit (" 12x" gives 12), and text without digits gives 0.
TEST(NumberText, ReadBack) {
  const std::pair<const char*, int16_t> cases[] = {
      {" 1234", 1234}, {"-5", -5},   {" 0", 0},          {"", 0},           {"abc", 0}, {"-", 0},
      {" 12x", 12},    {"777", 777}, {"-32768", -32768}, {" 32767", 32767},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(number_from_text(text), value) << text;
  // The counter is an int because the last step goes from 32707 to 32804; an int16_t could not
  // pass 32767, so the loop would not end.
  for (int v = -32768; v <= 32767; v += 97) {
    EXPECT_EQ(number_from_text(number_text(static_cast<int16_t>(v))), v);
  }
}

// The counter is offset plus row, written as number_text writes it, so its sign column goes into
// the result: offset 4 and row 3 turn "A^B^C" into "A 7B^C". The second ^ stays as typed, and text
// without ^ comes back unchanged.
TEST(CounterPart, OnlyTheFirstLineCounterIsReplaced) {
  struct Case {
    const char* text;
    int16_t offset;
    int16_t row;
    const char* part;
  };
  const Case cases[] = {
      {"A^B^C", 4, 3, "A 7B^C"},          {"^", 0, 12, " 12"}, {"Put(^,1,", 0, 2, "Put( 2,1,"},
      {"no counter", 9, 1, "no counter"}, {"", 0, 1, ""},      {"^", -10, 3, "-7"},
      {"^", 32767, 1, "-32768"},  // 16-bit wrap-around
  };
  for (const Case& c : cases) {
    EXPECT_EQ(programmer::counter_part(c.text, c.offset, c.row), c.part) << c.text;
  }
}

// A page from rows given as text; the rest stays blank.
editor::Grid page(const std::vector<std::pair<int, std::string>>& rows) {
  editor::Grid grid;
  // Rows and columns count from 1, so byte 0 of a text lands in column 1. The length is not
  // checked here, so a text should fit the 80 columns.
  for (const auto& [row, text] : rows) {
    for (size_t i = 0; i < text.size(); ++i) {
      grid.set(row, static_cast<int>(i) + 1, static_cast<uint8_t>(text[i]));
    }
  }
  return grid;
}

OutputSettings worked_example() {
  OutputSettings s;
  s.number_lines = 1;
  s.start_number = 100;
  // Must agree with start_number: the first line prints this text, while later numbers are
  // computed from the number.
  s.start_text = " 100";
  s.increment = 10;
  s.begin_text = "Put(^,1,";
  s.quoted = 1;
  s.right_trim = 1;
  s.end_text = ")";
  s.offset = 0;
  s.active_area_only = 1;
  return s;
}

TEST(FormattedOutput, WorkedExampleByteForByte) {
  const auto out = format_output(worked_example(), page({{1, "Hello"}, {2, "  World"}}));
  // A line is the number, one blank, the begin text with its counter filled in, the quoted row and
  // the end text. Right trim leaves the two leading blanks of "  World" alone.
  EXPECT_EQ(out.bytes, " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  World\")\r\n");
  // Two lines were written, so the next start is 100 + 2 * 10 = 120, returned both as number and
  // as text.
  EXPECT_EQ(out.start_number, 120);
  EXPECT_EQ(out.start_text, " 120");
}

// The lines of an output, without their line ends.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Empty output gives no lines, and a line end at the very end adds no empty line after it, so
  // the size equals the number of lines written.
  while (at < bytes.size()) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      // The marker makes a missing line end fail the text comparison instead of passing unnoticed.
      lines.push_back(bytes.substr(at) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Each case changes a fresh OutputSettings, so a row names just what differs from the defaults.
// Grid rows count from 1 but expected lines from 0: text in row 9 is looked for at index 8.
TEST(FormattedOutput, SettingsTable) {
  struct Case {
    const char* name;
    std::function<void(OutputSettings&)> set;
    std::vector<std::pair<int, std::string>> rows;
    size_t line_count;
    std::vector<std::pair<size_t, std::string>> expected;  // line index and its text
  };
  const std::string blank80(80, ' ');
  const Case cases[] = {
      {"right trim off keeps all 80 columns",
       [](OutputSettings& s) { s.active_area_only = 1; },
       {{1, "ab"}},
       1,
       {{0, "ab" + std::string(78, ' ')}}},
      {"quoted blank row with right trim",
       [](OutputSettings& s) { s.quoted = 1, s.right_trim = 1; },
       {},
       24,
       {{0, "\"\""}, {23, "\"\""}}},
      {"quoted blank row without right trim",
       [](OutputSettings& s) { s.quoted = 1; },
       {},
       24,
       {{5, "\"" + blank80 + "\""}}},
      {"begin text with two counters, offset 4",
       [](OutputSettings& s) { s.begin_text = "A^B^C", s.offset = 4, s.right_trim = 1; },
       {},
       24,
       {{2, "A 7B^C"}}},
      {"end text ^ alone",
       [](OutputSettings& s) { s.end_text = "^", s.right_trim = 1; },
       {},
       24,
       {{11, " 12"}, {0, " 1"}}},
      {"start -5 step 5",
       [](OutputSettings& s) {
         // The numbers run -5, 0, 5. The blank after the number survives right trim, which
         // shortens the row's text and not the whole line.
         s.number_lines = 1, s.start_number = -5, s.start_text = "-5", s.increment = 5;
         s.right_trim = 1;
       },
       {},
       24,
       {{0, "-5 "}, {1, " 0 "}, {2, " 5 "}}},
      {"32767 step 1 wraps",
       [](OutputSettings& s) {
         // The sum wraps in 16 bits: 32767 + 1 gives -32768, then -32767.
         s.number_lines = 1, s.start_number = 32767, s.start_text = " 32767", s.increment = 1;
         s.right_trim = 1;
       },
       {},
       24,
       {{0, " 32767 "}, {1, "-32768 "}, {2, "-32767 "}}},
      {"increment 0",
       [](OutputSettings& s) {
         // The increment keeps its default, and the repeated " 7 " holds because that default is
         // 0.
         s.number_lines = 1, s.start_number = 7, s.start_text = " 7", s.right_trim = 1;
       },
       {},
       24,
       {{0, " 7 "}, {12, " 7 "}, {23, " 7 "}}},
      {"not numbered starts with the begin part",
       [](OutputSettings& s) { s.start_text = " 99", s.begin_text = "DATA ", s.right_trim = 1; },
       {{1, "x"}},
       24,
       {{0, "DATA x"}}},
      {"begin text exactly as typed",
       [](OutputSettings& s) { s.begin_text = "  ,\"a\" ", s.right_trim = 1; },
       {{1, "\"q\""}},
       24,
       {{0, "  ,\"a\" \"q\""}}},
      {"right trim drops blanks only",
       [](OutputSettings& s) { s.right_trim = 1; },
       {{1, std::string("a\tb\x01  ")}},
       24,
       {{0, "a\tb\x01"}}},
      {"active area on a blank page", [](OutputSettings& s) { s.active_area_only = 1; }, {}, 0, {}},
      {"active area off on a blank page", [](OutputSettings&) {}, {}, 24, {{23, blank80}}},
      {"active area ends at the lowest row with text",
       [](OutputSettings& s) { s.active_area_only = 1, s.right_trim = 1; },
       {{3, "top"}, {9, std::string(79, ' ') + "z"}},
       9,
       {{2, "top"}, {3, ""}, {8, std::string(79, ' ') + "z"}}},
  };
  for (const Case& c : cases) {
    OutputSettings s;
    c.set(s);
    const auto out = format_output(s, page(c.rows));
    const auto lines = lines_of(out.bytes);
    // ASSERT stops the test here, since indexing lines below with too few of them would read past
    // the end.
    ASSERT_EQ(lines.size(), c.line_count) << c.name;
    for (const auto& [index, text] : c.expected) EXPECT_EQ(lines[index], text) << c.name;
  }
}

TEST(FormattedOutput, StartNumberAdvancesOncePerLineWritten) {
  OutputSettings s;
  s.number_lines = 1;
  s.start_number = 3;
  s.start_text = " 3";
  s.increment = 2;
  s.active_area_only = 1;
  // Row 4 is the lowest with text, so four lines are written, blank ones included: 3 + 4 * 2 = 11.
  EXPECT_EQ(format_output(s, page({{4, "x"}})).start_number, 11);
  const auto none = format_output(s, page({}));
  EXPECT_EQ(none.start_number, 3);
  EXPECT_EQ(none.start_text, " 3");
  // Numbers move on also when lines are not numbered.
  s.number_lines = 0;
  s.active_area_only = 0;
  // The earlier calls left s unchanged, so the start is still 3, and 24 lines give 3 + 24 * 2 =
  // 51.
  EXPECT_EQ(format_output(s, page({})).start_text, " 51");
}

TEST(FormattedOutput, FirstLineTakesTheStartTextAsItStands) {
  // A start number answered while a mode key was pending leaves the start text behind.
  OutputSettings s;
  s.number_lines = 1;
  s.start_number = 50;
  s.start_text = " 1";
  s.increment = 1;
  s.right_trim = 1;
  s.active_area_only = 1;
  // The second number comes from start_number, 50 + 1 = 51, and not from the " 1" printed before
  // it.
  EXPECT_EQ(format_output(s, page({{2, "b"}})).bytes, " 1 \r\n 51 b\r\n");
}

TEST(FormattedOutput, ABlankedRowNoLongerCounts) {
  OutputSettings s;
  s.active_area_only = 1;
  s.right_trim = 1;
  editor::Grid grid = page({{1, "a"}, {5, "e"}});
  EXPECT_EQ(lines_of(format_output(s, grid).bytes).size(), 5u);
  // Overwriting the lone character of row 5 with a blank moves the end of the active area back to
  // row 1, so it follows what the cells hold now.
  grid.set(5, 1, ' ');
  EXPECT_EQ(format_output(s, grid).bytes, "a\r\n");
}

// In UTF-8 every byte of a line becomes its glyph, the typed texts' too, and only the line end
// the output adds ends a line: a cell holding byte 10 or 13 stays a character.
TEST(FormattedOutput, Utf8LinesEndWithLfAlone) {
  OutputSettings s = worked_example();
  s.begin_text = "Put(^,\x9C";  // typed as code page 437: the pound sign
  // The explicit length 5 keeps the zero byte and what follows it; without it the string would end
  // after two characters.
  const editor::Grid grid = page({{1, std::string("\xC9\xCD\0\x0A\x0D", 5)}, {2, "\x01"}});
  const auto out = format_output(s, grid, os::kUtf8Lf);
  EXPECT_EQ(out.bytes, " 100 Put( 1,£\"╔═ ◙♪\")\n 110 Put( 2,£\"☺\")\n");
  EXPECT_EQ(out.start_text, " 120");
  using namespace std::string_literals;
  // Without an encoding argument the same page comes out as its raw bytes with CR LF line ends.
  // The s suffix keeps the zero byte in the expected text.
  EXPECT_EQ(format_output(s, grid).bytes,
            " 100 Put( 1,\x9C\"\xC9\xCD\0\x0A\x0D\")\r\n 110 Put( 2,\x9C\"\x01\")\r\n"s);
}

}  // namespace
