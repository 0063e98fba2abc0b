// The File menu's help page.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// Drawn over the editor screen; the panel's top row would be row 0 and is not drawn.
constexpr auto kLines = std::to_array<PageLine>({
    {1, 4, "╔[File help]════════════════════════════════════════════╗"},
    {2, 4, "║ F1 = This help Screen (File operations)               ║"},
    {3, 4, "║ F2 = Save the screen contents to a file.              ║"},
    {4, 4, "║ F3 = Load a saved screen file into VISTREL.           ║"},
    {5, 4, "║ F4 = List the contents of the current directory.      ║"},
    {6, 4, "║ F10 = Return to the main edit screen.                 ║"},
    {7, 4, "╟───────────────────────────────────────────────────────╢"},
    {8, 4, "║ Pressing <ENTER> at the Filename prompt without       ║"},
    {9, 4, "║ typing anything returns to the main edit screen.      ║"},
    {10, 4, "║ A name of more than 12 characters causes the          ║"},
    {11, 4, "║ question to be asked again.                           ║"},
    {12, 4, "╟───────────────────────────────────────────────────────╢"},
    {13, 4, "║ Screen files are text: 24 lines of 80 code page 437   ║"},
    {14, 4, "║ characters, CR LF. A UTF-8 file loads as UTF-8 and is ║"},
    {15, 4, "║ saved back as UTF-8; a name not loaded or saved this  ║"},
    {16, 4, "║ run gets code page 437, or UTF-8 and LF with --utf8.  ║"},
    {17, 4, "╠═══════════════════════════════════════════════════════╣"},
    {18, 4, "║            This screen drawn using VISTREL            ║"},
    {19, 4, "╚═══════════════════════════════════════════════════════╝"},
});

}  // namespace

// The box is 57 cells wide from column 4 to column 60, the window's own side columns. Its last
// line stands in row 19, one below the window's 18, just as the panel's top row would be row 0,
// one above the window's 1. file_help draws the page without clearing the display first, so the
// editor screen stays visible around it until restore clears and redraws. The slots enabled
// afterwards are 1 to 4 and 10, which has to agree with the keys listed here.
const Page kFileHelpPage{PageWindow{1, 4, 18, 60, 0, ""}, kLines};

}  // namespace help
