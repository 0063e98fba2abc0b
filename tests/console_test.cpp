// Prompted input: parsing a typed line as a field answer, and the input loop on a script.
#include "console/console.h"

#include <gtest/gtest.h>

#include "display_dump.h"
#include "key_script.h"

namespace {

using console::parse_number_field;
using console::parse_text_field;

// Runs tables of typed lines through the two field parsers, then drives whole prompts from key
// scripts. An empty optional means the line is refused as an answer. The prompt tests build a
// Console on a scripted key source, let the input call run to Enter, and compare the stored answer
// with the rows on the display.
TEST(TextField, Parsing) {
  struct Case {
    const char* line;
    std::optional<std::string> value;
  } cases[] = {
      {"y", "y"},
      {"   yes", "yes"},
      {"name.scr  ", "name.scr"},
      {"", ""},
      {"    ", ""},
      {"a,b", std::nullopt},
      {"a,", std::nullopt},
      {"\"a,b\"", "a,b"},
      {"  \" lead\"", " lead"},
      {"\"open", "open"},
      {"\"a\" b", std::nullopt},
      {"\"a\"  ", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_text_field(c.line), c.value) << '"' << c.line << '"';
}

// The limit is on the value, not on the number of digits: -00032768 passes with eight digits,
// while 00000032768 is one too many and is refused. An empty line counts as 0, but a lone sign
// does not.
TEST(NumberField, Parsing) {
  struct Case {
    const char* line;
    std::optional<int16_t> value;
  } cases[] = {
      {"10", 10},
      {"  -5 ", -5},
      {"+7", 7},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"1000000", std::nullopt},
      {"0000007", 7},
      {"-00032768", -32768},
      {"00000032768", std::nullopt},
      {"", 0},
      {"12a", std::nullopt},
      {"1,2", std::nullopt},
      {"-", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parse_number_field(c.line), c.value) << '"' << c.line << '"';
}

TEST(PromptedInput, RedoFromStartThenAcceptsAndRunsPendingHandlersAfterwards) {
  test_support::ScriptKeySource source("a,b<Enter>x<F1>y<BS>z<Enter>");
  console::Console console(source);
  bool ran_during = false;
  std::string answer;
  // The flag turns true only if the handler finds the answer still empty, so it tells whether F1,
  // pressed between x and y, was served too early.
  console.keyboard().bind(1, [&] { ran_during = answer.empty(); });
  console.keyboard().enable(1);
  console.input_text("Name:", answer);
  EXPECT_EQ(answer, "xz");
  EXPECT_FALSE(ran_during);  // the F1 handler ran only once the answer was stored
  EXPECT_FALSE(console.keyboard().any_pending());
  EXPECT_EQ(test_support::dump_row(console.display(), 1).substr(0, 8), "Name:a,b");
  EXPECT_EQ(test_support::dump_row(console.display(), 2).substr(0, 15), "Redo from start");
  EXPECT_EQ(test_support::dump_row(console.display(), 3).substr(0, 8), "Name:xz ");
  EXPECT_EQ(console.display().cursor().row, 4);
  EXPECT_EQ(console.display().cursor().col, 1);
}

TEST(PromptedInput, BackspaceAfterTheEchoScrolledRubsOutTheLastCharacter) {
  // The echo of "g" wraps from row 24, column 80 and scrolls the page; the rub-out must follow.
  test_support::ScriptKeySource source("abcdefg<BS>h<Enter>");
  console::Console console(source);
  console.display().set_key_label(1, "Help");
  console.display().show_key_labels();
  // Six cells are left on row 24, so a to f fill columns 75 to 80 and g lands at (24,1) after a
  // scroll. Backspace removes g, h takes its cell, and Enter scrolls once more: a to f end on row
  // 22 and h on row 23.
  console.display().locate(24, 75);
  std::string answer;
  console.line_input("", answer);
  EXPECT_EQ(answer, "abcdefh");
  EXPECT_EQ(test_support::dump_row(console.display(), 22).substr(74), "abcdef");
  EXPECT_EQ(test_support::dump_row(console.display(), 23).substr(0, 2), "h ");
  EXPECT_EQ(test_support::dump_row(console.display(), 25).substr(0, 8), "1Help   ");
}

TEST(PromptedInput, LineInputTakesCommasAndQuotesAndPadsToWidth) {
  test_support::ScriptKeySource source(" a, \"b\"<Enter>");
  console::Console console(source);
  std::string out;
  // The typed text has seven characters, so width 10 adds three blanks.
  console.line_input("", out, 10);
  EXPECT_EQ(out, " a, \"b\"   ");
}

}  // namespace
