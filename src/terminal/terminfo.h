// Reading a terminal's entry from the terminfo database through libtinfo.
#pragma once

#include <optional>
#include <string>

#include "terminal/terminal_caps.h"

namespace terminal {

// The entry of the terminal type named, with its parameterised capabilities expanded for the
// parameters TerminfoEntry names; nothing when the database has no such type. Only capability
// lookup is used, none of curses' screen handling, and the library's copy of the entry is
// freed before returning.
std::optional<TerminfoEntry> read_terminfo(const std::string& term);

}  // namespace terminal
