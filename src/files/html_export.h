// The page as an HTML document: its rows in a pre element, coloured runs as spans.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/grid.h"

namespace files {

// The RGB colour (0xRRGGBB) a colour graphics adapter shows for PC colour 0 to 15.
uint32_t cga_colour(int pc_colour);

// A whole UTF-8 document titled by title, the rows in a pre element, the rows up to the last
// one holding text or colour, each to its last such cell and ended by LF. Cells in the default
// attribute are plain text in the page's own colours; each run of cells in one other attribute
// on a row is one span coloured from the CGA palette, and a blinking one has the class blink,
// whose foreground blinks (the page's style then holds the rule, and stills it for a reader who
// asks for less motion). '<', '>', '&' and '"' are written as character references, and the
// title's control characters, invisible controls and bytes that are no UTF-8 as \xNN or \uNNNN,
// as messages show a file name.
std::string html_page(const editor::Grid& grid, std::string_view title);

}  // namespace files
