// The main loop: reads a key into the pending key and dispatches the keys it owns.
#pragma once

#include <cstdint>
#include <span>

namespace editor {
class App;
}

namespace program {

// A key the main loop reads and acts on itself rather than through a trapped slot.
struct LoopKey {
  uint8_t code;  // the extended code after the 0, or the character
  void (*command)(editor::App&);
};

// Runs until the restore-keys mark asks for the soft-key set-up again, or Esc ends graphics
// mode (which needs the set-up as well).
void main_loop(editor::App& app);

// The keys it acts on itself: extended keys by their code, characters by themselves.
std::span<const LoopKey> main_loop_extended_keys();
std::span<const LoopKey> main_loop_character_keys();

}  // namespace program
