// The context every command works on: the console, the program's state and the OS services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "editor/state.h"
#include "os/services.h"

namespace editor {

class App {
 public:
  // The program on the system's own services.
  App(console::Console& console, std::vector<std::string> words);
  // The program on the given services (a test's fake version or directory); they outlive it.
  App(console::Console& console, std::vector<std::string> words, os::Services& services);

  console::Console& console;
  State state;
  // The OS routines (version, program file name, Split path, File exists, lock states), the
  // clock, and the file reads and safe saves.
  os::Services& services() { return *services_; }

 private:
  std::unique_ptr<os::Services> own_services_;  // when none were given
  os::Services* services_;
};

}  // namespace editor
