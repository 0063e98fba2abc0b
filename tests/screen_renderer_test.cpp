// The renderer's bytes, played into a terminal emulator, show exactly what the display holds.
#include "platform/screen_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp437.h"
#include "vterm_screen.h"

namespace {

using platform::Display;
using platform::ScreenRenderer;
using platform::TerminalCaps;
using testing_support::VtScreen;

const TerminalCaps kXterm = platform::caps_for_term("xterm-256color");
const TerminalCaps kConsole = platform::caps_for_term("linux");

// How a PC attribute must look on the terminal.
struct Look {
  int fg;  // ANSI index, -1 for the terminal's default
  int bg;
  bool bold;
  bool blink;
  bool reverse;
};

Look expected_look(uint8_t attr, bool bright_colours) {
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order -> ANSI order
  Look look{-1, -1, false, (attr & 0x80) != 0, false};
  const int pair = attr & 0x7f;
  if (pair == 0x07) return look;
  if (pair == 0x70) {
    look.reverse = true;
    return look;
  }
  const bool bright = (attr & 8) != 0;
  look.fg = kAnsiOfPc[attr & 7] + (bright && bright_colours ? 8 : 0);
  look.bold = bright && !bright_colours;
  look.bg = kAnsiOfPc[(attr >> 4) & 7];
  return look;
}

int colour_index(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (!VTERM_COLOR_IS_INDEXED(&c)) return -2;
  return c.indexed.idx;
}

// Compares every cell, the cursor and the blank rest of the terminal; reports the first mismatch.
testing::AssertionResult shows(const VtScreen& vt, const Display& d, const TerminalCaps& caps) {
  for (int r = 1; r <= vt.rows(); ++r) {
    for (int c = 1; c <= vt.cols(); ++c) {
      const bool inside = r <= platform::kDisplayRows && c <= platform::kDisplayCols;
      const uint8_t byte = inside ? d.cell(r, c).ch : 32;
      const uint8_t attr = inside ? d.cell(r, c).attr : 0x07;
      const VTermScreenCell cell = vt.cell(r, c);
      const Look want = expected_look(attr, caps.bright_colours);
      const char32_t glyph = platform::cp437_to_unicode(byte);
      const bool same = vt.ch(r, c) == glyph && colour_index(cell.fg, true) == want.fg &&
                        colour_index(cell.bg, false) == want.bg && cell.attrs.bold == want.bold &&
                        cell.attrs.blink == want.blink && cell.attrs.reverse == want.reverse;
      if (!same) {
        return testing::AssertionFailure()
               << "cell " << r << "," << c << " byte " << int(byte) << " attr " << int(attr)
               << ": terminal shows U+" << std::hex << uint32_t(vt.ch(r, c)) << std::dec << " fg "
               << colour_index(cell.fg, true) << " bg " << colour_index(cell.bg, false) << " bold "
               << cell.attrs.bold << " blink " << cell.attrs.blink << " reverse "
               << cell.attrs.reverse;
      }
    }
  }
  const platform::Cursor& cur = d.cursor();
  if (vt.cursor_visible() != cur.visible) {
    return testing::AssertionFailure() << "cursor visible " << vt.cursor_visible();
  }
  if (cur.visible) {
    if (vt.cursor_row() != cur.row || vt.cursor_col() != cur.col) {
      return testing::AssertionFailure()
             << "cursor at " << vt.cursor_row() << "," << vt.cursor_col() << " instead of "
             << cur.row << "," << cur.col;
    }
    const int shape =
        cur.start >= 5 ? VTERM_PROP_CURSORSHAPE_UNDERLINE : VTERM_PROP_CURSORSHAPE_BLOCK;
    if (caps.cursor_shape && (vt.cursor_shape() != shape || vt.cursor_blink())) {
      return testing::AssertionFailure()
             << "cursor shape " << vt.cursor_shape() << " blink " << vt.cursor_blink();
    }
  }
  return testing::AssertionSuccess();
}

// Attributes a screen of this program uses, and a few it might.
constexpr uint8_t kAttrs[] = {0x07, 0x70, 0x1e, 0x0c, 0x9c, 0x87, 0x0f, 0x17, 0x00, 0x4a, 0xf1};

class Scrambler {
 public:
  explicit Scrambler(uint32_t seed) : rng_(seed) {}
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  uint8_t attr() { return pick(4) == 0 ? uint8_t(pick(256)) : kAttrs[pick(sizeof kAttrs)]; }
  std::string bytes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(pick(256));
    return s;
  }

