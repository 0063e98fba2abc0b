// The explode sequence: the interiors a window is drawn at while it grows from its centre.
#pragma once

#include <vector>

namespace window {

// Interior corners of one window, 1-based and inclusive.
struct Interior {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const Interior&) const = default;
};

// The interiors of every step, the last one being goal itself. The start is the centre, halved
// with the remainder dropped; each step moves the left and right sides out by 3 and the top and
// bottom by 1, each side stopping at its goal. The goal must not have its corners the wrong
// way round (width and height of at least 0).
std::vector<Interior> explode_steps(const Interior& goal);

}  // namespace window
