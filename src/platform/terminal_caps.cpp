// Choosing what the terminal can do (bright colours, cursor shape, synchronized output) from
// its TERM name.
#include "platform/terminal_caps.h"

#include <array>

namespace platform {
namespace {

bool starts_with_any(std::string_view term, const auto& prefixes) {
  for (std::string_view p : prefixes) {
    if (term.substr(0, p.size()) == p) return true;
  }
  return false;
}

// Families whose members all know 16 colours and the cursor-shape sequence.
constexpr std::array<std::string_view, 9> kModernFamilies = {
    "xterm", "rxvt", "tmux", "alacritty", "kitty", "foot", "wezterm", "vte", "gnome"};

}  // namespace

TerminalCaps caps_for_term(std::string_view term) {
  TerminalCaps caps;
  const bool modern = starts_with_any(term, kModernFamilies);
  const bool many_colours = term.find("256color") != std::string_view::npos ||
                            term.find("16color") != std::string_view::npos ||
                            term.find("direct") != std::string_view::npos;
  // Plain "tmux" and "screen" describe 8-colour terminals; their -256color forms do more.
  caps.bright_colours = many_colours || (modern && term != "tmux");
  caps.cursor_shape = modern;
  if (term == "linux" || term.substr(0, 6) == "linux-") {
    // The Linux console: 8 colours with bold as bright, no cursor shapes, no alternate screen.
    caps.bright_colours = false;
    caps.cursor_shape = false;
    caps.synchronized_output = false;
    caps.alternate_screen = false;
    caps.clipboard = false;  // it would print the sequence's text
  }
  return caps;
}

}  // namespace platform
