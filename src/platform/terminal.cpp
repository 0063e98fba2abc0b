// Placeholder terminal until the terminal layer lands.
#include "platform/terminal.h"

#include <cstdio>

namespace platform {

int run_on_terminal(const std::function<int(Console&)>&) {
  std::fprintf(stderr, "vistrel: terminal support is not built yet\n");
  return 1;
}

}  // namespace platform
