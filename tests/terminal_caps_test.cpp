// What the renderer may send, chosen from terminfo entries, and the locale's character set.
#include "terminal/terminal_caps.h"

#include <gtest/gtest.h>

#include "terminal/locale_charset.h"
#include "terminal/terminfo.h"

namespace {

using terminal::TerminalCaps;
using terminal::TerminalSetting;
using terminal::TerminfoEntry;

// An entry as the database has it for an ECMA-48 terminal, with the parameterised capabilities
// expanded for the parameters TerminfoEntry names.
TerminfoEntry ansi_entry() {
  // The samples stand for row 3, column 4 in cup, a count of 5 in the moves, and rows 1 to 24 in
  // csr. Each is in ECMA-48 form, so a test can spoil one field and know that the change in result
  // comes from it.
  TerminfoEntry e;
  e.cup = "\x1b[3;4H";
  e.cuu = "\x1b[5A";
  e.cud = "\x1b[5B";
  e.cuf = "\x1b[5C";
  e.cub = "\x1b[5D";
  e.cud1 = "\n";
  e.ri = "\x1bM";
  e.el = "\x1b[K";
  e.csr = "\x1b[1;24r";
  e.il1 = "\x1b[L";
  e.il = "\x1b[5L";
  e.dl1 = "\x1b[M";
  e.dl = "\x1b[5M";
  e.colors = 8;
  // Both flags together mean the cursor waits at the last column; the sparse entry below clears
  // xenl alone to show that am is not enough.
  e.am = e.xenl = true;
  return e;
}

TerminfoEntry xterm_256color() {
  TerminfoEntry e = ansi_entry();
  e.smcup = "\x1b[?1049h\x1b[22;0;0t";
  e.rmcup = "\x1b[?1049l\x1b[23;0;0t";
  e.ss_block = "\x1b[2 q";
  e.ss_underline = "\x1b[4 q";
  // The same bytes as ss_block, so a normal cursor copied from here would be forced to a block.
  e.se = "\x1b[2 q";
  e.smacs = "\x1b(0";
  e.rmacs = "\x1b(B";
  // acsc is a list of pairs: the VT100 line-drawing letter, then the character to send for it.
  // Here each letter maps to itself.
  e.acsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  e.colors = 256;
  return e;
}

TerminfoEntry screen() {
  TerminfoEntry e = ansi_entry();
  e.smcup = "\x1b[?1049h";
  e.rmcup = "\x1b[?1049l";
  // Puts the line-drawing set in G1, so smacs and rmacs below are the single shift bytes SO and SI
  // instead of escape sequences.
  e.enacs = "\x1b(B\x1b)0";
  e.smacs = "\x0e";
  e.rmacs = "\x0f";
  e.acsc = "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  return e;
}

TerminfoEntry linux_console() {
  TerminfoEntry e = screen();
  e.smcup.clear();
  e.rmcup.clear();
  e.enacs = "\x1b)0";
  // cnorm and cvvis carry the console's own cursor parameters, 0 and 8. The underline expected of
  // this entry, parameter 2, stands in neither and has to be worked out.
  e.cnorm = "\x1b[?25h\x1b[?0c";
  e.cvvis = "\x1b[?25h\x1b[?8c";
  return e;
}

TEST(TerminalCaps, ChosenFromTheEntryAndTheSetting) {
  // The fields go by position: inside tmux, then UTF-8; a third, used further down, is NO_COLOR.
  const TerminalSetting plain{false, true};
  const TerminalSetting in_tmux{true, true};

  const TerminalCaps xterm = *terminal::caps_from_terminfo(xterm_256color(), plain);
  EXPECT_EQ(xterm.colours, 256);
  EXPECT_TRUE(xterm.relative_moves && xterm.reverse_index && xterm.erase_line);
  EXPECT_TRUE(xterm.scroll_region);
  EXPECT_TRUE(xterm.last_column_waits);
  EXPECT_EQ(xterm.enter_screen, "\x1b[?1049h\x1b[22;0;0t");
  EXPECT_EQ(xterm.cursor_block, "\x1b[2 q");
  EXPECT_EQ(xterm.cursor_underline, "\x1b[4 q");
  EXPECT_EQ(xterm.cursor_normal, "\x1b[0 q") << "the terminal's own shape, not Se's block";
  EXPECT_TRUE(xterm.utf8);
  EXPECT_FALSE(xterm.has_line_set()) << "UTF-8 glyphs need no line-drawing set";

  const TerminalCaps plain_screen = *terminal::caps_from_terminfo(screen(), plain);
  EXPECT_EQ(plain_screen.colours, 8);
  EXPECT_FALSE(plain_screen.has_cursor_shape());
  EXPECT_TRUE(plain_screen.has_alternate_screen());
  // The same entry as plain_screen with only the tmux flag changed, so the cursor shapes can come
  // from nothing else.
  const TerminalCaps tmux = *terminal::caps_from_terminfo(screen(), in_tmux);
  EXPECT_EQ(tmux.cursor_block, "\x1b[2 q") << "tmux passes the shape on whatever TERM says";
  EXPECT_EQ(tmux.cursor_underline, "\x1b[4 q");

  const TerminalCaps console = *terminal::caps_from_terminfo(linux_console(), plain);
  EXPECT_EQ(console.cursor_block, "\x1b[?8c");
  EXPECT_EQ(console.cursor_underline, "\x1b[?2c");
  EXPECT_EQ(console.cursor_normal, "\x1b[?0c");
  EXPECT_FALSE(console.has_alternate_screen());

  // What is missing or in another form is not used.
  TerminfoEntry sparse = ansi_entry();
  // One missing direction is enough to give up relative moves, though cuu, cud and cub are still
  // there. In the same way the bad dl below costs the scroll region while csr stays intact.
  sparse.cuf.clear();
  sparse.dl = "\x1b[%p1%dM";  // an expansion that went wrong is no ECMA-48 form
  sparse.ri.clear();
  sparse.am = true;
  sparse.xenl = false;
  // Terminfo gives -1 for a number the entry lacks; it has to come out as 0 colours.
  sparse.colors = -1;
  const TerminalCaps few = *terminal::caps_from_terminfo(sparse, plain);
  EXPECT_FALSE(few.relative_moves);
  EXPECT_FALSE(few.scroll_region);
  EXPECT_FALSE(few.reverse_index);
  EXPECT_FALSE(few.last_column_waits) << "auto margins without the newline glitch wrap at once";
  EXPECT_EQ(few.colours, 0);
}

TEST(TerminalCaps, NoTerminalWithoutCursorAddressingInTheFormSent) {
  const TerminalSetting setting{};
  TerminfoEntry dumb;  // cud1 and ind only
  dumb.cud1 = "\n";
  EXPECT_FALSE(terminal::caps_from_terminfo(dumb, setting));
  TerminfoEntry vt52 = ansi_entry();
  // The VT52 form adds 32 to row and column counted from 0: '"' is 34, row 2, and '#' is 35,
  // column 3. That is the same cell as ansi_entry's cup, so only the form is refused.
  vt52.cup = "\x1bY\"#";
  EXPECT_FALSE(terminal::caps_from_terminfo(vt52, setting));
  TerminfoEntry vt100 = ansi_entry();
  vt100.cup = "\x1b[3;4H$<5>";  // padding only delays slow hardware
  vt100.ri = "\x1bM$<5>";
  const std::optional<TerminalCaps> caps = terminal::caps_from_terminfo(vt100, setting);
  ASSERT_TRUE(caps);
  EXPECT_TRUE(caps->reverse_index);
  // The mandatory mark "/" and the per-line mark "*" belong to the padding and go with it.
  EXPECT_EQ(terminal::without_padding("a$<5/>b$<2*>c"), "abc");
}

TEST(TerminalCaps, WithoutUtf8TheLineDrawingSetComesFromTheEntry) {
  const TerminalSetting ascii{false, false};
  const TerminalCaps shifted = *terminal::caps_from_terminfo(screen(), ascii);
  EXPECT_FALSE(shifted.utf8);
  EXPECT_EQ(shifted.line_set_enable, "\x1b(B\x1b)0");
  EXPECT_EQ(shifted.line_set_on, "\x0e");
  EXPECT_EQ(shifted.line_set_off, "\x0f");
  // The order is fixed: horizontal, vertical, the corners top left, top right, bottom left and
  // bottom right, the tees ├ ┤ ┬ ┴, then the cross.
  EXPECT_EQ(shifted.line_chars, "qxlkmjtuwvn");

  TerminfoEntry odd = screen();
  odd.acsc = "qQxX";  // only two pieces, drawn with other characters
  const TerminalCaps partial = *terminal::caps_from_terminfo(odd, ascii);
  // The pairs qQ and xX fill the first two places and the other nine stay NUL. The length 11 must
  // be given, or the string would end at the first NUL.
  EXPECT_EQ(partial.line_chars, std::string("QX\0\0\0\0\0\0\0\0\0", 11));

  TerminfoEntry none = screen();
  // acsc is still there, but without a way to switch the set on it is of no use.
  none.smacs.clear();
  EXPECT_FALSE(terminal::caps_from_terminfo(none, ascii)->has_line_set());
}

// The entries every Debian system has, read through libtinfo.
TEST(TerminalCaps, ReadFromTheSystemsTerminfoDatabase) {
  const std::optional<TerminfoEntry> xterm = terminal::read_terminfo("xterm-256color");
  ASSERT_TRUE(xterm);
  const std::optional<TerminalCaps> caps = terminal::caps_from_terminfo(*xterm, {false, true});
  ASSERT_TRUE(caps);
  EXPECT_EQ(caps->colours, 256);
  const TerminalCaps no_color = *terminal::caps_from_terminfo(*xterm, {false, true, true});
  EXPECT_FALSE(no_color.own_colours) << "NO_COLOR: the program's own screens without colour";
  EXPECT_EQ(no_color.colours, 256) << "the design keeps its colours";
  EXPECT_TRUE(caps->own_colours);
  EXPECT_TRUE(caps->scroll_region && caps->relative_moves);
  EXPECT_TRUE(caps->has_alternate_screen());

  const std::optional<TerminfoEntry> dumb = terminal::read_terminfo("dumb");
  // The entry is found and only then refused for its missing cup; an unknown type, below, fails
  // already at the reading.
  ASSERT_TRUE(dumb);
  EXPECT_FALSE(terminal::caps_from_terminfo(*dumb, {}));
  EXPECT_FALSE(terminal::read_terminfo("no-such-terminal-type"));
}

TEST(LocaleCharset, NamesOfUtf8) {
  for (const char* name : {"UTF-8", "utf8", "Utf-8", "UTF8"}) {
    EXPECT_TRUE(terminal::charset_is_utf8(name)) << name;
  }
  // UTF-16 shows that sharing the "UTF" prefix is not enough.
  for (const char* name : {"ANSI_X3.4-1968", "ISO-8859-1", "", "UTF-16"}) {
    EXPECT_FALSE(terminal::charset_is_utf8(name)) << name;
  }
  // The character set is what stands between the dot and an optional @modifier; a name without a
  // dot, as in the next list, names none and is not taken as UTF-8.
  for (const char* name : {"C.UTF-8", "en_US.UTF-8", "de_DE.utf8@euro", "sr_RS.UTF-8@latin"}) {
    EXPECT_TRUE(terminal::locale_name_is_utf8(name)) << name;
  }
  for (const char* name : {"C", "POSIX", "en_US", "de_DE@euro", "en_GB.ISO-8859-15"}) {
    EXPECT_FALSE(terminal::locale_name_is_utf8(name)) << name;
  }
}

}  // namespace

