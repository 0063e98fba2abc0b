// The renderer's bytes, played into a terminal emulator, show exactly what the display holds.
#include "terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/cp437.h"
#include "terminal/terminal_glyphs.h"
#include "vterm_screen.h"

namespace {

using console::Display;
using terminal::ScreenRenderer;
using terminal::TerminalCaps;
using test_support::VtScreen;

// A modern emulator: every capability the renderer uses.
const TerminalCaps kXterm{};

// The Linux console: 8 colours, its own cursor-type sequence, no alternate screen.
TerminalCaps console_caps() {
  TerminalCaps caps;
  caps.colours = 8;
  caps.cursor_block = "\x1b[?8c";
  caps.cursor_underline = "\x1b[?2c";
  caps.cursor_normal = "\x1b[?0c";
  caps.enter_screen.clear();
  caps.leave_screen.clear();
  return caps;
}

// A plain terminal: absolute moves, LF and BS only, no erase, no scroll region, no colours, a
// cursor that wraps at once after the last column.
TerminalCaps plain_caps() {
  TerminalCaps caps;
  caps.colours = 0;
  caps.relative_moves = false;
  caps.reverse_index = false;
  caps.erase_line = false;
  caps.scroll_region = false;
  caps.last_column_waits = false;
  caps.synchronized_output = false;
  caps.cursor_block.clear();
  caps.cursor_underline.clear();
  caps.cursor_normal.clear();
  return caps;
}

// A locale that is not UTF-8, on a terminal whose line-drawing set is G0 (as xterm's entry
// has it) or G1 with shifts (as screen's and the console's have it), or none at all.
TerminalCaps line_set_caps(bool shifted) {
  TerminalCaps caps;
  caps.utf8 = false;
  caps.line_set_enable = shifted ? "\x1b(B\x1b)0" : "";
  caps.line_set_on = shifted ? "\x0e" : "\x1b(0";
  caps.line_set_off = shifted ? "\x0f" : "\x1b(B";
  return caps;
}

TerminalCaps ascii_caps() {
  TerminalCaps caps;
  caps.utf8 = false;
  return caps;
}

// How a PC attribute must look on the terminal.
struct Look {
  int fg;  // ANSI index, -1 for the terminal's default
  int bg;
  bool bold;
  bool blink;
  bool reverse;
  bool underline = false;
};

Look expected_look(uint8_t attr, int colours) {
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC order -> ANSI order
  Look look{-1, -1, false, (attr & 0x80) != 0, false};
  const int pair = attr & 0x7f;
  if (pair == 0x07) return look;
  if (pair == 0x70) {
    look.reverse = true;
    return look;
  }
  const bool bright = (attr & 8) != 0;
  if (colours < 8) {
    look.bold = bright;
    look.reverse = ((attr >> 4) & 7) != 0;
    look.underline = !look.reverse && (attr & 7) == 1;  // a monochrome adapter's underline
    return look;
  }
  look.fg = kAnsiOfPc[attr & 7] + (bright && colours >= 16 ? 8 : 0);
  look.bold = bright && colours < 16;
  look.bg = kAnsiOfPc[(attr >> 4) & 7];
  return look;
}

// The character a person sees for a byte: its glyph, or in a locale that is not UTF-8 the single
// line piece of the same shape (the emulator shows the line-drawing set as box characters),
// an ASCII stand-in without the set, and '?' for anything else outside ASCII.
char32_t expected_glyph(uint8_t byte, const TerminalCaps& caps) {
  if (byte == 0) return U' ';
  if (caps.utf8) return console::cp437_to_unicode(byte);
  if (byte >= 32 && byte <= 126) return byte;
  const std::optional<char> piece = terminal::line_piece_of(byte);
  if (!piece) return U'?';
  static constexpr std::u32string_view kBoxes = U"─│┌┐└┘├┤┬┴┼";
  const size_t index = terminal::kLinePieces.find(*piece);
  if (caps.has_line_set()) return kBoxes[index];
  return index == 0 ? U'-' : index == 1 ? U'|' : U'+';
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
      const bool inside = r <= console::kDisplayRows && c <= console::kDisplayCols;
      const uint8_t byte = inside ? d.cell(r, c).ch : 32;
      const uint8_t attr = inside ? d.cell(r, c).attr : 0x07;
      const VTermScreenCell cell = vt.cell(r, c);
      const Look want = expected_look(attr, caps.colours);
      const char32_t glyph = expected_glyph(byte, caps);
      const bool same = vt.ch(r, c) == glyph && colour_index(cell.fg, true) == want.fg &&
                        colour_index(cell.bg, false) == want.bg && cell.attrs.bold == want.bold &&
                        cell.attrs.blink == want.blink && cell.attrs.reverse == want.reverse &&
                        (cell.attrs.underline != 0) == want.underline;
      if (!same) {
        return testing::AssertionFailure()
               << "cell " << r << "," << c << " byte " << int(byte) << " attr " << int(attr)
               << ": terminal shows U+" << std::hex << uint32_t(vt.ch(r, c)) << std::dec << " fg "
               << colour_index(cell.fg, true) << " bg " << colour_index(cell.bg, false) << " bold "
               << cell.attrs.bold << " blink " << cell.attrs.blink << " reverse "
               << cell.attrs.reverse << " underline " << cell.attrs.underline;
      }
    }
  }
  const console::Cursor& cur = d.cursor();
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
    if (caps.cursor_block == "\x1b[2 q" && (vt.cursor_shape() != shape || vt.cursor_blink())) {
      return testing::AssertionFailure()
             << "cursor shape " << vt.cursor_shape() << " blink " << vt.cursor_blink();
    }
  }
  return testing::AssertionSuccess();
}

