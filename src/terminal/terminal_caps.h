// What a terminal can do, told from its terminfo entry, and the character set it is shown in.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/escape_delay.h"
#include "terminal/key_strings.h"

namespace terminal {

// What the renderer and the terminal modes may send. Cursor moves, erases, row inserts and
// deletes and colours are sent in their ECMA-48 forms, each only where the terminal's entry has
// it in that form; the strings are sent as the entry gives them.
struct TerminalCaps {
  int colours = 256;                 // 0: none; 8: bright shown bold; 16 or more: SGR 90 to 97
  bool own_colours = true;           // false (NO_COLOR): the program's own screens without colour
  bool relative_moves = true;        // CUU, CUD, CUF, CUB with a count
  bool line_feed_moves_down = true;  // LF moves one row down in the same column
  bool reverse_index = true;         // ESC M moves one row up (away from the top margin)
  bool erase_line = true;            // EL
  // DECSTBM and IL/DL: the page rows 1 to 24 scroll as a block and the soft-key row stays.
  bool scroll_region = true;
  // After a write into the last column the cursor waits there until the next character, so a
  // carriage return brings it to the start of the same row (auto margins with the newline
  // glitch, or no auto margins). Otherwise the position is not relied on.
  bool last_column_waits = true;
  // Auto margins: a character written while the cursor waits after the last column goes to the
  // start of the next row, so a full row needs no move to the next.
  bool auto_margins = true;
  bool synchronized_output = true;  // DEC private mode 2026, ignored by terminals without it
  bool clipboard = true;            // OSC 52; terminals that do not know it ignore it
  // The terminal reports the mouse in xterm's protocol: button and drag reports are asked for
  // in the SGR encoding (DEC private modes 1000, 1002, 1006) while the program has the
  // terminal, and switched off whenever it gives it back.
  bool mouse = true;
  // Shift+F1 to Shift+F10 come as F11 to F20 (the entry's F13 is CSI 25 ~, Shift+F3 there).
  bool shifted_keys_from_f11 = false;
  // The key strings of the terminal's entry, which the decoder matches beside its own forms.
  KeyStrings key_strings;
  // How long an Esc, or the beginning of any key's sequence, waits for the rest.
  std::chrono::milliseconds escape_timeout = kDefaultEscapeDelay;
  std::string enter_screen = "\x1b[?1049h";  // the alternate screen; both empty without one
  std::string leave_screen = "\x1b[?1049l";
  // The cursor's shape: a steady block and a steady underline, and the terminal's own shape
  // back. Empty where the terminal has no way to set it.
  std::string cursor_block = "\x1b[2 q";
  std::string cursor_underline = "\x1b[4 q";
  std::string cursor_normal = "\x1b[0 q";
  // True where the locale's character set is UTF-8: every cell goes out as the UTF-8 glyph of
  // its byte. Otherwise lines and corners are drawn in the terminal's line-drawing set and any
  // other character outside ASCII is shown as '?'.
  bool utf8 = true;
  std::string line_set_enable;  // designates the line-drawing set, once at the start
  std::string line_set_on;      // shift into it and back out; both empty without one
  std::string line_set_off;
  // The terminal's characters for the line pieces, in the order of kLinePieces, used inside
  // the line-drawing set; a 0 where the terminal has none (an ASCII stand-in is drawn).
  std::string line_chars = "qxlkmjtuwvn";

  bool has_cursor_shape() const { return !cursor_block.empty(); }
  bool has_alternate_screen() const { return !enter_screen.empty(); }
  bool has_line_set() const { return !line_set_on.empty(); }
};

// The line pieces in the line-drawing set's own letters: horizontal, vertical, the corners
// down-right, down-left, up-right, up-left, the tees right, left, down, up, and the cross.
inline constexpr std::string_view kLinePieces = "qxlkmjtuwvn";

// A terminfo entry as looked up by capability name (the fields carry the names). Parameterised
// capabilities are given as the terminal would get them for fixed parameters, so the choice
// needs no terminfo library; absent ones are empty.
struct TerminfoEntry {
  std::string cup;  // cursor address, for row 3 and column 4 (0-based 2 and 3)
  std::string cuu;  // cursor up, down, right and left, each for a count of 5
  std::string cud;
  std::string cuf;
  std::string cub;
  std::string cud1;  // one row down
  std::string ri;    // scroll reverse
  std::string el;    // clear to the end of the line
  std::string csr;   // scroll region, for rows 1 to 24 (0-based 0 and 23)
  std::string il1;   // insert a line, and (il) for a count of 5
  std::string il;
  std::string dl1;  // delete a line, and (dl) for a count of 5
  std::string dl;
  std::string smcup;  // enter and leave the full-screen (alternate) screen
  std::string rmcup;
  std::string ss_block;  // Ss for 2 (steady block) and 4 (steady underline), and Se
  std::string ss_underline;
  std::string se;
  std::string cnorm;  // normal and very visible cursor
  std::string cvvis;
  std::string enacs;  // the line-drawing set: enable, enter, leave, and its characters
  std::string smacs;
  std::string rmacs;
  std::string acsc;
  std::string kmous;  // the start of a mouse report, and xterm's extended XM (mouse on and off)
  std::string xm;
  std::string name;  // the terminal type the entry was looked up by (TERM)
  // The key capabilities the entry has (kf1, kcuu1, kHOM5 ...), by name, as the terminal sends
  // them (a NUL byte included, which terminfo stores as 0x80).
  std::vector<std::pair<std::string, std::string>> keys;
  int colors = -1;
  bool am = false;  // auto margins, and the newline glitch (xenl)
  bool xenl = false;

  // The string of a key capability, empty when the entry lacks it.
  std::string_view key_string(std::string_view name) const {
    for (const auto& [cap, value] : keys) {
      if (cap == name) return value;
    }
    return {};
  }
};

// What the program's surroundings add to the entry: running inside tmux (TMUX set), which
// passes cursor shapes on whatever TERM says, whether the locale's character set is UTF-8, and
// how long a key's bytes may take to arrive (ESCDELAY).
struct TerminalSetting {
  bool inside_tmux = false;
  bool utf8 = true;
  // NO_COLOR: the program's own screens drawn as on a monochrome terminal; the user's design
  // keeps its colours.
  bool no_colour = false;
  std::chrono::milliseconds escape_timeout = kDefaultEscapeDelay;
};

// The capabilities of a terminal from its entry, or nothing when it has no cursor addressing
// in the form this program sends (a terminal that cannot place the cursor cannot show a page).
std::optional<TerminalCaps> caps_from_terminfo(const TerminfoEntry& entry,
                                               const TerminalSetting& setting);

// A terminfo string without its padding ("$<5>"), which only delays slow hardware.
std::string without_padding(std::string_view s);

}  // namespace terminal
