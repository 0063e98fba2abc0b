// The main help, two pages: the keys of the editor, boxes, centering and the rest.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// Drawn over the editor screen on a blank panel; the box's three columns are the function keys,
// the cursor keys and the intersections. A short line under it names the program.
constexpr auto kPage1Lines = std::to_array<PageLine>({
    {1, 4, "╔[Main Help #1]════════╤════════════════════════╤═════════════════════════╗"},
    {2, 4, "║ << Function Keys >>  │ << Cursor Movement >>  │   << Intersections >>   ║"},
    {3, 4, "╟──────────────────────┼────────────────────────┼─────────────────────────╢"},
    {4, 4, "║ F1 = Help            │ Arrow keys, INSERT,    │ F5 starts intersection  ║"},
    {5, 4, "║ F2 = File Menu       │ DELETE, TAB and        │ mode. The next key      ║"},
    {6, 4, "║ F3 = Alternate Box   │ BACKSPACE work as      │ typed gives the kind    ║"},
    {7, 4, "║ F4 = Programmer Menu │ marked on the keys.    │ of junction placed at   ║"},
    {8, 4, "║ F5 = Intersections   │ CTRL+A Erases left     │ the cursor.             ║"},
    {9, 4, "║ F6 = Line Draw       │ CTRL+S Erases right    │                         ║"},
    {10, 4, "║ F7 = Redraw Screen   │ CTRL+W Erases up       │ Valid keys are:         ║"},
    {11, 4, "║ F8 = Graphics/Text   │ CTRL+Z Erases down     │  a,A,s,S,w,W,z,Z,x,X    ║"},
    {12, 4, "║ F9 = Clear Screen    │                        │                         ║"},
    {13, 4, "║ F10 = Exit Program   │                        │ Lower case = single,    ║"},
    {14, 4, "╟──────────────────────┴────────────────────────┤ upper case = double;    ║"},
    {15, 4, "║ The ruler line (ALT+R) is non-destructive: it │ X is a four-way cross.  ║"},
    {16, 4, "║ goes away on a redraw, another ALT+R, or a    │ A, S, W, Z lie like a   ║"},
    {17, 4, "║ line insert or delete. It is never saved, and │ diamond: W top, A left, ║"},
    {18, 4, "║ whatever lies under it stays in the screen.   │ S right and Z bottom.   ║"},
    {19, 4, "║                                               │                         ║"},
    {20, 4, "╚═══════════════════════════════════════════════╧═════════════════════════╝"},
    {21, 27, "Drawn using Vistrel"},
});

// On a cleared screen, without a window.
constexpr auto kPage2Lines = std::to_array<PageLine>({
    {2, 2, "╔[Main Help #2]══════════════════╤═══════╤═══════════════════════════════╗"},
    {3, 2, "║                                │ Boxes │                               ║"},
    {4, 2, "║                                └───────┘                               ║"},
    {5, 2, "║  <HOME> (-) marks the first corner of a single line box.               ║"},
    {6, 2, "║  <CTRL>+<HOME> (=) marks the first corner of a double line box.        ║"},
    {7, 2, "║  <ALT>+<HOME> marks the first corner of a special box.                 ║"},
    {8, 2, "║  <PGDN> marks the opposite corner of all boxes and draws the box.      ║"},
    {9, 2, "║  The special box is set up in the AltBox screen (F3).                  ║"},
    {10, 2, "╠════════════════════════════════════════════════════════════════════════╣"},
    {11, 2, "║                            «« Centering »»                             ║"},
    {12, 2, "║  <ALT>+'C'  centres the screen contents horizontally.                  ║"},
    {13, 2, "║  <CTRL>+'C' centres the current line.                                  ║"},
    {14, 2, "║  <ALT>+'V'  centres the screen contents vertically.                    ║"},
    {15, 2, "╠════════════════════════════════════════════════════════════════════════╣"},
    {16, 2, "║                              ΦΦ Misc. ΦΦ                               ║"},
    {17, 2, "║  <ALT>+<INS> inserts a line at the cursor.                             ║"},
    {18, 2, "║  <ALT>+<DEL> deletes the current line.                                 ║"},
    {19, 2, "║  <ALT>+'R'   pops up a ruler on the current line.                      ║"},
    {20, 2, "║                                                                        ║"},
    {21, 2, "║  All toggle keys change their labels to show what pressing them will   ║"},
    {22, 2, "║  do, not their current function.                                       ║"},
    {23, 2, "╚════════════════════════════════════════════════════════════════════════╝"},
});

}  // namespace

// The window is smaller than the text on purpose. It spans rows 2 to 20 and columns 5 to 77, while
// the box is 75 characters wide from column 4 and so ends at column 78: its side borders stand
// just outside the window, its 73 inner columns fill it, and its top border is in row 1. Frame
// style 0 and the empty title go with this, since the text draws its own frame and carries the
// heading in its top border. The program's name in row 21 also lies below the window. If the box
// moves or grows, change the window with it, or editor text shows through beside the lines.
const Page kMainHelpPage1{PageWindow{2, 5, 20, 77, 0, ""}, kPage1Lines};
// With std::nullopt there is no window to blank the background, so the caller has to clear the
// screen before this page is drawn; otherwise the rest of the editor screen would stay visible
// around the box. The box is 74 characters wide from column 2, which puts its right border in
// column 75, and it runs from row 2 to row 23, lower than the first page reaches. Each line
// between the borders must keep 72 characters, blanks included, or the right border breaks. The
// unusual signs in the headings, « and Φ, exist in code page 437; a replacement should be checked
// against that set too.
const Page kMainHelpPage2{std::nullopt, kPage2Lines};

}  // namespace help
