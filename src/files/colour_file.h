// Screen files that keep the page's colours, told by their name: ANSI art (.ans) and binary
// text (.bin), each with its description record.
#pragma once

#include <string>
#include <string_view>

#include "editor/grid.h"
#include "files/ansi_art.h"
#include "os/line_cap.h"

namespace files {

enum class ColourFileKind { kNone, kAnsi, kBin };

// By the name's extension, in any case: ".ans" and ".bin"; any other name keeps no colours.
ColourFileKind colour_file_kind(std::string_view name);

// The most of a colour file a load reads: far more than a 24-row page needs in either kind.
// A longer file is read as far as that, without the record at its end.
inline constexpr size_t kColourFileLimit = 1024 * 1024;
inline constexpr os::LineLimits kColourFileReadLimits{0, 0, 0, kColourFileLimit};

struct ColourFileText {
  std::string bytes;
  int symbols_blanked = 0;  // the cells an ANSI file could not keep (see ansi_control_byte)
};

// The whole file: the page (encode_ansi_art, or encode_bin_screen), the end-of-file byte, and
// the record with the title and date given, the data's size, 80 columns and 24 lines (ANSI) or
// a width of 80 (binary text), the font "IBM VGA", and the top bit of an attribute as blink.
ColourFileText write_colour_file(const editor::Grid& grid, ColourFileKind kind,
                                 std::string_view title, std::string_view date);

// Fills page rows 1 to 24 from a file of the kind (not kNone): the record and its comments, when
// the file has a sound one, are read for the width and left out. Says what was cut.
ArtCuts read_colour_file(std::string_view bytes, ColourFileKind kind, editor::Grid& grid);

// What a load says about cuts: "Cut to 24 rows", "Cut to 80 columns", both, or nothing.
std::string cuts_message(const ArtCuts& cuts);

}  // namespace files
