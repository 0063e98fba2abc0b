// The fixed pages: the eight help pages, the two opening pages and the DOS version notice.
#pragma once

#include <span>
#include <string_view>

#include "window/help_page.h"

namespace help {

using window::Page;
using window::PageLine;
using window::PageWindow;

extern const Page kMainHelpPage1;
extern const Page kMainHelpPage2;
extern const Page kFileHelpPage;
extern const Page kGraphicsHelpPage;
extern const Page kLineDrawHelpPage;
extern const Page kBlockHelpPage;
extern const Page kProgrammersHelpPage1;
extern const Page kProgrammersHelpPage2;
extern const Page kProgrammersHelpPage3;

extern const Page kTitlePage;
extern const Page kDistributionPage;

// The lines of the DOS version notice, written one after the other with line breaks from row 6.
std::span<const std::string_view> dos_version_notice_lines();

}  // namespace help
