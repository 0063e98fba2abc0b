// ESCDELAY gives the wait for a key's bytes in milliseconds; anything unsound keeps the default.
#include "terminal/escape_delay.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;
using terminal::escape_delay_from;
using terminal::kDefaultEscapeDelay;

TEST(EscapeDelay, ReadFromEscdelay) {
  struct Case {
    const char* value;
    milliseconds wait;
  };
  const Case cases[] = {
      {nullptr, kDefaultEscapeDelay},  // not set
      {"", kDefaultEscapeDelay},      {"250", milliseconds(250)},
      {"0", milliseconds(0)},  // Esc acts as soon as no byte is waiting, as curses has it
      {"010", milliseconds(10)},      {"10000", milliseconds(10000)},  // the longest
      {"10001", kDefaultEscapeDelay}, {"99999999999999999999999", kDefaultEscapeDelay},
      {"-5", kDefaultEscapeDelay},    {"+5", kDefaultEscapeDelay},
      {" 5", kDefaultEscapeDelay},    {"5ms", kDefaultEscapeDelay},
      {"2.5", kDefaultEscapeDelay},   {"fast", kDefaultEscapeDelay},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escape_delay_from(c.value).count(), c.wait.count()) << (c.value ? c.value : "unset");
  }
}

}  // namespace