// Attributes a screen of this program uses, and a few it might.
constexpr uint8_t kAttrs[] = {0x07, 0x70, 0x1e, 0x0c, 0x9c, 0x87, 0x0f, 0x17, 0x00, 0x4a, 0xf1};

// Bytes that matter most: blanks, text, the line and corner glyphs, and anything at all.
constexpr std::string_view kLikelyBytes = "  aZ\xb3\xba\xc4\xcd\xc9\xbb\xda\xbf\xc5\xce\xb0\xdb";

class Scrambler {
 public:
  explicit Scrambler(uint32_t seed) : rng_(seed) {}
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  uint8_t attr() { return pick(4) == 0 ? uint8_t(pick(256)) : kAttrs[pick(sizeof kAttrs)]; }
  std::string bytes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      s += pick(3) == 0 ? char(pick(256)) : kLikelyBytes[size_t(pick(int(kLikelyBytes.size())))];
    }
    return s;
  }
  void colours(Display& d) { d.set_colours(pick(32), pick(8)); }

  // One display operation of every kind the display has, with what it takes chosen at random.
  void operate(Display& d) {
    switch (pick(13)) {
      case 0:  // text at the cursor: wraps, and scrolls from row 24
        colours(d);
        d.locate(1 + pick(24), 1 + pick(80));
        d.write_text(bytes(1 + pick(pick(4) == 0 ? 200 : 6)));
        break;
      case 1:  // a line, scrolling when written on row 24
        colours(d);
        d.locate(pick(3) == 0 ? 24 : 1 + pick(24), 1 + pick(80));
        d.write_line(bytes(pick(90)));
        break;
      case 2:
        colours(d);
        d.clear();
        break;
      case 3:  // direct writes, across row ends and past the display
        for (int i = pick(4); i >= 0; --i) {
          d.direct_write(bytes(1 + pick(pick(3) == 0 ? 170 : 4)), 1 + pick(25), 1 + pick(80),
                         attr());
        }
        break;
      case 4: {
        const int top = 1 + pick(25), left = 1 + pick(80);
        d.fill_attribute(top, left, top + pick(6), left + pick(30), attr());
        break;
      }
      case 5:  // the soft-key line
        d.set_key_label(1 + pick(10), bytes(pick(8)));
        if (pick(3) == 0) d.show_key_labels();
        if (pick(6) == 0) d.hide_key_labels();
        break;
      case 6:
        colours(d);
        d.insert_row(1 + pick(24));
        break;
      case 7:
        colours(d);
        d.delete_row(1 + pick(24));
        break;
      case 8: {  // the cursor moved, hidden or reshaped
        static constexpr int kShapes[][2] = {{0, 7}, {6, 7}, {7, 7}};
        const int s = pick(3);
        d.locate(1 + pick(25), 1 + pick(80), pick(4) != 0, kShapes[s][0], kShapes[s][1]);
        break;
      }
      case 9:
        d.ring_bell();
        break;
      case 10:
        d.reset_text_mode();
        break;
      case 11: {  // every row moved down or up by rewriting it, as a redraw of a moved page
        const bool down = pick(2) == 0;
        for (int k = 0; k < 23; ++k) {
          const int to = down ? 24 - k : 1 + k;
          const int from = down ? to - 1 : to + 1;
          for (int c = 1; c <= 80; ++c) {
            const console::Cell cell = d.cell(from, c);
            d.direct_write(std::string(1, char(cell.ch)), to, c, cell.attr);
          }
        }
        d.direct_write(std::string(80, ' '), down ? 1 : 24, 1, 0x07);
        break;
      }
      default:  // a row moved as a block, then written over as the editor's redraw does
        d.insert_row(1 + pick(24));
        d.direct_write(bytes(80), 1 + pick(24), 1, attr());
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

// Every display operation in random order; after each (or a few), the terminal shows the display
// cell for cell. A write path that does not record what it changed leaves a stale cell here.
TEST(ScreenRenderer, EveryDisplayOperationInRandomOrderShowsExactly) {
  const TermSetup setups[] = {
      {"xterm 80x25", kXterm, 25, 80},
      {"console 80x25", console_caps(), 25, 80},
      {"plain 80x25", plain_caps(), 25, 80},
      {"xterm larger", kXterm, 31, 97},
      {"line set in G0", line_set_caps(false), 25, 80},
      {"line set shifted", line_set_caps(true), 25, 80},
      {"no line set", ascii_caps(), 25, 80},
  };
  for (const TermSetup& s : setups) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      Scrambler scramble(seed);
      Display d;
      d.direct_write(scramble.bytes(2000), 1, 1, 0x07);
      ScreenRenderer renderer(s.caps, s.rows, s.cols);
      VtScreen vt(s.rows, s.cols);
      int bells = 0;  // a rise in the bell count between two frames is one bell
      int rung = 0;
      for (int step = 0; step < 250; ++step) {
        vt.feed(renderer.render(d));
        ASSERT_TRUE(shows(vt, d, s.caps)) << s.name << " seed " << seed << " step " << step;
        if (d.bell_count() != bells) ++rung;
        bells = d.bell_count();
        ASSERT_EQ(vt.bells(), rung) << s.name;
        ASSERT_EQ(renderer.render(d), "") << "an unchanged display sends nothing";
        for (int ops = scramble.pick(4) == 0 ? 1 + scramble.pick(4) : 1; ops > 0; --ops) {
          scramble.operate(d);
        }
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

// In a locale that is not UTF-8 nothing but ASCII goes out: lines in the line-drawing set
// (double ones as single), anything else outside ASCII as '?'.
TEST(ScreenRenderer, WithoutUtf8LinesUseTheLineDrawingSetAndTheRestIsAscii) {
  Display d;
  d.direct_write("\xc9\xcd\xbb ok \x01\xe9", 3, 5, 0x07);  // ╔═╗ ok ☺Θ
  d.direct_write("\xda\xc4\xbf", 4, 5, 0x07);              // ┌─┐
  for (const bool shifted : {false, true}) {
    const TerminalCaps caps = line_set_caps(shifted);
    ScreenRenderer renderer(caps);
    VtScreen vt(25, 80);
    const std::string out = renderer.render(d);
    for (char c : out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << shifted;
    EXPECT_NE(out.find(caps.line_set_on + "lqk"), std::string::npos) << shifted;
    vt.feed(out);
    EXPECT_EQ(vt.row_text(3, 5, 13), "┌─┐ ok ??") << shifted;
    EXPECT_EQ(vt.row_text(4, 5, 7), "┌─┐") << shifted;
  }
  ScreenRenderer ascii(ascii_caps());
  VtScreen vt(25, 80);
  vt.feed(ascii.render(d));
  EXPECT_EQ(vt.row_text(3, 5, 13), "+-+ ok ??");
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
      {5, 4, "c"},      // one right: rewrite the cell that is there
      {5, 3, "\b"},     // one left
      {6, 3, "\n"},     // one down keeps the column
      {5, 3, "\x1bM"},  // one up: reverse index
      {6, 1, "\r\n"},   // start of the next row
      {5, 40, "\x1b[5;40H"},
      {20, 40, "\x1b[15B"},
      {20, 1, "\r"},
      {1, 1, "\x1b[H"},
      {25, 1, "\x1b[25H"},  // the soft-key row below the page's scroll
                            // region: absolute
      {24, 1, "\x1b[24H"},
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

TEST(ScreenRenderer, AfterTheLastColumnTheRowWrapsOrTheMoveIsAbsolute) {
  TerminalCaps no_margins = kXterm;
  no_margins.auto_margins = false;
  struct Case {
    TerminalCaps caps;
    std::string bytes;
  };
  // Where the cursor waits after the last column, the next glyph wraps to the next row with
  // auto margins, and a carriage return is safe without them; where it wraps at once, only an
  // absolute move is.
  for (const Case& c : {Case{kXterm, "\x1b[3;80HZY"}, Case{no_margins, "\x1b[3;80HZ\r\nY"},
                        Case{plain_caps(), "\x1b[3;80HZ\x1b[4HY"}}) {
    Display d;
    ScreenRenderer renderer(c.caps);
    VtScreen vt(25, 80);
    vt.feed(renderer.render(d));
    d.direct_write("Z", 3, 80, 0x07);
    d.direct_write("Y", 4, 1, 0x07);
    d.locate(4, 2);
    const std::string out = renderer.render(d);
    EXPECT_EQ(out, c.bytes);
    vt.feed(out);
    EXPECT_TRUE(shows(vt, d, c.caps));
    // The bottom right cell: no scroll, and the cursor comes back.
    d.direct_write("Q", 25, 80, 0x70);
    d.locate(1, 1);
    vt.feed(renderer.render(d));
    EXPECT_TRUE(shows(vt, d, c.caps));
  }
}

// A page of box glyphs, no cell equal to the one above it.
void fill_with_boxes(Display& d) {
  static constexpr std::string_view kBoxes = "\xc4\xb3\xda\xbf\xc0\xd9\xc3\xb4\xc2\xc1\xc5\xcd\xba";
  for (int r = 1; r <= 24; ++r) {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += kBoxes[size_t(r + c) % kBoxes.size()];
    d.direct_write(row, r, 1, 0x07);
  }
}

// Rows moved as a block go to the terminal as insert or delete line in the page's scroll
// region: a few bytes, and the soft-key row stays where it is.
TEST(ScreenRenderer, RowMovesAreInsertAndDeleteLineInsideThePage) {
  Display d;
  fill_with_boxes(d);
  d.set_key_label(1, "Help");
  d.show_key_labels();
  d.locate(7, 10);
  ScreenRenderer renderer(kXterm);
  VtScreen vt(25, 80);
  vt.feed(renderer.render(d));

  d.insert_row(7);
  std::string out = renderer.render(d);
  // From the cursor's cell: the start of its row, one insert, and back to the cursor.
  EXPECT_EQ(out, "\r\x1b[L\x1b[9C");
  vt.feed(out);
  EXPECT_TRUE(shows(vt, d, kXterm));

  d.delete_row(3);
  d.delete_row(3);
  out = renderer.render(d);
  EXPECT_LE(out.size(), 20u);
  EXPECT_NE(out.find("\x1b[2M"), std::string::npos) << "two deletes at one row are one";
  vt.feed(out);
  EXPECT_TRUE(shows(vt, d, kXterm));

  // A line written on row 24 scrolls the page, not the soft-key row.
  d.locate(24, 1);
  d.write_line("last");
  out = renderer.render(d);
  EXPECT_LE(out.size(), 20u);
  vt.feed(out);
  EXPECT_TRUE(shows(vt, d, kXterm));

  // Without a scroll region the rows are sent again, and still show exactly.
  ScreenRenderer plain(plain_caps());
  VtScreen plain_vt(25, 80);
  plain_vt.feed(plain.render(d));
  d.insert_row(2);
  out = plain.render(d);
  EXPECT_EQ(out.find("\x1b[L"), std::string::npos);
  plain_vt.feed(out);
  EXPECT_TRUE(shows(plain_vt, d, plain_caps()));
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
  EXPECT_LE(big.size(), 24u * 80 * 3 + 24 * 2 + 40);

  d.direct_write("x", 1, 1, 0x07);
  EXPECT_EQ(renderer.render(d).find("2026"), std::string::npos);

  TerminalCaps without = kXterm;
  without.synchronized_output = false;
  ScreenRenderer other(without);
  EXPECT_EQ(other.render(d).find("2026"), std::string::npos) << "not where it is not wanted";
}

TEST(ScreenRenderer, SmallTerminalGetsANoticeThenTheWholePage) {
  Display d;
  d.direct_write("page text", 2, 3, 0x1e);
  d.locate(2, 5, true, 6, 7);
  ScreenRenderer renderer(kXterm, 20, 60);
  VtScreen vt(20, 60);
  vt.feed(renderer.render(d));
  EXPECT_EQ(vt.row_text(1).substr(0, 40), "Please make the window at least 80 x 25 ");
  EXPECT_EQ(vt.row_text(2).substr(0, 47), "Until then keys are ignored, each with a bell. ");
  EXPECT_EQ(vt.row_text(3), std::string(60, ' '));
  EXPECT_FALSE(vt.cursor_visible());
  d.direct_write("more", 3, 3, 0x07);
  EXPECT_EQ(renderer.render(d), "") << "the notice stays until the size changes";

  renderer.resize(26, 90);
  vt.resize(26, 90);
  vt.feed(renderer.render(d));
  EXPECT_TRUE(shows(vt, d, kXterm));
}

// Whatever another program or a stray write did to the screen (text, renditions, a scroll
// region, the line-drawing set, the cursor), a repaint after invalidate shows the display.
TEST(ScreenRenderer, AfterInvalidateEverythingIsSentAgainFromAnAbsolutePosition) {
  for (const TerminalCaps& caps : {kXterm, line_set_caps(true)}) {
    Display d;
    fill_with_boxes(d);
    d.direct_write("kept", 4, 4, 0x0c);
    d.locate(4, 8, true, 7, 7);
    ScreenRenderer renderer(caps);
    VtScreen vt(25, 80);
    vt.feed(renderer.render(d));
    vt.feed("\x1b[5;10r\x1b[7;3H\x1b[31;44mBroadcast message\r\n\n\x0e\x1b)0garbage\x1b[0 q");
    EXPECT_EQ(renderer.render(d), "") << "nothing changed as far as the display knows";
    renderer.invalidate();
    const std::string out = renderer.render(d);
    vt.feed(out);
    EXPECT_TRUE(shows(vt, d, caps));
    // And later changes land where they belong: nothing is taken from before.
    d.direct_write("x", 9, 9, 0x07);
    d.insert_row(5);
    d.locate(20, 20);
    vt.feed(renderer.render(d));
    EXPECT_TRUE(shows(vt, d, caps));
  }
}

}  // namespace

namespace {

// NO_COLOR: the program's own cells go without colour (a blue-on-grey window shows in reverse
// video), the design's keep theirs (yellow on blue: bright yellow, ANSI blue).
TEST(ScreenRenderer, WithoutOwnColoursTheDesignKeepsItsColours) {
  TerminalCaps no_color = kXterm;
  no_color.own_colours = false;
  Display d;
  d.direct_write("own", 2, 1, 0x71);
  d.direct_write_design("page", 3, 1, 0x1E);
  for (const TerminalCaps& caps : {kXterm, no_color}) {
    ScreenRenderer renderer(caps);
    VtScreen vt(25, 80);
    vt.feed(renderer.render(d));
    const VTermScreenCell own = vt.cell(2, 1);
    const VTermScreenCell page = vt.cell(3, 1);
    EXPECT_EQ(colour_index(page.fg, true), 11);
    EXPECT_EQ(colour_index(page.bg, false), 4);
    if (caps.own_colours) {
      EXPECT_EQ(colour_index(own.fg, true), 4);
      EXPECT_EQ(colour_index(own.bg, false), 7);
    } else {
      EXPECT_EQ(colour_index(own.fg, true), -1);
      EXPECT_EQ(colour_index(own.bg, false), -1);
      EXPECT_TRUE(own.attrs.reverse);
    }
  }
}

}  // namespace
