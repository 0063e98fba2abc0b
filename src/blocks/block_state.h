// What block mode keeps: the first corner marked, the block selected and the one carried, and
// the name of the block file Clip writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blocks {

// A rectangle of page cells, corners included.
struct BlockRect {
  int16_t top = 1;
  int16_t left = 1;
  int16_t bottom = 1;
  int16_t right = 1;

  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
  bool contains(int row, int col) const {
    return row >= top && row <= bottom && col >= left && col <= right;
  }
  bool operator==(const BlockRect&) const = default;
};

enum class Carry : uint8_t { kNone, kCopy, kMove };

// What a mouse button held down in the mode holds: nothing, a soft key of row 25 (a click on
// it is that key), or the block carried (it follows the pointer until the button comes up).
enum class MouseHold : uint8_t { kNone, kSoftKey, kBlock };

// A block's cells, row by row: the characters, and the attribute byte of each in the same place.
struct BlockCells {
  std::vector<std::string> chars;
  std::vector<std::string> attrs;
  bool empty() const { return chars.empty(); }
  void clear() {
    chars.clear();
    attrs.clear();
  }
};

struct BlockState {
  // Alt+B once: the first corner, not shown; Alt+B again selects the block.
  bool corner_marked = false;
  int16_t corner_row = 1;
  int16_t corner_col = 1;

  // While the mode runs: the block selected, and the block carried with the arrows or the mouse
  // (its rows of cells, as they were when Copy or Move began) with its top left corner. The
  // corner may stand above or left of the page, as long as one cell of the block stays on it.
  BlockRect selection;
  Carry carry = Carry::kNone;
  BlockCells carried;
  int16_t carry_row = 1;
  int16_t carry_col = 1;

  // The mouse button held: what it holds, the soft key it went down on, and the pointer's
  // offset from the carried block's top left corner.
  MouseHold mouse_hold = MouseHold::kNone;
  int8_t held_key = 0;
  int16_t hold_row = 0;
  int16_t hold_col = 0;

  // $XDG_STATE_HOME/vistrel/clip.txt, found at start-up; empty when there is no such folder.
  std::string clip_file;
};

}  // namespace blocks
