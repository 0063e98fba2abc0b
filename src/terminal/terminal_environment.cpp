// Looking up TERM in terminfo and saying why a terminal will not do.
#include "terminal/terminal_environment.h"

#include <cstdlib>

#include "terminal/escape_delay.h"
#include "terminal/locale_charset.h"
#include "terminal/terminfo.h"

namespace terminal {
namespace {

// Set and not empty, as TMUX and NO_COLOR are read.
bool is_set(const char* variable) {
  const char* value = std::getenv(variable);
  // The null test comes first because getenv returns null for an unset variable. Only the first
  // byte is looked at, so NO_COLOR=0 counts as set.
  return value != nullptr && *value != '\0';
}

}  // namespace

// Writes problem only on the paths that return nothing; on success it keeps whatever the caller
// had in it.
std::optional<TerminalCaps> caps_for_environment(std::string& problem) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    problem =
        "TERM is not set, so the terminal type is not known; set TERM to the terminal's type "
        "(such as xterm-256color)";
    return std::nullopt;
  }
  const std::optional<TerminfoEntry> entry = read_terminfo(term);
  if (!entry) {
    problem = "the terminal type \"" + std::string(term) +
              "\" (TERM) is not in the terminfo database; set TERM to the terminal's type";
    return std::nullopt;
  }
  // Filled by position, in the order TerminalSetting declares its fields: three neighbouring
  // bools, so a swapped pair would still compile.
  const TerminalSetting setting{is_set("TMUX"), locale_is_utf8(), is_set("NO_COLOR"),
                                escape_delay_from(std::getenv("ESCDELAY"))};
  std::optional<TerminalCaps> caps = caps_from_terminfo(*entry, setting);
  // No return of its own: the empty caps falls through to the one below.
  if (!caps) {
    problem = "the terminal type \"" + std::string(term) +
              "\" (TERM) cannot place the cursor anywhere on the screen, which a full-screen "
              "editor needs; run vistrel in a terminal that can, with TERM naming its type";
  }
  return caps;
}

}  // namespace terminal
