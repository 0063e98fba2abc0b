// A fixed page of text: an optional pop-up window and pre-built lines in yellow on blue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "window/text_line.h"
#include "window/window_settings.h"

namespace console {
class Display;
}

namespace window {

// One pre-built line: its row, its first column and its text, written in the glyphs the display
// shows (box characters as themselves) and stored as code page 437 bytes when it is written.
struct PageLine {
  int16_t row;
  int16_t col;
  std::string_view text;
};

// The window behind a page: interior corners, frame type and title (empty for none).
struct PageWindow {
  int16_t top_row;
  int16_t left_col;
  int16_t bottom_row;
  int16_t right_col;
  int16_t frame_type;
  std::string_view title;
};

struct Page {
  std::optional<PageWindow> window;
  std::span<const PageLine> lines;
};

// Draws the window of a page or screen in yellow 14 on blue 1, exploding, without shadow, its
// title in yellow: sets the window settings from w, then draws.
void draw_panel(console::Display& display, WindowSettings& settings, const PageWindow& w);

// Draws a page in yellow 14 on blue 1: sets the window colours and the text attribute, draws the
// window, exploding, without shadow, its title in yellow, then writes the lines top to bottom.
// The console's own colours and cursor position are left alone.
void draw_page(console::Display& display, WindowSettings& settings, TextLineSettings& line,
               const Page& page);

}  // namespace window
