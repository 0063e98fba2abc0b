// The source exports' parts that compiling the output cannot show: the names each language
// gets, which cells the rows hold, and the here-document's terminator and the code block's
// fence that the page's own text must never end.
#include "files/source_export.h"

#include <gtest/gtest.h>

#include "files/source_identifier.h"
#include "files/source_literals.h"
#include "files/source_rows.h"

namespace {

using editor::Grid;
using files::SourceCharacters;
using files::SourceLanguage;
using files::SourceOptions;

// Writes one cell per byte from the 1-based column on, so only ASCII text lands one letter to a
// cell.
void put_text(Grid& grid, int row, int col, std::string_view text, uint8_t attr = 0x07) {
  for (char c : text) grid.put(row, col++, {static_cast<uint8_t>(c), attr});
}

// Trims unless told otherwise; colour and characters keep their defaults until a test changes them
// on the returned copy.
SourceOptions options_for(SourceLanguage language, bool trim = true) {
  SourceOptions options;
  options.language = language;
  options.name = "p";
  options.trim = trim;
  return options;
}

TEST(SourceIdentifier, EachLanguageGetsItsOwnStyleOfAValidName) {
  struct Case {
    const char* name;
    SourceLanguage language;
    const char* identifier;
  };
  // A run of capitals ends before the one that starts a word, so HTMLPage splits into html and
  // page, and the two UTF-8 bytes of é become a single underscore. Keywords are judged per
  // language and after the style is applied: class stays as it is in C, and type needs no
  // underscore in Go once it is Type.
  const Case cases[] = {
      {"main-menu", SourceLanguage::kC, "main_menu"},
      {"HTMLPage", SourceLanguage::kCpp, "html_page"},
      {"menuScreen.v2", SourceLanguage::kPython, "MENU_SCREEN_V2"},
      {"main menu", SourceLanguage::kJavascript, "mainMenu"},
      {"main_menu", SourceLanguage::kGo, "MainMenu"},
      {"main-menu", SourceLanguage::kRust, "MAIN_MENU"},
      {"main menu", SourceLanguage::kJava, "MainMenu"},
      // Names that are no identifier as they stand.
      {"2024 plan", SourceLanguage::kC, "screen_2024_plan"},
      {"2024", SourceLanguage::kJava, "Screen2024"},
      {"éàü", SourceLanguage::kGo, "Screen"},
      {"", SourceLanguage::kPython, "SCREEN"},
      {"--", SourceLanguage::kJavascript, "screen"},
      {"ménu", SourceLanguage::kC, "m_nu"},
      // Keywords, and the one name the Java class uses itself.
      {"int", SourceLanguage::kC, "int_"},
      {"class", SourceLanguage::kCpp, "class_"},
      {"class", SourceLanguage::kC, "class"},
      {"delete", SourceLanguage::kJavascript, "delete_"},
      {"string", SourceLanguage::kJava, "String_"},
      {"type", SourceLanguage::kGo, "Type"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::source_identifier(c.name, c.language), c.identifier) << c.name;
  }
}

TEST(SourceRows, TrimmedToTheTextOrWholeAndColouredAsTheTerminalExport) {
  Grid grid;
  put_text(grid, 2, 3, "ab");
  grid.put(2, 10, {0, 0x07});              // byte 0 is a blank
  grid.put(3, 1, {editor::kBlank, 0x17});  // a blank on blue
  // Without colour, row 3 is only a blank and drops off the end, as does the byte 0 in column 10.
  // The empty row 1 stays, so the text keeps its place on the page.
  const auto trimmed = files::source_rows(grid, options_for(SourceLanguage::kC));
  ASSERT_EQ(trimmed.size(), 2u);
  EXPECT_EQ(trimmed[0].text, "");
  EXPECT_EQ(trimmed[1].text, "  ab");
  const auto whole = files::source_rows(grid, options_for(SourceLanguage::kC, false));
  ASSERT_EQ(whole.size(), 24u);
  EXPECT_EQ(whole[1].text, "  ab" + std::string(76, ' '));

  // Attribute 0x17 is colour 7 on background 1, which the terminal codes write as 37 and 44.
  SourceOptions coloured = options_for(SourceLanguage::kC);
  coloured.colour = true;
  const auto colour_rows = files::source_rows(grid, coloured);
  ASSERT_EQ(colour_rows.size(), 3u);  // the blue blank counts as text now
  EXPECT_EQ(colour_rows[2].text, "\x1b[0;37;44m \x1b[0m");
  coloured.trim = false;
  EXPECT_EQ(files::source_rows(grid, coloured)[2].text,
            "\x1b[0;37;44m \x1b[0m" + std::string(79, ' '));

  // Index 8 and 9 of the row are columns 9 and 10; the second of them is the cell that holds byte
  // 0.
  SourceOptions bytes = options_for(SourceLanguage::kC, false);
  bytes.characters = SourceCharacters::kCp437;
  EXPECT_EQ(files::source_rows(grid, bytes)[1].text.substr(8, 2), "  ");  // no NUL in a string
}

// In the first case the literal must close before A, a hex digit that would join the escape, but
// may run on before g. The input is split in two for the same reason.
TEST(SourceLiterals, TheEscapesThatDependOnWhatFollows) {
  using files::LiteralStyle;
  // A hex escape in C takes every hex digit after it; a lone '?' is no trigraph.
  EXPECT_EQ(files::string_literal("\xC9"
                                  "A\xC9g",
                                  LiteralStyle::kC, SourceCharacters::kCp437),
            "\"\\xC9\" \"A\\xC9g\"");
  EXPECT_EQ(files::string_literal("a?b?\?=?\?\?", LiteralStyle::kC, SourceCharacters::kUtf8),
            "\"a?b?\\?=?\\?\\?\"");
  // Java has no hex escape for strings; the octal one takes at most three digits, so written in
  // full it cannot swallow a digit that follows.
  EXPECT_EQ(files::string_literal("\x1b[0m", LiteralStyle::kJava, SourceCharacters::kUtf8),
            "\"\\033[0m\"");
  // A Rust string must be UTF-8, so a raw byte above 0x7F needs a byte string.
  EXPECT_EQ(files::string_literal("\xC9", LiteralStyle::kRust, SourceCharacters::kCp437),
            "b\"\\xC9\"");
  // The leading dash is written in octal so that printf does not take the format for an option.
  // The quote closes the shell string, stands escaped and opens it again.
  EXPECT_EQ(files::shell_printf_format("-'%\\", SourceCharacters::kUtf8), "'\\055'\\''%%\\\\\\n'");
}

TEST(SourceExport, NoRowEndsTheHereDocumentOrTheCodeBlock) {
  Grid grid;
  // The first two terminators occur in the row, so the number goes up to 2. The longest run of
  // backticks is five, so the fence takes six.
  put_text(grid, 1, 1, "END_OF_PAGE END_OF_PAGE_1 ``` ````` `");
  const std::string script = files::source_code(grid, options_for(SourceLanguage::kShell));
  EXPECT_EQ(script,
            "#!/bin/sh\ncat <<'END_OF_PAGE_2'\nEND_OF_PAGE END_OF_PAGE_1 ``` ````` `\n"
            "END_OF_PAGE_2\n");
  const std::string block = files::source_code(grid, options_for(SourceLanguage::kMarkdown));
  EXPECT_EQ(block, "``````\nEND_OF_PAGE END_OF_PAGE_1 ``` ````` `\n``````\n");
}

TEST(SourceExport, JsonCarriesTheAttributesOfAColouredPage) {
  Grid grid;
  put_text(grid, 1, 1, "ok");
  EXPECT_EQ(files::source_code(grid, options_for(SourceLanguage::kJson)),
            "{\"width\": 80, \"height\": 1, \"rows\": [\n  \"ok\"\n]}\n");
  // One cell off 0x07 brings in the attributes, two hex digits for each cell: 07 for o, k and the
  // untouched column 3, then 1f. The blank in column 4 now also counts for the width of the row.
  grid.put(1, 4, {editor::kBlank, 0x1F});
  EXPECT_EQ(files::source_code(grid, options_for(SourceLanguage::kJson)),
            "{\"width\": 80, \"height\": 1, \"rows\": [\n  \"ok  \"\n], \"attributes\": [\n"
            "  \"0707071f\"\n]}\n");
}

}  // namespace
