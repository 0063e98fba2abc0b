// SGR sequences between PC attributes, in both dialects, checked case by case.
#include "files/attribute_sgr.h"

#include <gtest/gtest.h>

namespace {

using files::sgr_change;
using files::SgrDialect;

TEST(AttributeSgr, ArtToolsFormChangesOnlyWhatItCanAndResetsTheRest) {
  struct Case {
    uint8_t from, to;
    const char* sgr;
  };
  const Case cases[] = {
      {0x07, 0x07, ""},
      {0x07, 0x1E, "\x1b[1;33;44m"},  // yellow is bright brown
      {0x1E, 0x1A, "\x1b[32m"},       // only the foreground changes
      {0x1E, 0x14, "\x1b[0;31;44m"},  // bold off: reset, then what is not grey on black
      {0x07, 0x87, "\x1b[5m"},        // blink on
      {0x87, 0x70, "\x1b[0;30;47m"},  // blink off
      {0x4F, 0x07, "\x1b[0m"},        // back to grey on black
      {0x07, 0x00, "\x1b[30m"},       // black on black
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sgr_change(c.from, c.to, SgrDialect::kAnsiArt), c.sgr)
        << int(c.from) << " -> " << int(c.to);
  }
}

TEST(AttributeSgr, TerminalFormGivesTheWholeRenditionWithBrightColours) {
  EXPECT_EQ(sgr_change(0x07, 0x1E, SgrDialect::kTerminal), "\x1b[0;93;44m");
  EXPECT_EQ(sgr_change(0x1E, 0x07, SgrDialect::kTerminal), "\x1b[0m");
  EXPECT_EQ(sgr_change(0x07, 0xC1, SgrDialect::kTerminal), "\x1b[0;5;34;41m");
  EXPECT_EQ(sgr_change(0x1E, 0x1E, SgrDialect::kTerminal), "");
}

}  // namespace
