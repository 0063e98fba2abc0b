// Reading the X10, SGR and urxvt mouse reports into MouseEvents.
#include "terminal/mouse_report.h"

#include <array>
#include <cstddef>
#include <limits>

#include "console/pc_key.h"

namespace terminal {
namespace {

using console::MouseAction;
using console::MouseEvent;

constexpr int kShiftBit = 4;
constexpr int kAltBit = 8;
constexpr int kCtrlBit = 16;
constexpr int kMotionBit = 32;
constexpr int kWheelBit = 64;
constexpr int kMoreButtonsBit = 128;  // buttons 8 to 11, which the program has no use for
constexpr int kNoButton = 3;
constexpr int kX10Offset = 32;

// X10's past-the-end mark: xterm sends 0 for a cell past the last it can encode (223).
constexpr int kPastX10Limit = 224;

bool is_cell(int n) {
  return n >= 1 && n <= std::numeric_limits<uint16_t>::max();
}

// Exactly three decimal numbers separated by ';', each of at most six digits.
bool three_numbers(std::string_view text, std::array<int, 3>& out) {
  size_t count = 0;
  int value = 0;
  int digits = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > 6) return false;
      value = value * 10 + (c - '0');
    } else if (c == ';' && digits > 0 && count < 2) {
      out[count++] = value;
      value = 0;
      digits = 0;
    } else {
      return false;
    }
  }
  if (digits == 0 || count != 2) return false;
  out[2] = value;
  return true;
}

// The byte of an X10 coordinate as a cell from 1, or 0 for none.
int x10_cell(uint8_t byte) {
  if (byte == 0) return kPastX10Limit;
  return byte > kX10Offset ? byte - kX10Offset : 0;
}

}  // namespace

std::optional<MouseEvent> mouse_event_of(int code, int col, int row, bool released) {
  if (code == kMotionBit && !released && is_cell(col) && is_cell(row)) {
    // The left button dragged with no key held: what a drag sends, many times a second.
    return MouseEvent{MouseAction::kDrag, console::kLeftButton, static_cast<uint16_t>(row),
                      static_cast<uint16_t>(col), 0};
  }
  if (code < 0 || (code & kMoreButtonsBit) || !is_cell(col) || !is_cell(row)) return std::nullopt;
  MouseEvent e;
  e.row = static_cast<uint16_t>(row);
  e.col = static_cast<uint16_t>(col);
  if (code & kShiftBit) e.mods |= console::kShiftBoth;
  if (code & kAltBit) e.mods |= console::kAlt;
  if (code & kCtrlBit) e.mods |= console::kCtrl;
  const int low = code & 3;
  if (code & kWheelBit) {
    // A wheel turn has no release and no move; the sideways wheel (66, 67) is dropped.
    if (released || (code & kMotionBit) || low > 1) return std::nullopt;
    e.action = low == 0 ? MouseAction::kWheelUp : MouseAction::kWheelDown;
    e.button = console::kLeftButton;
    return e;
  }
  if (code & kMotionBit) {
    // A move with no button held (any-motion mode, which the program never asks for).
    if (low == kNoButton || released) return std::nullopt;
    e.action = MouseAction::kDrag;
    e.button = static_cast<uint8_t>(low);
    return e;
  }
  if (released || low == kNoButton) {
    e.action = MouseAction::kRelease;
    e.button = low == kNoButton ? console::kUnknownButton : static_cast<uint8_t>(low);
    return e;
  }
  e.action = MouseAction::kPress;
  e.button = static_cast<uint8_t>(low);
  return e;
}

std::optional<MouseEvent> x10_report(uint8_t code, uint8_t col, uint8_t row) {
  if (code < kX10Offset) return std::nullopt;
  return mouse_event_of(code - kX10Offset, x10_cell(col), x10_cell(row), false);
}

namespace {

// The number of one to six digits at p, and the byte after it: that byte's place, or nullptr
// when there is no such number or nothing follows it.
const char* sgr_number(const char* p, const char* end, int& value) {
  constexpr ptrdiff_t kMaxDigits = 6;
  const char* const first = p;
  int v = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    if (p - first == kMaxDigits) return nullptr;  // a seventh digit: no cell is that far
    v = v * 10 + static_cast<int>(digit);
  }
  if (p == first || p == end) return nullptr;
  value = v;
  return p;
}

}  // namespace

size_t read_sgr_report(std::string_view s, std::optional<MouseEvent>& event) {
  constexpr size_t kIntroducer = 3;  // ESC [ <
  if (s.size() <= kIntroducer) return 0;
  const char* const end = s.data() + s.size();
  int code = 0;
  int col = 0;
  int row = 0;
  const char* p = sgr_number(s.data() + kIntroducer, end, code);
  if (p == nullptr || *p != ';') return 0;
  p = sgr_number(p + 1, end, col);
  if (p == nullptr || *p != ';') return 0;
  p = sgr_number(p + 1, end, row);
  if (p == nullptr || (*p != 'M' && *p != 'm')) return 0;
  event = mouse_event_of(code, col, row, *p == 'm');
  return static_cast<size_t>(p + 1 - s.data());
}

std::optional<MouseEvent> urxvt_report(std::string_view params) {
  std::array<int, 3> n{};
  if (!three_numbers(params, n) || n[0] < kX10Offset) return std::nullopt;
  return mouse_event_of(n[0] - kX10Offset, n[1], n[2], false);
}

}  // namespace terminal
