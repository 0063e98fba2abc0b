// The program: console plus state, the start-up sequence, the restart points and the main loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/restart.h"
#include "editor/state.h"
#include "platform/console.h"
#include "platform/services.h"

namespace editor {

// Splits a command tail into words at single blanks: two blanks in a row give an empty word
// between them, and trailing blanks of each word are dropped. At most 15 words are kept.
std::vector<std::string> split_command_tail(std::string_view tail);

class App {
 public:
  // The program on the system's own services.
  App(platform::Console& console, std::vector<std::string> words);
  // The program on the given services (a test's fake version or directory); they outlive it.
  App(platform::Console& console, std::vector<std::string> words, platform::Services& services);

  // Runs start-up, then the editor until the program ends. Returns the exit status.
  int run();

  platform::Console& console;
  State state;
  // The OS routines: version, program file name, Split path, File exists, lock states.
  platform::Services& services() { return *services_; }

 private:
  void start_up();
  void initialise();
  void soft_key_setup();
  // Returns when the restore-keys mark asks for the soft-key set-up again.
  void main_loop();
  void dispatch_extended(uint8_t code);
  // Returns false when the main loop must leave for the soft-key set-up.
  bool dispatch_character(uint8_t ch);

  std::unique_ptr<platform::Services> own_services_;  // when none were given
  platform::Services* services_;
};

}  // namespace editor
