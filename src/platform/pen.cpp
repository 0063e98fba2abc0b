// Mapping PC attribute bytes to terminal renditions and the shortest SGR between two of them.
#include "platform/pen.h"

#include <array>
#include <vector>

namespace platform {
namespace {

// The PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in ANSI numbers.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Red (1) when bright is 91 with bright_colours; without it the code is 31, and sgr_change sends
// the brightness separately as bold.
int fg_code(const Pen& p, bool bright_colours) {
  if (p.fg < 0) return 39;
  return (p.bright && bright_colours ? 90 : 30) + p.fg;
}

int bg_code(const Pen& p) {
  return p.bg < 0 ? 49 : 40 + p.bg;
}

std::string sequence(const std::vector<int>& codes) {
  // An empty list must give no bytes at all, since ESC [ m without a number is a reset.
  if (codes.empty()) return {};
  std::string s = "\x1b[";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i) s += ';';
    s += std::to_string(codes[i]);
  }
  s += 'm';
  return s;
}

}  // namespace

Pen pen_of(uint8_t attr) {
  Pen p;
  p.blink = (attr & 0x80) != 0;
  // Blink is masked off before the two special pairs are tested, so 0x87 is still the default
  // colours, only blinking.
  const int pair = attr & 0x7f;
  if (pair == 0x07) return p;
  if (pair == 0x70) {
    p.reverse = true;
    return p;
  }
  // For 0x1E, the low three bits 6 give ANSI 3, bit 3 sets bright, and the background 1 becomes
  // ANSI 4.
  p.fg = kAnsiOfPc[attr & 7];
  p.bright = (attr & 8) != 0;
  p.bg = kAnsiOfPc[(attr >> 4) & 7];
  return p;
}

std::string sgr_change(const Pen& from, const Pen& to, bool bright_colours) {
  if (from == to) return {};
  std::vector<int> changes;
  if (from.reverse != to.reverse) changes.push_back(to.reverse ? 7 : 27);
  if (from.blink != to.blink) changes.push_back(to.blink ? 5 : 25);
  if (!bright_colours && from.bright != to.bright) changes.push_back(to.bright ? 1 : 22);
  if (fg_code(from, bright_colours) != fg_code(to, bright_colours)) {
    changes.push_back(fg_code(to, bright_colours));
  }
  if (from.bg != to.bg) changes.push_back(bg_code(to));

  // After code 0 everything is at its default, so only what differs from the default in the target
  // is listed.
  std::vector<int> reset = {0};
  if (to.reverse) reset.push_back(7);
  if (to.blink) reset.push_back(5);
  if (!bright_colours && to.bright) reset.push_back(1);
  if (to.fg >= 0) reset.push_back(fg_code(to, bright_colours));
  if (to.bg >= 0) reset.push_back(bg_code(to));

  std::string a = sequence(changes);
  std::string b = sequence(reset);
  // From blinking bright yellow on blue to the default pen, the changes 25;39;49 take 11 bytes and
  // the reset 4, so the reset is sent. A tie goes to the changes.
  return a.size() <= b.size() ? a : b;
}

}  // namespace platform
