// SGR sequences from one PC attribute to another, in the art tools' form or a terminal's.
#include "files/attribute_sgr.h"

#include <array>

namespace files {
namespace {

// Builds the escape sequence that leads from one attribute byte to another. sgr_change answers
// equal attributes with nothing; otherwise art_change lists just the differences, while
// terminal_change starts from a reset and ignores the old attribute. No state is kept, so the
// caller must pass the attribute really in force.
constexpr uint8_t kPlain = 0x07;

bool bright(uint8_t attr) {
  return (attr & 0x08) != 0;
}
bool blinking(uint8_t attr) {
  return (attr & 0x80) != 0;
}
int foreground(uint8_t attr) {
  return attr & 0x07;
}
int background(uint8_t attr) {
  return (attr >> 4) & 0x07;
}

void add(std::string& codes, int code) {
  if (!codes.empty()) codes += ';';
  codes += std::to_string(code);
}

std::string art_change(uint8_t from, uint8_t to) {
  std::string codes;
  const bool reset = (bright(from) && !bright(to)) || (blinking(from) && !blinking(to));
  if (reset) {
    add(codes, 0);
    // The reset also drops the colours, so the rest is compared with plain: 0x1F to 0x17 gives
    // 0;44, although the background stays the same.
    from = kPlain;
  }
  if (bright(to) && !bright(from)) add(codes, 1);
  if (blinking(to) && !blinking(from)) add(codes, 5);
  if (foreground(to) != foreground(from)) add(codes, 30 + ansi_colour_of(foreground(to)));
  if (background(to) != background(from)) add(codes, 40 + ansi_colour_of(background(to)));
  return codes;
}

std::string terminal_change(uint8_t to) {
  std::string codes = "0";
  if (to == kPlain) return codes;
  if (blinking(to)) add(codes, 5);
  // 0x1E becomes 0;93;44.
  add(codes, (bright(to) ? 90 : 30) + ansi_colour_of(foreground(to)));
  add(codes, 40 + ansi_colour_of(background(to)));
  return codes;
}

}  // namespace

int ansi_colour_of(int pc_colour) {
  // The two orders swap red and blue bits, so the table is its own inverse.
  static constexpr std::array<int, 8> kAnsiOfPc{0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfPc[static_cast<size_t>(pc_colour & 7)];
}

std::string sgr_change(uint8_t from, uint8_t to, SgrDialect dialect) {
  if (from == to) return {};
  const std::string codes =
      dialect == SgrDialect::kAnsiArt ? art_change(from, to) : terminal_change(to);
  return "\x1b[" + codes + "m";
}

}  // namespace files
