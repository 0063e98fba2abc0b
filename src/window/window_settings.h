// The window settings: the one record every pop-up window is drawn from.
#pragma once

#include <cstdint>
#include <string>

namespace window {

// Frame types 0 (blank panel) to 4; any other value is drawn, and stored back, as 0.
inline constexpr int16_t kLastFrameType = 4;
// The explode value that grows the window from its centre.
inline constexpr int16_t kExplode = -1;
// Shadow values: none, black, dark grey; a positive value is the attribute of a shadow of 176.
inline constexpr int16_t kNoShadow = 0;
inline constexpr int16_t kBlackShadow = -1;
inline constexpr int16_t kDarkShadow = -2;
// The title colour that leaves the title in the frame's colours.
inline constexpr int16_t kFrameColour = -1;

// A caller assigns the fields it needs and asks for a window. The corners name the interior;
// the frame lies one cell outside it on every side. Draw window empties the title and sets the
// shadow and explode back to 0, so they are set again before every window.
struct WindowSettings {
  int16_t top_row = 0;
  int16_t left_col = 0;
  int16_t bottom_row = 0;
  int16_t right_col = 0;
  int16_t frame_type = 0;
  int16_t foreground = 0;  // 0 to 31, 16 and above blink
  int16_t background = 0;  // 0 to 7
  int16_t explode = 0;
  int16_t shadow = kNoShadow;
  std::string title;
  int16_t title_colour = 0;
  int16_t display_page = 0;  // set once at start-up: 0
  int16_t fast = 0;          // set once at start-up: 1, never wait for the retrace
};

}  // namespace window
