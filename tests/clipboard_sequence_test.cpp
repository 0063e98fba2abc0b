// The OSC 52 clipboard sequence and its base64.
#include "terminal/clipboard_sequence.h"

#include <gtest/gtest.h>

#include "terminal/terminal_caps.h"
#include "terminal/terminfo.h"

namespace {

TEST(ClipboardSequence, Base64OfEachLengthOfTheLastGroup) {
  EXPECT_EQ(terminal::base64(""), "");
  EXPECT_EQ(terminal::base64("f"), "Zg==");
  EXPECT_EQ(terminal::base64("fo"), "Zm8=");
  EXPECT_EQ(terminal::base64("foo"), "Zm9v");
  EXPECT_EQ(terminal::base64("foobar"), "Zm9vYmFy");
  EXPECT_EQ(terminal::base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(ClipboardSequence, IsOsc52WithTheStringTerminator) {
  EXPECT_EQ(terminal::clipboard_sequence("═\n"), "\x1b]52;c;4pWQCg==\x1b\\");
}

}  // namespace

namespace {

// The Linux console knows no OSC 52 and would print the sequence's text on the page.
TEST(ClipboardSequence, IsNotSentToTheLinuxConsole) {
  const auto caps_of = [](const char* term) {
    return terminal::caps_from_terminfo(terminal::read_terminfo(term).value(), {});
  };
  EXPECT_TRUE(caps_of("xterm-256color")->clipboard);
  EXPECT_TRUE(caps_of("screen")->clipboard);
  EXPECT_FALSE(caps_of("linux")->clipboard);
}

}  // namespace
