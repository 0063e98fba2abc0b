// Graphics mode's state: the eight sets of ten characters F1 to F10 type, and the current set.
#pragma once

#include <array>
#include <cstdint>

#include "console/check.h"

namespace draw {

inline constexpr int kGraphicsSetCount = 8;
inline constexpr int kGraphicsKeyCount = 10;

using GraphicsSet = std::array<uint8_t, kGraphicsKeyCount>;

// Set s, key k: sets 1 to 4 are line styles (four corners, horizontal, vertical, the side, bottom
// and top junctions), set 5 crossings and symbols, set 6 shades and blocks, sets 7 and 8 signs.
inline constexpr auto kGraphicsSetTable = std::to_array<GraphicsSet>({
    {218, 191, 192, 217, 196, 179, 195, 180, 193, 194},
    {201, 187, 200, 188, 205, 186, 204, 185, 202, 203},
    {213, 184, 212, 190, 205, 179, 198, 181, 207, 209},
    {214, 183, 211, 189, 196, 186, 199, 182, 208, 210},
    {197, 206, 216, 215, 232, 14, 155, 156, 15, 239},
    {176, 177, 178, 219, 223, 220, 221, 222, 254, 250},
    {174, 175, 242, 243, 170, 169, 253, 246, 171, 172},
    {167, 241, 244, 245, 234, 238, 228, 248, 240, 247},
});
static_assert(kGraphicsSetTable.size() == kGraphicsSetCount);

struct GraphicsState {
  std::array<GraphicsSet, kGraphicsSetCount> sets{};
  int16_t current_set = 1;  // 1 to 8

  // The character F-key key (1 to 10) types from the current set.
  uint8_t character(int key) const {
    VISTREL_CHECK(current_set >= 1 && current_set <= kGraphicsSetCount);
    VISTREL_CHECK(key >= 1 && key <= kGraphicsKeyCount);
    return sets[static_cast<size_t>(current_set - 1)][static_cast<size_t>(key - 1)];
  }
};

// Fills the sets from the table.
inline void fill_graphics_sets(GraphicsState& graphics) {
  graphics.sets = kGraphicsSetTable;
}

}  // namespace draw
