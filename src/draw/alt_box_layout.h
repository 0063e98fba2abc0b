// The AltBox screen and its user-defined entry screen as lines of code page 437 text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "draw/box_style.h"

namespace draw {

// The eight predefined special box styles, chosen with the keys 1 to 8. Style 1 has the double
// corners with 205 as its vertical side and 186 as its horizontal side, as its sample shows.
inline constexpr auto kPredefinedBoxStyles = std::to_array<BoxStyle>({
    make_box_style(201, 187, 200, 188, 205, 186),
    make_box_style(213, 184, 212, 190, 179, 205),
    make_box_style(214, 183, 211, 189, 186, 196),
    make_box_style(219, 219, 219, 219, 219, 219),
    make_box_style(176, 176, 176, 176, 176, 176),
    make_box_style(178, 178, 178, 178, 178, 178),
    make_box_style(206, 206, 206, 206, 186, 205),
    make_box_style(197, 197, 197, 197, 179, 196),
});
static_assert(kPredefinedBoxStyles.size() == 8);

// The 21 lines of the AltBox screen: title, the eight samples with their digits, and the
// "User Defined" (9) and "Return to Main" (X) buttons. Trailing blanks are left off.
std::vector<std::string> choice_screen_lines();

// The 23 lines of the user-defined entry screen: the chart of the characters the keys give (the
// key's code + 128), the framed title and the two lines of instructions.
std::vector<std::string> user_entry_screen_lines();

}  // namespace draw
