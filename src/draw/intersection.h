// Junctions: F5 followed by a key places a line junction at the cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace editor {
class App;
}

namespace draw {

// Waits for one key and places the junction it names at the cursor; any other key is used up.
void intersection(editor::App& app);  // F5

// The junction a key names: w, a, s, z, x for single lines, W, A, S, Z, X for double lines.
// key is as a key read gives it; extended keys and every other key name nothing.
std::optional<uint8_t> junction_for_key(std::string_view key);

}  // namespace draw
