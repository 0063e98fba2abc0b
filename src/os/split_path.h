// Split path: a file name taken apart into drive, directory and name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

// Splits path into the caller's buffers, each written from its first character on without
// changing its length, and reports how many characters went into each. The directory has no
// separator at its end, except for the root, which is the single separator. Drive-style paths
// ("C:\TOOLS\EDIT.EXE") are split at backslashes and the drive colon; a path holding a slash
// is a path of this system and is split at slashes only, with no drive, since a colon or a
// backslash is an ordinary character in its names. An empty path gives three lengths of 0. So
// does a path with a part longer than its buffer: nothing is written then, since a part cut to
// fit would name another place.
void split_path(std::string_view path, std::string& drive, int16_t& drive_length,
                std::string& directory, int16_t& directory_length, std::string& name,
                int16_t& name_length);

}  // namespace os
