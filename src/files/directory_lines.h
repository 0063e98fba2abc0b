// The directory listing as lines of page text, in the columns of a long listing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os/directory_reader.h"

namespace files {

// A name from the file system as code page 437 page text, the way a typed name goes the other
// way: each UTF-8 character that code page 437 has becomes its byte, and every other byte stays
// itself, so that a control byte shows as its glyph and never reaches the terminal.
std::string name_as_page_text(std::string_view name);

// "total" and the disk space, then one line per entry: kind and permissions, links, owner,
// group, size (major and minor number for a device), date of the last change (the time for the
// last six months, else the year) and the name, with " -> " and the target for a symbolic link.
// A folder that could not be read, wholly or in part, ends with a line that says why.
std::vector<std::string> directory_lines(const os::DirectoryListing& listing);

}  // namespace files
