// Choosing what the terminal can do from its terminfo entry, and how cells are shown in the
// locale's character set.
#include "terminal/terminal_caps.h"

#include <cstdint>
#include <string_view>

#include "terminal/entry_keys.h"

namespace terminal {
namespace {

// The Linux console's own cursor-type sequence, ESC [ ? n c, as its entry gives it in cnorm
// and cvvis: size 8 is the full block, 2 the underline, 0 the console's default.
bool has_console_cursor_type(std::string_view s) {
  for (size_t at = s.find("\x1b[?"); at != std::string_view::npos; at = s.find("\x1b[?", at + 1)) {
    size_t end = at + 3;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    if (end > at + 3 && end < s.size() && s[end] == 'c') return true;
  }
  return false;
}

// The terminal's character for a line piece from the acsc pairs (line-drawing letter, the
// terminal's character), or 0 when it has none.
char acs_char(std::string_view pairs, char piece) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == piece) return pairs[i + 1];
  }
  return 0;
}

// Terminal types known to report the mouse in xterm's protocol whose entries may not say so
// (an older database, or an entry of the terminal's own without kmous).
constexpr std::string_view kMouseTerminals[] = {
    "xterm", "foot", "alacritty", "wezterm", "contour", "ghostty", "mintty", "tmux",
};

// Whether the terminal reports the mouse as xterm does: its entry has a mouse report start in
// the 7-bit form (ESC [ M, or ESC [ < for SGR) or xterm's XM, tmux passes reports on whatever
// TERM says, or the type is one known to. An entry whose reports start with the 8-bit CSI
// (xterm-8bit) gets none, as its reports would not be read.
bool reports_mouse(const TerminfoEntry& e, bool inside_tmux) {
  const std::string kmous = without_padding(e.kmous);
  if (!kmous.empty() && static_cast<uint8_t>(kmous[0]) == 0x9b) return false;
  if (kmous == "\x1b[M" || kmous == "\x1b[<" || !e.xm.empty() || inside_tmux) return true;
  for (const std::string_view known : kMouseTerminals) {
    if (std::string_view(e.name).starts_with(known)) return true;
  }
  return false;
}

}  // namespace

std::string without_padding(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::optional<TerminalCaps> caps_from_terminfo(const TerminfoEntry& e,
                                               const TerminalSetting& setting) {
  auto is = [](const std::string& cap, std::string_view form) {
    return without_padding(cap) == form;
  };
  if (!is(e.cup, "\x1b[3;4H")) return std::nullopt;

  TerminalCaps caps;
  caps.colours = e.colors < 0 ? 0 : e.colors;
  caps.own_colours = !setting.no_colour;
  caps.relative_moves =
      is(e.cuu, "\x1b[5A") && is(e.cud, "\x1b[5B") && is(e.cuf, "\x1b[5C") && is(e.cub, "\x1b[5D");
  caps.line_feed_moves_down = is(e.cud1, "\n");
  caps.reverse_index = is(e.ri, "\x1bM");
  caps.erase_line = is(e.el, "\x1b[K");
  caps.scroll_region = is(e.csr, "\x1b[1;24r") && is(e.il1, "\x1b[L") && is(e.il, "\x1b[5L") &&
                       is(e.dl1, "\x1b[M") && is(e.dl, "\x1b[5M");
  caps.last_column_waits = !e.am || e.xenl;
  caps.auto_margins = e.am;

  caps.enter_screen = without_padding(e.smcup);
  caps.leave_screen = without_padding(e.rmcup);
  if (caps.enter_screen.empty() || caps.leave_screen.empty()) {
    caps.enter_screen.clear();
    caps.leave_screen.clear();
  }

  // The Linux console is known by its own cursor-type sequence; it would print the text of a
  // clipboard sequence.
  const bool console = has_console_cursor_type(e.cnorm) || has_console_cursor_type(e.cvvis);
  caps.clipboard = !console;
  caps.mouse = reports_mouse(e, setting.inside_tmux);
  if (setting.inside_tmux || is(e.ss_block, "\x1b[2 q")) {
    // tmux passes the shape on to the terminal it runs in, whatever TERM names; for the
    // sequence itself, shape 0 is the terminal's own, which Se does not always give back.
    caps.cursor_block = "\x1b[2 q";
    caps.cursor_underline = "\x1b[4 q";
    caps.cursor_normal = "\x1b[0 q";
  } else if (!e.ss_block.empty() && !e.ss_underline.empty()) {
    caps.cursor_block = without_padding(e.ss_block);
    caps.cursor_underline = without_padding(e.ss_underline);
    caps.cursor_normal = without_padding(e.se);
  } else if (console) {
    caps.cursor_block = "\x1b[?8c";
    caps.cursor_underline = "\x1b[?2c";
    caps.cursor_normal = "\x1b[?0c";
  } else {
    caps.cursor_block.clear();
    caps.cursor_underline.clear();
    caps.cursor_normal.clear();
  }

  caps.shifted_keys_from_f11 = without_padding(e.key_string("kf13")) == "\x1b[25~";
  caps.key_strings = key_strings_from_terminfo(e, caps.shifted_keys_from_f11);
  caps.escape_timeout = setting.escape_timeout;

  caps.utf8 = setting.utf8;
  if (!caps.utf8 && !e.smacs.empty() && !e.rmacs.empty()) {
    caps.line_set_enable = without_padding(e.enacs);
    caps.line_set_on = without_padding(e.smacs);
    caps.line_set_off = without_padding(e.rmacs);
    // The acsc pairs name the terminal's character for each piece; without pairs the
    // line-drawing set's own letters are taken, as its definition has them.
    std::string chars;
    for (char piece : kLinePieces) {
      const char c = e.acsc.empty() ? piece : acs_char(e.acsc, piece);
      chars += c;
    }
    caps.line_chars = chars;
  }
  return caps;
}

}  // namespace terminal
