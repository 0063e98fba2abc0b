// The real terminal: raw mode, the presenter of the display, and decoded key input.
#pragma once

#include <functional>

#include "platform/console.h"

namespace platform {

// Runs body with a Console on the controlling terminal, full screen, and gives the terminal back
// exactly as it was on every way out. Returns body's status, or a failure status with a message
// on standard error when there is no terminal to run on.
int run_on_terminal(const std::function<int(Console&)>& body);

}  // namespace platform
