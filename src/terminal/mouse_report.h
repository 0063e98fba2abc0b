// Mouse reports in the encodings terminals send them in, read as the program's MouseEvent; pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/mouse_event.h"

namespace terminal {

// The modes that ask for mouse reports (DEC private modes): buttons (1000), drags (1002), in
// the SGR encoding (1006). Switched on in this order and off in the reverse.
inline constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
inline constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// The report of a button code in xterm's numbering (X10's offset of 32 taken off): the low two
// bits the button (3: released, in the encodings that do not name it), +4 Shift, +8 Alt (Meta),
// +16 Ctrl, +32 the pointer moved, +64 the wheel (64 up, 65 down). released is the SGR
// encoding's release ('m'). Nothing for what the program has no use for: a move with no button
// held, the sideways wheel, buttons past the wheel's, a cell outside 1 to 65535.
std::optional<console::MouseEvent> mouse_event_of(int code, int col, int row, bool released);

// ESC [ M and three bytes: the button code, the column and the row, each plus 32 and one byte
// whatever its value (128 to 255 included, which are no UTF-8). A 0 is xterm's mark for a cell
// past 223 and reads as 224.
std::optional<console::MouseEvent> x10_report(uint8_t code, uint8_t col, uint8_t row);

// The SGR report at the start of s (ESC [ < code ; col ; row, then M pressed or moved, or m
// released) read in one pass: its length, with its event (nothing for one the program has no
// use for) in event. 0 when s does not hold a whole report of that form with numbers of up to
// six digits: the caller then reads s the general way, which swallows what is no report.
size_t read_sgr_report(std::string_view s, std::optional<console::MouseEvent>& event);

// The parameters of urxvt's ESC [ code+32 ; col ; row M; nothing when they are not three
// numbers.
std::optional<console::MouseEvent> urxvt_report(std::string_view params);

}  // namespace terminal
