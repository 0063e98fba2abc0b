// The context every command works on: the console, the program's state and the OS services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/state.h"
#include "platform/console.h"
#include "platform/services.h"

namespace editor {

class App {
 public:
  // The program on the system's own services.
  App(platform::Console& console, std::vector<std::string> words);
  // The program on the given services (a test's fake version or directory); they outlive it.
  App(platform::Console& console, std::vector<std::string> words, platform::Services& services);

  platform::Console& console;
  State state;
  // The OS routines (version, program file name, Split path, File exists, lock states), the
  // clock, and the file reads and safe saves.
  platform::Services& services() { return *services_; }

 private:
  std::unique_ptr<platform::Services> own_services_;  // when none were given
  platform::Services* services_;
};

}  // namespace editor
