// The user's own folders for settings and state, by the XDG base directory rule.
#pragma once

#include <string>
#include <string_view>

namespace os {

// The value of an XDG variable ($XDG_CONFIG_HOME, $XDG_STATE_HOME) when it is an absolute path,
// else $HOME followed by the folder the rule gives under it (".config", ".local/state"); empty
// when neither is known.
inline std::string user_folder(const char* xdg_value, const char* home,
                               std::string_view under_home) {
  if (xdg_value != nullptr && xdg_value[0] == '/') return xdg_value;
  if (home != nullptr && home[0] != '\0') return std::string(home) + '/' + std::string(under_home);
  return {};
}

// The program's own state folder: "vistrel" in the user's state folder; empty when not known.
inline std::string state_folder(const char* xdg_state_home, const char* home) {
  const std::string folder = user_folder(xdg_state_home, home, ".local/state");
  return folder.empty() ? folder : folder + "/vistrel";
}

}  // namespace os
