// The diff renderer: cells, cursor moves, renditions and the cursor's look.
#include "platform/screen_renderer.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr Cell kBlank{32, kNormalAttribute};

// Byte 0 shows as a blank, so it is kept as one: a blank already on the terminal is not resent.
Cell as_shown(Cell c) {
  if (c.ch == 0) c.ch = 32;
  return c;
}

bool is_blank(const Cell& c) {
  return c == kBlank;
}

// "ESC [ n f", with n left out when it is 1 (the default of every move).
std::string csi_n(int n, char f) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += f;
  return s;
}

std::string cup(int row, int col) {
  std::string s = "\x1b[";
  if (row != 1 || col != 1) s += std::to_string(row);
  if (col != 1) {
    s += ';';  // appended in two steps: GCC 12 gives a false -Wrestrict for ";" + string at -O3
    s += std::to_string(col);
  }
  s += 'H';
  return s;
}

// Cells written over unchanged ones stand in for a move only over a short stretch.
constexpr int kMaxRewrite = 8;

// At least this many changed cells at the end of a row that becomes blank are erased with EL.
constexpr int kMinErase = 4;

}  // namespace

ScreenRenderer::ScreenRenderer(TerminalCaps caps, int rows, int cols)
    : caps_(caps), rows_(rows), cols_(cols) {}

void ScreenRenderer::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  full_ = true;
  notice_shown_ = false;
}

void ScreenRenderer::invalidate() {
  full_ = true;
  notice_shown_ = false;
  at_known_ = false;
  shown_visible_.reset();
  shown_shape_.reset();
}

void ScreenRenderer::draw_over() {
  full_ = false;
  notice_shown_ = false;
  at_known_ = false;
  reset_pen_ = true;
  shown_visible_.reset();
  shown_shape_.reset();
}

std::string ScreenRenderer::render(const Display& display) {
  if (too_small()) {
    bells_ = display.bell_count();
    return render_notice();
  }
  std::string out;
  int changed = 0;
  if (!full_) {
    for (int r = 1; r <= kDisplayRows; ++r) {
      for (int c = 1; c <= kDisplayCols; ++c) {
        if (as_shown(display.cell(r, c)) != shown(r, c)) ++changed;
      }
    }
  }
  const bool sync = caps_.synchronized_output && (full_ || changed > kSyncThreshold);
  if (sync) out += "\x1b[?2026h";
  if (reset_pen_ && !full_) {
    out += "\x1b[0m";
    pen_ = Pen{};
  }
  reset_pen_ = false;
  if (full_) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    pen_ = Pen{};
    frame_.fill(kBlank);
    at_known_ = true;
    at_row_ = 1;
    at_col_ = 1;
    full_ = false;
  }
  const Cursor& cursor = display.cursor();
  if (!cursor.visible && shown_visible_ != false) {
    out += "\x1b[?25l";
    shown_visible_ = false;
  }
  draw_cells(display, out);
  if (display.bell_count() != bells_) {
    out += '\a';
    bells_ = display.bell_count();
  }
  draw_cursor(cursor, out);
  if (sync) out += "\x1b[?2026l";
  return out;
}

std::string ScreenRenderer::render_notice() {
  if (notice_shown_) return {};
  notice_shown_ = true;
  full_ = true;  // the page comes back whole once the window is large enough
  at_known_ = false;
  pen_ = Pen{};
  shown_visible_ = false;
  std::string text = "Please make the window at least 80 x 25 (it is " + std::to_string(cols_) +
                     " x " + std::to_string(rows_) + ")";
  text.resize(std::min(text.size(), static_cast<size_t>(std::max(cols_, 0))));
  return "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + text;
}

void ScreenRenderer::draw_cells(const Display& display, std::string& out) {
  for (int r = 1; r <= kDisplayRows; ++r) {
    for (int c = 1; c <= kDisplayCols; ++c) {
      const Cell want = as_shown(display.cell(r, c));
      if (want == shown(r, c)) continue;
      if (is_blank(want)) {
        // The rest of the row turning blank is one erase rather than many blanks.
        int changed = 0;
        bool all_blank = true;
        for (int k = c; k <= kDisplayCols && all_blank; ++k) {
          all_blank = is_blank(as_shown(display.cell(r, k)));
          if (!is_blank(shown(r, k))) ++changed;
        }
        if (all_blank && changed >= kMinErase) {
          move_to(r, c, out);
          set_pen(Pen{}, out);
          out += "\x1b[K";
          for (int k = c; k <= kDisplayCols; ++k) shown(r, k) = kBlank;
          break;
        }
      }
      put(r, c, want, out);
    }
  }
}

void ScreenRenderer::put(int row, int col, const Cell& cell, std::string& out) {
  move_to(row, col, out);
  set_pen(pen_of(cell.attr), out);
  out += cp437_glyph_utf8(cell.ch);
  shown(row, col) = cell;
  if (col >= cols_) {
    at_known_ = false;  // waiting to wrap
  } else {
    at_col_ = col + 1;
  }
}

void ScreenRenderer::set_pen(const Pen& pen, std::string& out) {
  out += sgr_change(pen_, pen, caps_.bright_colours);
  pen_ = pen;
}

std::string ScreenRenderer::moves_along_row(int row, int from, int to) const {
  if (from == to) return {};
  if (to < from) {
    const int n = from - to;
    std::string back = csi_n(n, 'D');
    if (n < static_cast<int>(back.size())) back = std::string(static_cast<size_t>(n), '\b');
    return back;
  }
  const int n = to - from;
  std::string forward = csi_n(n, 'C');
  if (n <= kMaxRewrite) {
    // Writing the cells that are already there moves the cursor too, if the rendition fits.
    std::string rewrite;
    bool fits = true;
    for (int c = from; c < to && fits; ++c) {
      fits = pen_of(shown(row, c).attr) == pen_;
      rewrite += cp437_glyph_utf8(shown(row, c).ch);
    }
    if (fits && rewrite.size() < forward.size()) return rewrite;
  }
  return forward;
}

void ScreenRenderer::move_to(int row, int col, std::string& out) {
  if (at_known_ && at_row_ == row && at_col_ == col) return;
  std::string best = cup(row, col);
  if (at_known_) {
    const int dy = row - at_row_;
    std::string vertical;
    if (dy > 0) {
      vertical = csi_n(dy, 'B');
      if (dy < static_cast<int>(vertical.size()))
        vertical = std::string(static_cast<size_t>(dy), '\n');
    } else if (dy < 0) {
      vertical = csi_n(-dy, 'A');
    }
    auto consider = [&](const std::string& way) {
      if (way.size() < best.size()) best = way;
    };
    consider(vertical + moves_along_row(row, at_col_, col));
    consider("\r" + vertical + moves_along_row(row, 1, col));
  }
  out += best;
  at_known_ = true;
  at_row_ = row;
  at_col_ = col;
}

void ScreenRenderer::draw_cursor(const Cursor& cursor, std::string& out) {
  if (!cursor.visible) return;
  move_to(cursor.row, cursor.col, out);
  // Scan lines from the top half of the cell down make a block; the bottom lines an underline.
  const Shape shape = cursor.start >= 5 ? Shape::kUnderline : Shape::kBlock;
  if (caps_.cursor_shape && shown_shape_ != shape) {
    out += shape == Shape::kBlock ? "\x1b[2 q" : "\x1b[4 q";
    shown_shape_ = shape;
  }
  if (shown_visible_ != true) {
    out += "\x1b[?25h";
    shown_visible_ = true;
  }
}

}  // namespace platform
