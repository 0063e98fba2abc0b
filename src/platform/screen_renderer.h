// Turns the display into the bytes that bring a terminal from the frame last sent to this one.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/check.h"
#include "platform/display.h"
#include "platform/pen.h"
#include "platform/terminal_caps.h"

namespace platform {

// Pure: it keeps what the terminal shows (cells, rendition, cursor) and returns escape sequences
// and UTF-8 glyphs; the caller writes them. Only cells that changed are sent, with the cheapest
// cursor moves, and SGR only where the rendition changes. Every cell goes out as the glyph of
// its code page 437 byte, never as the raw byte. The display is drawn at the top left of the
// terminal; the rest stays blank. A terminal smaller than the display gets a one-line notice.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(TerminalCaps caps, int rows = kDisplayRows, int cols = kDisplayCols);

  // The terminal's size changed (or is first known): the next frame is a full repaint.
  void resize(int rows, int cols);
  // The terminal's screen is no longer known (after another program used it): repaint fully.
  void invalidate();
  // Another program wrote over the screen and its output is to stay visible: the next frames
  // draw only what the display changes from the frame last sent, from an unknown cursor
  // position and rendition.
  void draw_over();

  // The bytes for this frame; empty when the terminal already shows the display.
  std::string render(const Display& display);

  // Frames that change more cells than this are wrapped in synchronized output.
  static constexpr int kSyncThreshold = 240;

 private:
  enum class Shape { kBlock, kUnderline };

  bool too_small() const { return rows_ < kDisplayRows || cols_ < kDisplayCols; }
  std::string render_notice();
  void draw_cells(const Display& display, std::string& out);
  void draw_cursor(const Cursor& cursor, std::string& out);
  void move_to(int row, int col, std::string& out);
  std::string moves_along_row(int row, int from, int to) const;
  void set_pen(const Pen& pen, std::string& out);
  void put(int row, int col, const Cell& cell, std::string& out);
  Cell& shown(int row, int col) {
    VISTREL_CHECK(row >= 1 && row <= kDisplayRows && col >= 1 && col <= kDisplayCols);
    return frame_[static_cast<size_t>((row - 1) * kDisplayCols + col - 1)];
  }
  const Cell& shown(int row, int col) const {
    return frame_[static_cast<size_t>((row - 1) * kDisplayCols + col - 1)];
  }

  TerminalCaps caps_;
  int rows_;
  int cols_;
  bool full_ = true;        // the next frame clears and redraws everything
  bool reset_pen_ = false;  // the next frame starts with an SGR reset
  bool notice_shown_ = false;
  std::array<Cell, kDisplayRows * kDisplayCols> frame_{};
  Pen pen_{};
  // Where the terminal's cursor is; unknown after a write to the last column (the terminal then
  // waits to wrap, and terminals differ in what a relative move does from there).
  bool at_known_ = false;
  int at_row_ = 1;
  int at_col_ = 1;
  std::optional<bool> shown_visible_;
  std::optional<Shape> shown_shape_;
  int bells_ = 0;
};

}  // namespace platform