  // One change of the kind an editor makes: a few cells, whole rows, every row moved down or
  // up, a clear, the cursor moved or reshaped, a bell.
  void change(Display& d) {
    switch (pick(7)) {
      case 0:
        for (int i = pick(5); i >= 0; --i)
          d.direct_write(bytes(1), 1 + pick(25), 1 + pick(80), attr());
        break;
      case 1:
        for (int i = pick(3); i >= 0; --i) d.direct_write(bytes(80), 1 + pick(25), 1, attr());
        break;
      case 2: {
        const bool down = pick(2) == 0;
        for (int k = 0; k < 23; ++k) {
          const int to = down ? 24 - k : 1 + k;
          const int from = down ? to - 1 : to + 1;
          for (int c = 1; c <= 80; ++c) {
            const platform::Cell cell = d.cell(from, c);
            d.direct_write(std::string(1, char(cell.ch)), to, c, cell.attr);
          }
        }
        d.direct_write(std::string(80, ' '), down ? 1 : 24, 1, 0x07);
        break;
      }
      case 3:
        d.set_colours(7, 0);
        d.clear();
        break;
      case 4: {
        static constexpr int kShapes[][2] = {{0, 7}, {6, 7}, {7, 7}};
        const int s = pick(3);
        d.locate(1 + pick(25), 1 + pick(80), pick(4) != 0, kShapes[s][0], kShapes[s][1]);
        break;
      }
      case 5:
        d.direct_write(std::string(1 + pick(6), ' '), 1 + pick(25), 1 + pick(80), 0x07);
        break;
      default:
        d.ring_bell();
        break;
    }
  }

 private:
  std::mt19937 rng_;
};

struct TermSetup {
  const char* name;
  TerminalCaps caps;
  int rows, cols;
};

TEST(ScreenRenderer, RandomFramesAndChangesShowExactly) {
  const TermSetup setups[] = {
      {"xterm 80x25", kXterm, 25, 80},
      {"console 80x25", kConsole, 25, 80},
      {"xterm larger", kXterm, 31, 97},
  };
  for (const TermSetup& s : setups) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      Scrambler scramble(seed);
      Display d;
      d.direct_write(scramble.bytes(2000), 1, 1, 0x07);
      for (int i = 1; i <= 2000; i += 37)
        d.fill_attribute(1 + i / 80, 1, 1 + i / 80, 1 + i % 80, scramble.attr());
      ScreenRenderer renderer(s.caps, s.rows, s.cols);
      VtScreen vt(s.rows, s.cols);
      int bells = 0;
      for (int step = 0; step < 120; ++step) {
        vt.feed(renderer.render(d));
        ASSERT_TRUE(shows(vt, d, s.caps)) << s.name << " seed " << seed << " step " << step;
        bells = d.bell_count();
        EXPECT_EQ(vt.bells(), bells) << s.name;
        EXPECT_EQ(renderer.render(d), "") << "an unchanged display sends nothing";
        scramble.change(d);
      }
    }
  }
}

TEST(ScreenRenderer, EveryByteShowsAsItsGlyphNeverRaw) {
  Display d;
  for (int b = 0; b < 256; ++b) {
    d.direct_write(std::string(1, char(b)), 1 + b / 80, 1 + b % 80, 0x07);
  }
  // A page holding a whole escape sequence as text.
  d.direct_write("\x1b[2J\x1b[31mX\x1b]0;title\x07\r\n", 10, 5, 0x07);
  ScreenRenderer renderer(kXterm);
  VtScreen vt(25, 80);
  const std::string out = renderer.render(d);
  vt.feed(out);
  EXPECT_TRUE(shows(vt, d, kXterm));
  EXPECT_EQ(vt.row_text(1, 1, 4), " ☺☻♥");
  EXPECT_EQ(vt.ch(1, 28), U'←');  // byte 27, ESC
  EXPECT_EQ(vt.row_text(10, 5, 10), "←[2J←[");
  EXPECT_EQ(vt.bells(), 0);
}

