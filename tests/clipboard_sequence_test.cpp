// The OSC 52 clipboard sequence and its base64.
#include "platform/clipboard_sequence.h"

#include <gtest/gtest.h>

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
