// The File menu's help page.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// Drawn over the editor screen; the panel's top row would be row 0 and is not drawn.
constexpr std::array<PageLine, 19> kLines = {{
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
    {13, 4, "║ VISTREL screen files are plain text: no tokenising,   ║"},
    {14, 4, "║ no compression. Each of the 24 records holds one      ║"},
    {15, 4, "║ 80-column screen line, so any program that reads      ║"},
    {16, 4, "║ text files can read them.                             ║"},
    {17, 4, "╠═══════════════════════════════════════════════════════╣"},
    {18, 4, "║            This screen drawn using VISTREL            ║"},
    {19, 4, "╚═══════════════════════════════════════════════════════╝"},
}};

}  // namespace

const Page kFileHelpPage{PageWindow{1, 4, 18, 60, 0, ""}, kLines};

}  // namespace help
