// The line draw help page.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// The lines fill the interior of the titled single frame.
constexpr auto kLines = std::to_array<PageLine>({
    {2, 3, "┌───────────────────────────────────┬──────────────────────────────────────┐"},
    {3, 3, "│ F1 = This help screen.            │ All edit keys work as they do in the │"},
    {4, 3, "│ F2 = Single/Double line toggle.   │ main edit screen: the automatic box, │"},
    {5, 3, "│ F3 = Pen up/down toggle.          │ line insert and delete, the blank    │"},
    {6, 3, "│ F4 = Redraw screen.               │ keys, the ruler line and the         │"},
    {7, 3, "│ F5 = Intersections.               │ intersections.                       │"},
    {8, 3, "│ F10 = Return to main edit screen. │                                      │"},
    {9, 3, "└───────────────────────────────────┴──────────────────────────────────────┘"},
    {10, 3, "  ╔════════════════════════════════════════════════════════════════════╗    "},
    {11, 3, "  ║All toggle key labels change to indicate what pressing them WILL do,║    "},
    {12, 3, "  ║                    NOT their current function!                     ║    "},
    {13, 3, "  ╚════════════════════════════════════════════════════════════════════╝    "},
    {14, 3, "┌──────────────────────────────────────────────────────────────────────────┐"},
    {15, 3, "│ In line draw mode the keyboard accepts only the editing keys: no         │"},
    {16, 3, "│ character can be typed into the screen.                                  │"},
    {17, 3, "└──────────────────────────────────────────────────────────────────────────┘"},
    {18, 3, "                                                                            "},
    {19, 3, " With the pen down (F3), the cursor keys draw a line of the selected type   "},
    {20, 3, " (F2) as the cursor moves. With the pen up, the cursor keys move the        "},
    {21, 3, " cursor without drawing.                                                    "},
});

}  // namespace

// The window spans rows 2 to 21 and columns 3 to 78, exactly the space the lines take: 20 rows of
// 76 characters from column 3 end at column 78, so the frame has to lie one cell outside. A new
// row or a wider line needs larger window numbers too, while the array counts its entries itself.
// Count characters, not bytes: in UTF-8 a box-drawing character takes three bytes. The definition
// gets external linkage from the extern declaration in help_texts.h; without that include a
// namespace-level const would stay private to this file. The keys listed are those the mode leaves
// enabled, hence the gap from F5 to F10.
const Page kLineDrawHelpPage{PageWindow{2, 3, 21, 78, 1, "Line Draw Help"}, kLines};

}  // namespace help