TEST(ScreenRenderer, CheapestMovesAndOneGlyphForATypedCharacter) {
  Display d;
  d.direct_write("abcdefgh", 5, 1, 0x07);
  d.locate(5, 3, true, 0, 7);
  ScreenRenderer renderer(kXterm);
  VtScreen vt(25, 80);
  vt.feed(renderer.render(d));

  struct Move {
    int row, col;
    std::string bytes;
  };
  // Each move starts where the one before ended.
  const Move moves[] = {
      {5, 4, "c"},       // one right: rewrite the cell that is there
      {5, 3, "\b"},      // one left
      {6, 3, "\n"},      // one down keeps the column
      {5, 3, "\x1b[A"},  // one up
      {6, 1, "\r\n"},    // start of the next row
      {5, 40, "\x1b[5;40H"}, {20, 40, "\x1b[15B"}, {20, 1, "\r"}, {1, 1, "\x1b[H"},
  };
  for (const Move& m : moves) {
    d.locate(m.row, m.col);
    const std::string out = renderer.render(d);
    EXPECT_EQ(out, m.bytes) << m.row << "," << m.col;
    vt.feed(out);
    EXPECT_TRUE(shows(vt, d, kXterm));
  }

  // Typing: the glyph, and the terminal's own cursor advance matches the display's.
  d.locate(12, 10);
  vt.feed(renderer.render(d));
  d.write_text("\xc9");
  EXPECT_EQ(renderer.render(d), "╔");

  // A colour change costs its SGR once, then nothing more for the same colours.
  d.set_colours(14, 1);
  d.write_text("ab");
  EXPECT_EQ(renderer.render(d), "\x1b[93;44mab");
}

TEST(ScreenRenderer, AfterTheLastColumnMovesAreAbsolute) {
  Display d;
  ScreenRenderer renderer(kXterm);
  VtScreen vt(25, 80);
  vt.feed(renderer.render(d));
  d.direct_write("Z", 3, 80, 0x07);
  d.direct_write("Y", 4, 1, 0x07);
  d.locate(4, 2);
  const std::string out = renderer.render(d);
  EXPECT_EQ(out, "\x1b[3;80HZ\x1b[4HY");
  vt.feed(out);
  EXPECT_TRUE(shows(vt, d, kXterm));
  // The bottom right cell: no scroll, and the cursor comes back.
  d.direct_write("Q", 25, 80, 0x70);
  d.locate(1, 1);
  vt.feed(renderer.render(d));
  EXPECT_TRUE(shows(vt, d, kXterm));
}

TEST(ScreenRenderer, LargeChangesAreSynchronizedSmallOnesNot) {
  Display d;
  ScreenRenderer renderer(kXterm);
  std::string first = renderer.render(d);
  EXPECT_EQ(first.rfind("\x1b[?2026h", 0), 0u) << "a full repaint is synchronized";
  EXPECT_TRUE(first.ends_with("\x1b[?2026l"));

  for (int r = 1; r <= 24; ++r) d.direct_write(std::string(80, '\xcd'), r, 1, 0x07);
  std::string big = renderer.render(d);
  EXPECT_EQ(big.rfind("\x1b[?2026h", 0), 0u);
  EXPECT_TRUE(big.ends_with("\x1b[?2026l"));
  // Close to the least it can be: three bytes per glyph, a row start per row.
  EXPECT_LE(big.size(), 24u * 80 * 3 * 11 / 10);

  d.direct_write("x", 1, 1, 0x07);
  EXPECT_EQ(renderer.render(d).find("2026"), std::string::npos);

  ScreenRenderer console(kConsole);
  EXPECT_EQ(console.render(d).find("2026"), std::string::npos) << "not where it is unknown";
}

TEST(ScreenRenderer, SmallTerminalGetsANoticeThenTheWholePage) {
  Display d;
  d.direct_write("page text", 2, 3, 0x1e);
  d.locate(2, 5, true, 6, 7);
  ScreenRenderer renderer(kXterm, 20, 60);
  VtScreen vt(20, 60);
  vt.feed(renderer.render(d));
  EXPECT_EQ(vt.row_text(1).substr(0, 40), "Please make the window at least 80 x 25 ");
  EXPECT_EQ(vt.row_text(2), std::string(60, ' '));
  EXPECT_FALSE(vt.cursor_visible());
  d.direct_write("more", 3, 3, 0x07);
  EXPECT_EQ(renderer.render(d), "") << "the notice stays until the size changes";

  renderer.resize(26, 90);
  vt.resize(26, 90);
  vt.feed(renderer.render(d));
  EXPECT_TRUE(shows(vt, d, kXterm));
}

TEST(ScreenRenderer, AfterInvalidateEverythingIsSentAgain) {
  Display d;
  d.direct_write("kept", 4, 4, 0x0c);
  d.locate(4, 8, true, 7, 7);
  ScreenRenderer renderer(kXterm);
  VtScreen vt(25, 80);
  vt.feed(renderer.render(d));
  vt.feed("\x1b[?1049l\x1b[H\x1b[2Jshell output\x1b[0 q");  // another program used the terminal
  renderer.invalidate();
  vt.feed(renderer.render(d));
  EXPECT_TRUE(shows(vt, d, kXterm));
}

}  // namespace
