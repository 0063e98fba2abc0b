// What a capped read keeps of a text, and that it keeps the same however the text is cut.
#include "os/line_cap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  os::LineLimits limits;
  std::string text;
  std::string kept;
  bool more;  // feed still wants bytes after the whole text
};

const Case kCases[] = {
    {{0, 0, 0, 0}, "ab\ncd\r\nef", "ab\ncd\r\nef", true},   // no limit: every byte
    {{0, 0, 0, 4}, "ab\ncd\r\nef", "ab\nc", false},         // the read's bound alone
    {{2, 0, 0, 0}, "ab\ncd\r\nef\n", "ab\ncd\r\n", false},  // two lines and their line ends
    {{2, 0, 0, 0}, "ab\ncd\r\ref\n", "ab\ncd\r", false},    // a lone CR ends the last
    {{2, 3, 0, 0}, "abcdef\nxy\r\nzzzz\n", "abc\nxy\r\n", false},
    {{1, 0, 0, 0}, "ab\rcd", "ab\r", false},
    {{0, 2, 0, 0}, "abcd\rxyz\r\nlong line\n", "ab\rxy\r\nlo\n", true},
    {{1, 2, 6, 0}, "abcdefgh\nij\nkl", "abcdef\n", false},  // the first bytes kept whole
    {{3, 1, 0, 5}, "aaaa\nbbbb\ncccc\n", "a\n", false},     // the bound before the lines
    {{2, 2, 12, 0}, "abcd\nefgh\nijkl\nmnop", "abcd\nefgh\nij", false},
};

std::string fed(const os::LineLimits& limits, const std::string& text, size_t piece_size,
                bool& more) {
  os::LineCap cap(limits);
  std::string out;
  more = true;
  for (size_t at = 0; at < text.size() && more; at += piece_size) {
    more = cap.feed(std::string_view(text).substr(at, piece_size), out);
  }
  return out;
}

TEST(LineCap, KeepsWhatTheLimitsSayHoweverTheTextIsCut) {
  for (const Case& c : kCases) {
    for (size_t piece = 1; piece <= c.text.size(); ++piece) {
      bool more = false;
      EXPECT_EQ(fed(c.limits, c.text, piece, more), c.kept) << c.text << " in pieces of " << piece;
      EXPECT_EQ(more, c.more) << c.text << " in pieces of " << piece;
    }
  }
}

TEST(LineCap, ACrLfCutBetweenItsBytesIsOneLineEnd) {
  os::LineCap cap({2, 1, 0, 0});
  std::string out;
  EXPECT_TRUE(cap.feed("ab\r", out));    // one line end so far
  EXPECT_TRUE(cap.feed("\ncd\r", out));  // its LF, then the last line's CR
  EXPECT_FALSE(cap.feed("\nef", out));   // whose LF still belongs to it
  EXPECT_EQ(out, "a\r\nc\r\n");
  EXPECT_TRUE(cap.done());
}

}  // namespace
