// Junctions at the cursor, chosen by one key. The keys w, a, s and z lie as a diamond and name
// the side of a box a line meets.
#include "draw/intersection.h"

#include <array>
#include <string>

#include "draw/line_pieces.h"
#include "editor/app.h"
#include "window/key_wait.h"

namespace draw {
namespace {

struct JunctionKey {
  char single_key;
  char double_key;
  uint8_t arms;
};

constexpr auto kJunctionKeys = std::to_array<JunctionKey>({
    {'w', 'W', kArmLeft | kArmRight | kArmDown},  // a line leaving a box's top edge downwards
    {'a', 'A', kArmUp | kArmDown | kArmRight},    // leaving its left side to the right
    {'s', 'S', kArmUp | kArmDown | kArmLeft},     // leaving its right side to the left
    {'z', 'Z', kArmLeft | kArmRight | kArmUp},    // leaving its bottom edge upwards
    {'x', 'X', kArmUp | kArmDown | kArmLeft | kArmRight},  // two lines crossing
});

}  // namespace

std::optional<uint8_t> junction_for_key(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  for (const JunctionKey& j : kJunctionKeys) {
    if (key[0] == j.single_key) return line_piece(j.arms, LineWeight::kSingle);
    if (key[0] == j.double_key) return line_piece(j.arms, LineWeight::kDouble);
  }
  return std::nullopt;
}

void intersection(editor::App& app) {
  // Trapped keys pressed meanwhile run first: an arrow moves the cell the junction goes to.
  const std::string key = window::wait_for_key(app.console);
  std::optional<uint8_t> junction = junction_for_key(key);
  if (!junction) return;
  editor::EditorState& ed = app.state.editor;
  ed.pending_key = std::string(1, static_cast<char>(*junction));
  editor::place(app);
  app.console.display().locate(ed.cursor_row, ed.cursor_col);
}

}  // namespace draw