namespace {

// The mouse is asked for where the entry has a report start in xterm's 7-bit forms or xterm's
// XM, inside tmux, or for a type known to report it; nowhere else.
TEST(TerminalCaps, TheMouseWhereTheTerminalReportsIt) {
  struct Case {
    const char* name;
    std::string kmous;
    std::string xm;
    bool inside_tmux;
    bool mouse;
  };
  // foot and xterm-kitty have both strings empty and pass by name, vt220 passes by the tmux flag
  // alone. xterm-8bit fails because its report starts with the one-byte CSI, and mystery because
  // its kmous is in no known form.
  const Case cases[] = {
      {"vt100", "", "", false, false},
      {"xterm-256color", "\x1b[<", "\x1b[?1006;1000%?%p1%{1}%=%th%el%;", false, true},
      {"screen", "\x1b[M", "", false, true},
      {"rxvt", "\x1b[M", "", false, true},
      {"xterm-sco", "\x1b[>M", "\x1b[?1006;1000%?%p1%{1}%=%th%el%;", false, true},
      {"xterm-8bit", "\x9bM", "", false, false},
      {"foot", "", "", false, true},
      {"xterm-kitty", "", "", false, true},
      {"vt220", "", "", true, true},
      {"mystery", "\x1b[^_", "", false, false},
  };
  for (const Case& c : cases) {
    TerminfoEntry e = ansi_entry();
    e.name = c.name;
    e.kmous = c.kmous;
    e.xm = c.xm;
    const TerminalSetting setting{c.inside_tmux, true};
    EXPECT_EQ(terminal::caps_from_terminfo(e, setting)->mouse, c.mouse) << c.name;
  }
  // From the database: kmous and XM are read.
  const std::optional<TerminfoEntry> xterm = terminal::read_terminfo("xterm-256color");
  ASSERT_TRUE(xterm);
  EXPECT_EQ(xterm->kmous, "\x1b[<");
  EXPECT_FALSE(xterm->xm.empty());
  const std::optional<TerminfoEntry> vt100 = terminal::read_terminfo("vt100");
  ASSERT_TRUE(vt100);
  EXPECT_FALSE(terminal::caps_from_terminfo(*vt100, TerminalSetting{})->mouse);
}

}  // namespace
