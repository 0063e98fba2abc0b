// The console key read, the key waits and the shared prompt box.
#include "window/key_wait.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "harness.h"
#include "key_script.h"
#include "window/prompt_box.h"

namespace {

using console::Console;
using test_support::ScriptKeySource;

// One-byte keys give that byte with count 1, extended keys give their second byte with count 2,
// and an empty keyboard gives 0 and 0 straight away. The count is what tells F1 (59, 2) from a
// typed semicolon (59, 1).
TEST(ConsoleKeyRead, GivesCodeAndCountAndNeverWaits) {
  struct Case {
    const char* script;
    int16_t code, count;
  };
  for (const Case& c : {Case{"", 0, 0}, Case{"a", 97, 1}, Case{"<Enter>", 13, 1},
                        Case{"<F1>", 59, 2}, Case{"<A-R>", 19, 2}, Case{"<C-Home>", 119, 2}}) {
    ScriptKeySource keys(c.script);
    Console console(keys);
    // Starting both at -1, a value no case expects, proves that the read writes its outputs even
    // when there is no key.
    int16_t code = -1;
    int16_t count = -1;
    window::console_key_read(console, code, count);
    EXPECT_EQ(code, c.code) << c.script;
    EXPECT_EQ(count, c.count) << c.script;
    // Both bytes of an extended key went: nothing is left for the next reader.
    EXPECT_EQ(console.read_key(), "") << c.script;
  }
}

TEST(KeyWait, ExtendedKeyEndsTheWaitAndIsConsumedWhole) {
  ScriptKeySource keys("<F1>");
  Console console(keys);
  int ran = 0;
  console.keyboard().bind(1, [&] { ++ran; });  // bound but disabled: F1 is an ordinary key
  window::key_wait(console);
  EXPECT_EQ(ran, 0);
  // Together with the drained script below, the empty read shows that the wait left nothing of the
  // two-byte F1 behind.
  EXPECT_EQ(console.read_key(), "");
  EXPECT_TRUE(keys.empty());
}

TEST(KeyWait, TrappedKeyRunsItsHandlerAndDoesNotEndTheWait) {
  ScriptKeySource keys("<F1><F1>q");
  Console console(keys);
  int ran = 0;
  console.keyboard().bind(1, [&] { ++ran; });
  console.keyboard().enable(1);
  window::key_wait(console);
  // Both F1 presses went to the handler, so it was the q that ended the wait, and the wait
  // consumed it.
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(console.read_key(), "");

  // With only a trapped key, the wait runs the handler and goes on waiting: it never ends
  // without a key, and the script source stops it where a person would sit and wait.
  ScriptKeySource only_trapped("<F1>");
  Console other(only_trapped);
  int other_ran = 0;
  other.keyboard().bind(1, [&] { ++other_ran; });
  other.keyboard().enable(1);
  EXPECT_THROW(window::key_wait(other), console::ScriptEnd);
  EXPECT_EQ(other_ran, 1);
}

TEST(KeyWait, KeyTypedAfterTheEndingKeyStaysForTheNextReader) {
  ScriptKeySource keys("ab");
  Console console(keys);
  window::key_wait(console);
  EXPECT_EQ(console.read_key(), "b");
}

TEST(PressAnyKey, WritesItsMessageInTheCurrentColoursThenWaits) {
  struct Case {
    void (*wait)(Console&);
    int col;
    std::string message;
  };
  // The messages take 34 and 27 cells, so they fill columns 19 to 52 and 27 to 53, and the cursor
  // must stop at 53 and 54.
  const Case cases[] = {
      {&window::wait_to_return, 19, "Press any key to return to Vistrel"},
      {&window::wait_for_next_page, 27, "Press any key for next page"},
  };
  for (const Case& c : cases) {
    ScriptKeySource keys;
    Console console(keys);
    // Yellow 14 on blue 1 makes attribute 1 * 16 + 14 = 30, the value expected in each message
    // cell.
    console.display().set_colours(14, 1);
    // The message is written before the wait starts, so it is on the screen to check even though
    // the wait ends by throwing.
    EXPECT_THROW(c.wait(console), console::ScriptEnd);  // no key yet: still waiting
    const int end = c.col + static_cast<int>(c.message.size());
    std::string shown;
    for (int col = c.col; col < end; ++col) {
      shown += static_cast<char>(console.display().cell(24, col).ch);
      EXPECT_EQ(console.display().cell(24, col).attr, 30) << col;
    }
    EXPECT_EQ(shown, c.message);
    // The cell just left of the message keeps attribute 7, so the colours reach no further than
    // the text on that side.
    EXPECT_EQ(console.display().cell(24, c.col - 1).attr, 7);
    EXPECT_EQ(console.display().cursor().row, 24);
    EXPECT_EQ(console.display().cursor().col, end);

    keys.add("<Esc>");
    c.wait(console);  // a key ends it
    EXPECT_TRUE(keys.empty());
  }
}

// Gives the 29 cells from one border to the other: index 0 is column 30, index 28 is column 58,
// and the 27 between are the inside.
std::string box_row(const console::Display& display, int row) {
  std::string text;
  for (int col = 30; col <= 58; ++col) text += static_cast<char>(display.cell(row, col).ch);
  return text;
}

TEST(PromptBox, ThreeRowsAtColumn30WithTheCursorInside) {
  // The line-drawing codes lie above 127, so expected and shown characters both go through the
  // same cast to char and compare equal whether or not char is signed.
  const std::string rule(27, static_cast<char>(196));
  for (int top : {21, 20}) {
    ScriptKeySource keys;
    Console console(keys);
    window::draw_prompt_box(console, top);
    const console::Display& d = console.display();
    EXPECT_EQ(box_row(d, top), static_cast<char>(218) + rule + static_cast<char>(191));
    EXPECT_EQ(box_row(d, top + 1),
              static_cast<char>(179) + std::string(27, ' ') + static_cast<char>(179));
    EXPECT_EQ(box_row(d, top + 2), static_cast<char>(192) + rule + static_cast<char>(217));
    for (int row = top; row <= top + 2; ++row) {
      EXPECT_EQ(d.cell(row, 30).attr, 30);
      EXPECT_EQ(d.cell(row, 58).attr, 30);
      // Columns 29 and 59 lie just outside the borders and must stay as they were.
      EXPECT_EQ(d.cell(row, 29).attr, 7);
      EXPECT_EQ(d.cell(row, 59).ch, ' ');
      EXPECT_EQ(d.cell(row, 59).attr, 7);
    }
    EXPECT_EQ(d.cursor(), (console::Cursor{top + 1, 31, true, 6, 7}));
    EXPECT_EQ(d.current_attribute(), 30);  // the caller's prompt goes in yellow on blue
  }
}

TEST(PromptBox, ExitQuestionAsksInsideTheBox) {
  test_support::Session s;
  s.run("<F10>");
  EXPECT_EQ(box_row(s.display(), 21)[0], static_cast<char>(218));
  // Index 28 of row 23 is the bottom right corner, so with the check above it pins the box to rows
  // 21 to 23.
  EXPECT_EQ(box_row(s.display(), 23)[28], static_cast<char>(217));
  const std::string prompt = "Have You Saved (Y/N):";
  std::string shown;
  for (int col = 31; col < 31 + static_cast<int>(prompt.size()); ++col) {
    shown += static_cast<char>(s.screen_char(22, col));
    EXPECT_EQ(s.screen_attr(22, col), 30);
  }
  EXPECT_EQ(shown, prompt);
  EXPECT_EQ(s.cursor_row(), 22);
  // The 21 characters of the prompt fill columns 31 to 51, which leaves the cursor at 52, still
  // inside the right border at 58.
  EXPECT_EQ(s.cursor_col(), 31 + static_cast<int>(prompt.size()));
}

}  // namespace
