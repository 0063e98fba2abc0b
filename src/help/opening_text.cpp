// The texts of the title page, the distribution notice and the DOS version notice.
#include <array>

#include "help/help_texts.h"

namespace help {
namespace {

// The title in its double box, the motto and the small box with what the program is.
constexpr auto kTitleLines = std::to_array<PageLine>({
    {3, 4, "                       ╔══════════════════════╗            "},
    {4, 4, "                       ║Vistrel - Version 2.89║            "},
    {5, 4, "                       ╚══════════════════════╝            "},
    {10, 13, "`The Quality of a Program is Judged by its Opening Screen'"},
    {12, 55, "Anonymous"},
    {16, 30, "╒════════════════════════╕"},
    {17, 30, "│ Free and open source   │"},
    {18, 30, "│                        │"},
    {19, 30, "│      MIT licence       │"},
    {20, 30, "╘════════════════════════╛"},
});

// How the program is distributed, with a box that says where to report bugs.
constexpr auto kDistributionLines = std::to_array<PageLine>({
    {3, 4, "  Vistrel is free, open-source software for designing text-mode screens."},
    {5, 4, "  It is distributed under the MIT licence. You may use it, copy it, change"},
    {6, 4, "  it and pass it on, on its own or in other work, free of charge, as long"},
    {7, 4, "  as the copyright notice and the licence text go with every copy."},
    {9, 4, "  The program comes with no warranty of any kind. Its source code, the"},
    {10, 4, "  full licence text and the notes for building it live in the project's"},
    {11, 4, "  public repository."},
    {13, 4, "                          ┌──────────────────────┐"},
    {14, 4, "                          │ Bug reports, ideas:  │"},
    {15, 4, "                          │ open an issue in the │"},
    {16, 4, "                          │  public repository.  │"},
    {17, 4, "                          └──────────────────────┘"},
    {19, 4, "  Share it freely: every copy you pass on carries the same licence."},
    {20, 4, "  Thank you for using Vistrel!"},
});

// A box 68 columns wide from column 7, after five empty lines; then an empty line and the prompt.
constexpr auto kDosNotice = std::to_array<std::string_view>({
    "      ╔══════════════════════════════════════════════════════════════════╗",
    "      ║Greetings,                                                        ║",
    "      ║  I'm sorry to have to tell you this, but the ability to find the ║",
    "      ║  PRESETS.VR file requires that you be using DOS version 3.x      ║",
    "      ║  Since you are not running this version of DOS, Vistrel          ║",
    "      ║  will attempt to find the PRESETS file in your current directory.║",
    "      ╚══════════════════════════════════════════════════════════════════╝",
    "",
    "                          Press any key to continue",
});
static_assert(kDosNotice.size() == 9);

}  // namespace

const Page kTitlePage{PageWindow{2, 4, 20, 79, 2, ""}, kTitleLines};
const Page kDistributionPage{PageWindow{2, 4, 20, 79, 2, ""}, kDistributionLines};

std::span<const std::string_view> dos_version_notice_lines() {
  return kDosNotice;
}

}  // namespace help
