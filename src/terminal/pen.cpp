// Mapping PC attribute bytes to terminal renditions and the shortest SGR between two of them.
#include "terminal/pen.h"

#include <array>

namespace terminal {
namespace {

// The PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in ANSI numbers.
constexpr auto kAnsiOfPc = std::to_array<int8_t>({0, 4, 2, 6, 1, 5, 3, 7});
static_assert(kAnsiOfPc.size() == 8);

int fg_code(const Pen& p, bool bright_colours) {
  if (p.fg < 0) return 39;
  return (p.bright && bright_colours ? 90 : 30) + p.fg;
}

int bg_code(const Pen& p) {
  return p.bg < 0 ? 49 : 40 + p.bg;
}

// An SGR sequence built in place: at most seven codes of up to three digits.
class Sgr {
 public:
  void add(int code) {
    if (count_++ > 0) text_[length_++] = ';';
    if (code >= 100) text_[length_++] = static_cast<char>('0' + code / 100);
    if (code >= 10) text_[length_++] = static_cast<char>('0' + code / 10 % 10);
    text_[length_++] = static_cast<char>('0' + code % 10);
  }
  bool empty() const { return count_ == 0; }
  // ESC [ codes m; a lone reset is ESC [ m.
  size_t size() const { return empty() ? 0 : 3 + (is_reset() ? 0 : length_); }
  void append_to(std::string& out) const {
    if (empty()) return;
    out += "\x1b[";
    if (!is_reset()) out.append(text_.data(), length_);
    out += 'm';
  }

 private:
  bool is_reset() const { return count_ == 1 && length_ == 1 && text_[0] == '0'; }

  std::array<char, 32> text_{};
  size_t length_ = 0;
  int count_ = 0;
};

}  // namespace

Pen pen_of(uint8_t attr, int colours) {
  Pen p;
  p.blink = (attr & 0x80) != 0;
  const int pair = attr & 0x7f;
  if (pair == 0x07) return p;
  if (pair == 0x70) {
    p.reverse = true;
    return p;
  }
  p.bright = (attr & 8) != 0;
  if (colours < 8) {
    p.reverse = ((attr >> 4) & 7) != 0;
    p.underline = !p.reverse && (attr & 7) == 1;
    return p;
  }
  p.fg = kAnsiOfPc[attr & 7];
  p.bg = kAnsiOfPc[(attr >> 4) & 7];
  return p;
}

namespace {

// The change as codes, and the reset that gets there from anything; the shorter one is sent.
struct SgrChoice {
  Sgr changes;
  Sgr reset;
  const Sgr& shorter() const { return changes.size() <= reset.size() ? changes : reset; }
};

SgrChoice sgr_choice(const Pen& from, const Pen& to, int colours) {
  const bool bright_colours = colours >= 16;
  SgrChoice choice;
  Sgr& changes = choice.changes;
  if (from.reverse != to.reverse) changes.add(to.reverse ? 7 : 27);
  if (from.blink != to.blink) changes.add(to.blink ? 5 : 25);
  if (from.underline != to.underline) changes.add(to.underline ? 4 : 24);
  if (!bright_colours && from.bright != to.bright) changes.add(to.bright ? 1 : 22);
  if (fg_code(from, bright_colours) != fg_code(to, bright_colours)) {
    changes.add(fg_code(to, bright_colours));
  }
  if (from.bg != to.bg) changes.add(bg_code(to));

  Sgr& reset = choice.reset;
  reset.add(0);
  if (to.reverse) reset.add(7);
  if (to.blink) reset.add(5);
  if (to.underline) reset.add(4);
  if (!bright_colours && to.bright) reset.add(1);
  if (to.fg >= 0) reset.add(fg_code(to, bright_colours));
  if (to.bg >= 0) reset.add(bg_code(to));
  return choice;
}

}  // namespace

void append_sgr_change(std::string& out, const Pen& from, const Pen& to, int colours) {
  if (from == to) return;
  sgr_choice(from, to, colours).shorter().append_to(out);
}

size_t sgr_change_size(const Pen& from, const Pen& to, int colours) {
  if (from == to) return 0;
  return sgr_choice(from, to, colours).shorter().size();
}

}  // namespace terminal
