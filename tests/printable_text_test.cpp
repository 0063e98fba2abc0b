// Text made safe to print: what a terminal would act on is escaped, everything else kept.
#include "console/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldActOn) {
  const std::pair<std::string, std::string> cases[] = {
      {"menu.scr", "menu.scr"},
      {"Ménü βeta ╔═╗ 日本", "Ménü βeta ╔═╗ 日本"},  // any script reads as given
      {"a\tb\r\n", "a\\x09b\\x0D\\x0A"},
      {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
      {"x\x7F", "x\\x7F"},
      {"\xC2\x9B"
       "31m",
       "\\u009B31m"},  // C1 control sequence introducer
      {"abc\xE2\x80\xAE"
       "fdp.exe",
       "abc\\u202Efdp.exe"},  // right-to-left override
      {"\xE2\x81\xA6"
       "x\xE2\x80\x8B",
       "\\u2066x\\u200B"},  // an isolate, a zero-width space
      {"\xEF\xBB\xBF"
       "bom",
       "\\uFEFFbom"},
      {"bad\xFF\xC3", "bad\\xFF\\xC3"},  // no UTF-8, cut off at the end
      {"\xE2\x95"
       "x",
       "\\xE2\\x95x"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(console::printable_text(text), shown) << shown;
}

}  // namespace
