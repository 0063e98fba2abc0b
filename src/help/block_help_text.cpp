// The block mode help page.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// The lines stand in the interior of the titled single frame, a column from either side.
constexpr auto kLines = std::to_array<PageLine>({
    {4, 7, " Alt+B marks one corner of a block, with the bell. Move to the      "},
    {5, 7, " opposite corner and press Alt+B again: the block shows in reverse  "},
    {6, 7, " video and the keys below act on it.                                "},
    {7, 7, "┌──────────────────────────────────┬───────────────────────────────┐"},
    {8, 7, "│ F1 = This help screen.           │ Copy and Move carry the block │"},
    {9, 7, "│ F2 = Copy the block.             │ with the cursor keys: <ENTER> │"},
    {10, 7, "│ F3 = Move the block.             │ puts it down, <ESC> or F10    │"},
    {11, 7, "│ F4 = Erase the block.            │ puts nothing down.            │"},
    {12, 7, "│ F5 = Fill the block with a key.  │                               │"},
    {13, 7, "│ F6 = Clip: the block to the      │ Fill asks for one key and     │"},
    {14, 7, "│      clipboard and to clip.txt.  │ fills the block with it;      │"},
    {15, 7, "│ F10 = Return to the main edit    │ <ESC> takes the question      │"},
    {16, 7, "│       screen, as <ESC> does.     │ back.                         │"},
    {17, 7, "└──────────────────────────────────┴───────────────────────────────┘"},
    {18, 7, " A block is never written outside the page: what would fall past    "},
    {19, 7, " row 24 or column 80 is cut. ALT+Z undoes a block command, ALT+Y    "},
    {20, 7, " redoes it.                                                         "},
});

}  // namespace

// The lines are 68 cells wide and start at column 7, so they end at column 74, one inside the
// window's 6 and 75; a longer line would run into the right side. block_help draws this page with
// every slot off and afterwards enables slots 1 to 6 and 10 to 14, so a key added to the text also
// needs its slot in those ranges. A const at namespace scope is local to its source file by
// default, so the page needs its extern declaration from help_texts.h to be seen in
// help_pages.cpp.
const Page kBlockHelpPage{PageWindow{4, 6, 20, 75, 1, "Block Help"}, kLines};

}  // namespace help
