// Computing the steps of a window growing from its centre to its full size.
#include "window/explode.h"

#include <algorithm>

namespace window {

std::vector<Interior> explode_steps(const Interior& goal) {
  const int width = goal.right - goal.left + 1;
  const int height = goal.bottom - goal.top + 1;
  Interior at{goal.top + height / 2, goal.left + width / 2, goal.bottom - height / 2,
              goal.right - width / 2};
  std::vector<Interior> steps;
  // The test for the end comes after the step, so there is always at least one.
  do {
    if (goal.left < at.left) at.left = std::max(at.left - 3, goal.left);
    if (goal.right > at.right) at.right = std::min(at.right + 3, goal.right);
    if (goal.top < at.top) --at.top;
    if (goal.bottom > at.bottom) ++at.bottom;
    steps.push_back(at);
  } while (!(at == goal));
  return steps;
}

}  // namespace window
