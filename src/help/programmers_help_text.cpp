// The Programmer's Interface help, three titled pages: the questions and the presets.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// The questions of the first part of the questionnaire.
constexpr auto kPage1Lines = std::to_array<PageLine>({
    {3, 2, " Number lines:  Answer Y to start every output line with a line number; you"},
    {4, 2, "                then give the number of the first line and the increment."},
    {6, 2, " Right Trim:  Answer Y to drop the blanks at the end of every screen line,"},
    {7, 2, "              so that each output line ends with its last character."},
    {9, 2, " Begin Lines with:  The text put in front of every screen line, taken exactly"},
    {10, 2, "                    as typed: for example  PRINT  in BASIC or  puts(  in C,"},
    {11, 2, "                    with the screen line quoted."},
    {13, 2, " End Lines with:  The text put after every screen line, such as  );  in C to"},
    {14, 2, "                  close the  puts(  above; BASIC needs none. It too is taken"},
    {15, 2, "                  exactly as typed, blanks, commas and quotes included."},
    {17, 2, " The ^ metacharacter:  A ^ in the begin or end text is replaced by the"},
    {18, 2, "                       physical line number of the screen line (1 to 24). Use"},
    {19, 2, "                       it with a print-at-position statement, such as"},
    {20, 2, "                       LOCATE ^,1: PRINT  in BASIC, so that each line comes"},
    {21, 2, "                       back at the row where it stands on the Vistrel screen."},
});

// The remaining questions.
constexpr auto kPage2Lines = std::to_array<PageLine>({
    {3, 2, " Offset from top for line character metacharacter?"},
    {4, 2, "     The number added to the physical line number when the line counter"},
    {5, 2, "     metacharacter (^) is replaced, for a screen that is to appear lower"},
    {6, 2, "     down than the top row. With an offset of 5 and the begin text"},
    {7, 2, "     LOCATE ^,1: PRINT  the first screen line is put at row 6, the second"},
    {8, 2, "     at row 7, and so on."},
    {10, 2, " Does Screen line need to be quoted?"},
    {11, 2, "     Answer Y to enclose the text of every screen line in double quotes,"},
    {12, 2, "     as a string constant of the program needs. Do not type the quotes."},
    {14, 2, " Active Area (topmost) only?"},
    {15, 2, "     Answer Y to write only lines 1 to the last line that holds anything."},
    {16, 2, "     The last line is found from the bottom of the screen up: the first"},
    {17, 2, "     line that is not blank ends the output, and blank lines between the"},
    {18, 2, "     top and that line are still written. Answer N to write all 24 lines"},
    {19, 2, "     of the screen."},
    {21, 2, " Filename?"},
    {22, 2, "     The name of the file to put the formatted output into."},
});

// Saving and using presets.
constexpr auto kPage3Lines = std::to_array<PageLine>({
    {2, 2, "   ┌──────────────────────────────────────────────────────────────────────┐"},
    {3, 2, "   │ Presets are saved answers to the questions of the Programmer's       │"},
    {4, 2, "   │ Interface. Up to ten standard formats can be kept in the presets     │"},
    {5, 2, "   │ file, so that a format used again and again need not be answered     │"},
    {6, 2, "   │ anew each time.                                                      │"},
    {7, 2, "   └──────────────────────────────────────────────────────────────────────┘"},
    {9, 2, " To Save a Preset:"},
    {10, 2, "     Answer the questions as for an output file. At the Filename prompt"},
    {11, 2, "     press F2 and then <ENTER>, and on the presets screen press S. Choose"},
    {12, 2, "     the preset number (1 to 10) and type a description of up to 40"},
    {13, 2, "     characters. The settings are stored under that number and Vistrel"},
    {14, 2, "     returns to the main edit screen."},
    {15, 2, ""},
    {16, 2, "     The formatted file is not written during a preset save."},
    {17, 2, "   ────────────────────────────────────────────────────────────────────────"},
    {18, 2, " To use a preset:"},
    {19, 2, "     Press F2 and then <ENTER> at the \"Number Lines\" prompt, and on the"},
    {20, 2, "     presets screen press U. Enter the number of the preset, then give the"},
    {21, 2, "     name of the output file: the screen is written with the settings of"},
    {22, 2, "     that preset."},
});

}  // namespace

// The window gives the text rows 2 to 22 and columns 2 to 79, so a line starting in column 2 may
// have at most 78 characters. Row 9 is the longest here with 77, ending in column 78. Rows with no
// entry, such as 5 and 8, separate the questions and rely on the window's blank background. Frame
// style 2 is the double frame, as on the opening pages. The title has no number, though the two
// later pages are marked #2 and #3.
const Page kProgrammersHelpPage1{PageWindow{2, 2, 22, 79, 2, "Programmer's Interface Help"},
                                 kPage1Lines};
const Page kProgrammersHelpPage2{PageWindow{2, 2, 22, 79, 2, "Programmer's Interface Help #2"},
                                 kPage2Lines};
// The text uses the window's first and last rows, 2 and 22, so only the rows between the blocks
// are left to spare. The limits it names, ten presets and 40 characters of description, are plain
// words here and tied to no constant; whoever changes them in the program must change them here as
// well. In row 19 the backslashes before the quotes are not shown, so that line is two characters
// shorter on screen than in the source.
const Page kProgrammersHelpPage3{
    PageWindow{2, 2, 22, 79, 2, "Programmer's Interface Help #3 (Presets)"}, kPage3Lines};

}  // namespace help
