// Draw window: frame lines, title, shadow and the explode loop.
#include "window/pop_up_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "console/display.h"
#include "window/explode.h"
#include "window/video.h"

namespace window {
namespace {

// Frame characters per type: upper left, horizontal, upper right, vertical, lower left,
// lower right.
struct Frame {
  uint8_t upper_left, horizontal, upper_right, vertical, lower_left, lower_right;
};

constexpr std::array<Frame, kLastFrameType + 1> kFrames = {{
    {32, 32, 32, 32, 32, 32},
    {218, 196, 191, 179, 192, 217},
    {201, 205, 187, 186, 200, 188},
    {214, 196, 183, 186, 211, 189},
    {213, 205, 184, 179, 212, 190},
}};

constexpr uint8_t kShadowCharacter = 176;

// Writes the part of a line that lies on the display; cells off its edges are dropped rather
// than wrapped, so a frame on row 0 or column 81 simply does not appear.
void write_clipped(console::Display& display, const std::string& line, int row, int col,
                   int16_t attribute, const WindowSettings& settings) {
  if (row < 1 || row > console::kDisplayRows) return;
  int first = 0;
  if (col < 1) first = 1 - col;
  const int last = std::min(static_cast<int>(line.size()), console::kDisplayCols - col + 1);
  if (first >= last) return;
  direct_text_write(
      display,
      std::string_view(line).substr(static_cast<size_t>(first), static_cast<size_t>(last - first)),
      static_cast<int16_t>(row), static_cast<int16_t>(col + first), attribute,
      settings.display_page, settings.fast);
}

void fill_clipped(console::Display& display, int top, int left, int bottom, int right,
                  int16_t attribute, const WindowSettings& settings) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, console::kDisplayRows);
  right = std::min(right, console::kDisplayCols);
  if (top > bottom || left > right) return;
  rectangle_attribute_fill(display, static_cast<int16_t>(top), static_cast<int16_t>(left),
                           static_cast<int16_t>(bottom), static_cast<int16_t>(right), attribute,
                           settings.display_page, settings.fast);
}

// The outline moved one row down and two columns left: a strip two columns wide left of the
// frame and one row high below it.
void draw_shadow(console::Display& display, const Interior& at, const WindowSettings& settings) {
  const int width = at.right - at.left + 1;
  if (settings.shadow == kBlackShadow || settings.shadow == kDarkShadow) {
    const int16_t attribute =
        settings.shadow == kBlackShadow ? int16_t{0} : attribute_from_colours(8, 0);
    fill_clipped(display, at.top, at.left - 3, at.bottom + 1, at.left - 2, attribute, settings);
    fill_clipped(display, at.bottom + 2, at.left - 3, at.bottom + 2, at.right - 1, attribute,
                 settings);
    return;
  }
  if (settings.shadow <= 0) return;  // values below -2 have no meaning and draw nothing
  const std::string side(2, static_cast<char>(kShadowCharacter));
  for (int r = at.top; r <= at.bottom + 1; ++r) {
    write_clipped(display, side, r, at.left - 3, settings.shadow, settings);
  }
  const std::string below(static_cast<size_t>(width + 2), static_cast<char>(kShadowCharacter));
  write_clipped(display, below, at.bottom + 2, at.left - 3, settings.shadow, settings);
}

// Draws the window once at the size of the given corners. Sets title_in_colour once a title
// fits; it stays set for the rest of the call.
void draw_step(console::Display& display, const Interior& at, const WindowSettings& settings,
               bool& title_in_colour) {
  const int width = at.right - at.left + 1;
  const Frame& f = kFrames[static_cast<size_t>(settings.frame_type)];
  const int16_t attribute = attribute_from_colours(settings.foreground, settings.background);
  const auto inner = static_cast<size_t>(width);
  std::string top = static_cast<char>(f.upper_left) +
                    std::string(inner, static_cast<char>(f.horizontal)) +
                    static_cast<char>(f.upper_right);
  const std::string middle =
      static_cast<char>(f.vertical) + std::string(inner, ' ') + static_cast<char>(f.vertical);
  const std::string bottom = static_cast<char>(f.lower_left) +
                             std::string(inner, static_cast<char>(f.horizontal)) +
                             static_cast<char>(f.lower_right);

  const std::string& title = settings.title;
  if (!title.empty() && static_cast<int>(title.size()) <= width - 3) {
    top.replace(1, title.size() + 2, "[" + title + "]");
    if (settings.title_colour != kFrameColour) title_in_colour = true;
  }
  write_clipped(display, top, at.top - 1, at.left - 1, attribute, settings);
  if (title_in_colour) {
    write_clipped(display, title, at.top - 1, at.left + 1,
                  attribute_from_colours(settings.title_colour, settings.background), settings);
  }
  for (int r = at.top; r <= at.bottom; ++r) {
    write_clipped(display, middle, r, at.left - 1, attribute, settings);
  }
  write_clipped(display, bottom, at.bottom + 1, at.left - 1, attribute, settings);
  if (settings.shadow != kNoShadow) draw_shadow(display, at, settings);
}

}  // namespace

void draw_window(console::Display& display, WindowSettings& settings) {
  display.locate({}, {}, false);
  bool title_in_colour = false;
  if (settings.frame_type < 0 || settings.frame_type > kLastFrameType) settings.frame_type = 0;
  const Interior goal{settings.top_row, settings.left_col, settings.bottom_row, settings.right_col};
  // An interior with its corners the wrong way round has no size to draw at, and could never
  // be reached by the explode loop; such a window is not drawn.
  const bool drawable = goal.right >= goal.left - 1 && goal.bottom >= goal.top - 1;
  if (drawable) {
    if (settings.explode == kExplode) {
      for (const Interior& step : explode_steps(goal)) {
        draw_step(display, step, settings, title_in_colour);
      }
    } else {
      draw_step(display, goal, settings, title_in_colour);
    }
  }
  settings.title.clear();
  settings.shadow = kNoShadow;
  settings.explode = 0;
}

void draw_choice_window(console::Display& display, WindowSettings& settings, int top, int left,
                        int bottom, int right, std::string title) {
  settings.top_row = static_cast<int16_t>(top);
  settings.left_col = static_cast<int16_t>(left);
  settings.bottom_row = static_cast<int16_t>(bottom);
  settings.right_col = static_cast<int16_t>(right);
  settings.frame_type = 1;
  settings.foreground = 0;
  settings.background = 7;
  settings.explode = 0;
  settings.shadow = kNoShadow;
  settings.title = std::move(title);
  settings.title_colour = kFrameColour;
  draw_window(display, settings);
}

}  // namespace window
