// Turns the display into the bytes that bring a terminal from the frame last sent to this one.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "console/check.h"
#include "console/display.h"
#include "terminal/pen.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_glyphs.h"

namespace terminal {

// The terminal's bell: rung for the display's bells, and by the terminal for the keys it
// drops while the window is too small.
inline constexpr char kBell = '\a';

// Pure: it keeps what the terminal shows (cells, rendition, cursor, scroll region) and returns
// escape sequences and glyphs; the caller writes them. It looks only at the rows the display's
// writes touched, within their spans, and sends only the cells that differ, with the shortest
// cursor moves and SGR only where the rendition changes; rows the display moved as a block are
// moved on the terminal with insert or delete line inside the page's scroll region. Every cell
// goes out as its glyph (see terminal_glyphs.h), never as the raw byte. The display is drawn at
// the top left of the terminal; the rest stays blank. A terminal smaller than the display gets
// a notice instead.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(const TerminalCaps& caps, int rows = console::kDisplayRows,
                          int cols = console::kDisplayCols);

  // The terminal's size changed (or is first known): the next frame is a full repaint.
  void resize(int rows, int cols);
  // What the terminal shows is no longer known (another program or a stray write may have
  // changed any of it): the next frame forgets the cells, rendition, cursor and scroll region
  // it believes are there and sends every cell again from an absolute position.
  void invalidate();

  bool too_small() const { return rows_ < console::kDisplayRows || cols_ < console::kDisplayCols; }

  // The bytes for this frame, empty when the terminal already shows the display; valid until
  // the next call. Marks the display's changes as presented.
  const std::string& render(const console::Display& display);

  // Frames that change more cells than this are wrapped in synchronized output.
  static constexpr int kSyncThreshold = 240;

 private:
  enum class Shape { kBlock, kUnderline };
  // Where the terminal's cursor is known to be. After a write into the last column it waits
  // there to wrap; only a carriage return or an absolute move is relied on from there.
  enum class At { kKnown, kWaitingToWrap, kUnknown };
  enum class Region { kUnknown, kWholeScreen, kPage };
  struct Span {
    int first = 0;  // 0: nothing to look at
    int last = 0;
  };

  void render_notice();
  void start_full_repaint();
  // Moves the rows on the terminal as the display moved them; returns the rows to compare
  // whole instead where the terminal cannot.
  uint32_t move_rows(const console::DisplayChanges& changes);
  // Both return the cells they changed, counted exactly up to counted_ (draw_row) or counted
  // (past it a count may stop short), erase_rest's at least to kMinErase, or 0 when it erases
  // nothing.
  int draw_row(const console::Display& display, int row, Span span);
  int erase_rest(const console::Cell* want, int row, int col, int counted);
  void put(int row, int col, console::Cell cell);
  void draw_cursor(const console::Cursor& cursor);
  // One part of a cursor move: how many bytes it takes, what it sends, and for cells written
  // again their rendition.
  struct Step {
    enum Kind {
      kNone,
      kLineFeeds,
      kReverseIndexes,
      kBackspaces,
      kCsiUp,
      kCsiDown,
      kCsiRight,
      kCsiLeft,
      kRewrite
    };
    int length = 0;  // -1: no way
    Kind kind = kNone;
    int count = 0;
    Pen pen{};
  };

  // Moves the cursor the shortest way; next is the rendition of what is written there, if
  // anything is, and glyph_next says a glyph is written there at once.
  void move_to(int row, int col, const Pen* next = nullptr, bool glyph_next = false);
  Step vertical(int from, int to) const;
  Step horizontal(int row, int from, int to, const Pen* next) const;
  void append_step(const Step& step, int row, int from);
  // Bytes to write cells from..to-1 of the row again as a move, in their rendition (pen), or -1.
  int rewrite_length(int row, int from, int to, const Pen* next, Pen& pen) const;
  void set_pen(const Pen& pen);
  void set_line_set(bool on);
  void reset_character_set();
  console::Cell* frame_row(int row) {
    VISTREL_CHECK(row >= 1 && row <= console::kDisplayRows);
    return &frame_[static_cast<size_t>((row - 1) * console::kDisplayCols)];
  }
  const console::Cell& shown(int row, int col) const {
    return frame_[static_cast<size_t>((row - 1) * console::kDisplayCols + col - 1)];
  }

  TerminalCaps caps_;
  GlyphTable glyphs_;
  // The rendition of each attribute: the program's own cells first, then the design's.
  std::array<Pen, 512> pens_{};
  // For each attribute, whether the design's rendition is the program's own.
  std::array<bool, 256> design_as_own_{};
  // A cell as the terminal shows it, so that cells that look the same compare equal: byte 0
  // shows as a blank (a blank already on the terminal is not resent), and a design cell
  // whose colours are the same as the program's own is kept as one of those.
  console::Cell as_shown(console::Cell c) const;
  const Pen& pen_for(const console::Cell& cell) const {
    return pens_[static_cast<size_t>(cell.attr) + (cell.design ? 256 : 0)];
  }
  int rows_;
  int cols_;
  bool full_ = true;  // the next frame clears and redraws everything
  bool notice_shown_ = false;
  std::array<console::Cell, console::kDisplayRows * console::kDisplayCols> frame_{};
  Pen pen_{};
  bool line_set_ = false;  // shifted into the line-drawing set
  At at_ = At::kUnknown;
  int at_row_ = 1;
  int at_col_ = 1;
  Region region_ = Region::kUnknown;
  std::optional<bool> shown_visible_;
  std::optional<Shape> shown_shape_;
  int bells_ = 0;
  // The changed cells of the row being drawn that still decide synchronized output.
  int counted_ = 0;
  std::string out_;
};

}  // namespace terminal
