// The graphics mode help page.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// A single-line box on the blank panel of rows 2 to 21.
constexpr auto kLines = std::to_array<PageLine>({
    {2, 2, "┌[Graphics mode help]──────────────────────────────────────────────────────┐"},
    {3, 2, "│ Please Note:                                                             │"},
    {4, 2, "│   Graphics mode works differently from the rest of Vistrel: the          │"},
    {5, 2, "│   function keys stand for graphics characters instead of commands.       │"},
    {6, 2, "│                                                                          │"},
    {7, 2, "│   <ESCAPE> returns to the main editor screen, and <ALT>+'H' shows        │"},
    {8, 2, "│   this help.                                                             │"},
    {9, 2, "├──────────────────────────────────────────────────────────────────────────┤"},
    {10, 2, "│ All the standard features of Vistrel are available in graphics mode,     │"},
    {11, 2, "│ except the special box and the blank left, right, up and down keys       │"},
    {12, 2, "│ (CTRL+A, CTRL+S, CTRL+W and CTRL+Z).                                     │"},
    {13, 2, "├──────────────────────────────────────────────────────────────────────────┤"},
    {14, 2, "│ The function keys produce the characters shown on their labels.          │"},
    {15, 2, "│ Graphics sets are changed with <ALT>+1 - 8 (not the function keys        │"},
    {16, 2, "│ 1 to 8), and the labels change with them to show the characters of       │"},
    {17, 2, "│ the new set.                                                             │"},
    {18, 2, "├──────────────────────────────────────────────────────────────────────────┤"},
    {19, 2, "│ All standard keys work normally, so text and graphics characters         │"},
    {20, 2, "│ can be mixed freely on the screen.                                       │"},
    {21, 2, "└──────────────────────────────────────────────────────────────────────────┘"},
});

}  // namespace

// The box is 76 cells wide from column 2 to column 77, and its top and bottom lines in rows 2 and
// 21 lie one row outside the window's 3 and 20, on the edge of the panel. graphics_mode_help can
// draw this page more than once: its show_page is also handed to wait_to_return, to cover page
// rows that keys still active have written. Each drawing starts with a clear, because the page
// leaves row 1 and the rows below 21 untouched and anything written there would otherwise stay
// beside the help. A changed line has to keep the width of 76, or the right border no longer lines
// up.
const Page kGraphicsHelpPage{PageWindow{3, 2, 20, 77, 0, ""}, kLines};

}  // namespace help
