// The OSC 52 clipboard sequence and its base64.
#include "platform/clipboard_sequence.h"

#include <gtest/gtest.h>

#include "platform/terminal_caps.h"

namespace {

TEST(ClipboardSequence, Base64OfEachLengthOfTheLastGroup) {
  EXPECT_EQ(platform::base64(""), "");
  EXPECT_EQ(platform::base64("f"), "Zg==");
  EXPECT_EQ(platform::base64("fo"), "Zm8=");
  EXPECT_EQ(platform::base64("foo"), "Zm9v");
  EXPECT_EQ(platform::base64("foobar"), "Zm9vYmFy");
  EXPECT_EQ(platform::base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(ClipboardSequence, IsOsc52WithTheStringTerminator) {
  EXPECT_EQ(platform::clipboard_sequence("═\n"), "\x1b]52;c;4pWQCg==\x1b\\");
}

}  // namespace

namespace {

// The Linux console knows no OSC 52 and would print the sequence's text on the page.
TEST(ClipboardSequence, IsNotSentToTheLinuxConsole) {
  EXPECT_TRUE(platform::caps_for_term("xterm-256color").clipboard);
  EXPECT_TRUE(platform::caps_for_term("dumb-unknown").clipboard);
  EXPECT_FALSE(platform::caps_for_term("linux").clipboard);
}

}  // namespace
