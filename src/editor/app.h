// The program: console plus state, the start-up sequence, the restart points and the main loop.
#pragma once

#include <string>
#include <vector>

#include "editor/restart.h"
#include "editor/state.h"
#include "platform/console.h"

namespace editor {

// Splits a command tail into words at single blanks: two blanks in a row give an empty word
// between them, and trailing blanks of each word are dropped. At most 15 words are kept.
std::vector<std::string> split_command_tail(std::string_view tail);

class App {
 public:
  App(platform::Console& console, std::vector<std::string> words);

  // Runs start-up, then the editor until the program ends. Returns the exit status.
  int run();

  platform::Console& console;
  State state;

 private:
  void start_up();
  void initialise();
  void soft_key_setup();
  // Returns when the restore-keys mark asks for the soft-key set-up again.
  void main_loop();
  void dispatch_extended(uint8_t code);
  // Returns false when the main loop must leave for the soft-key set-up.
  bool dispatch_character(uint8_t ch);
};

}  // namespace editor
