// The terminal the program runs on, as its environment describes it: TERM, TMUX, NO_COLOR, the
// locale and ESCDELAY.
#pragma once

#include <optional>
#include <string>

#include "terminal/terminal_caps.h"

namespace terminal {

// The capabilities of the terminal TERM names, inside tmux or not, in the locale's character
// set, without colours for its own screens when NO_COLOR is set and not empty, with the wait
// for a key's bytes ESCDELAY asks for; or nothing, with the reason in problem,
// for a terminal the program cannot run on: TERM unset or empty, a type terminfo does not know, or
// one without cursor addressing.
std::optional<TerminalCaps> caps_for_environment(std::string& problem);

}  // namespace terminal
