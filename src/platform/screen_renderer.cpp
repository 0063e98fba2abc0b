// The renderer: touched rows compared and sent, row moves, cursor moves, renditions and the
// cursor's look.
#include "platform/screen_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr Cell kBlank{32, kNormalAttribute};
constexpr int kPageRows = kDisplayRows - 1;

// Cells written over unchanged ones stand in for a move only over a short stretch.
constexpr int kMaxRewrite = 8;

// At least this many changed cells at the end of a row that becomes blank are erased with EL.
constexpr int kMinErase = 4;

// Byte 0 shows as a blank, so it is kept as one: a blank already on the terminal is not resent.
Cell as_shown(Cell c) {
  if (c.ch == 0) c.ch = 32;
  return c;
}

int digits(int n) {
  return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

void append_number(std::string& out, int n) {
  if (n >= 100) out += static_cast<char>('0' + n / 100);
  if (n >= 10) out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

// "ESC [ n f", with n left out when it is 1 (the default of every move).
int csi_length(int n) {
  return 3 + (n == 1 ? 0 : digits(n));
}

void append_csi(std::string& out, int n, char f) {
  out += "\x1b[";
  if (n != 1) append_number(out, n);
  out += f;
}

int cup_length(int row, int col) {
  if (row == 1 && col == 1) return 3;
  return 3 + digits(row) + (col == 1 ? 0 : 1 + digits(col));
}

void append_cup(std::string& out, int row, int col) {
  out += "\x1b[";
  if (row != 1 || col != 1) append_number(out, row);
  if (col != 1) {
    out += ';';
    append_number(out, col);
  }
  out += 'H';
}

// The page rows are a scroll region and the soft-key row lies below it; relative moves across
// its margin differ between terminals, so the soft-key row is reached with absolute moves.
bool same_side_of_margin(int a, int b) {
  return (a <= kPageRows) == (b <= kPageRows);
}

void append_repeated(std::string& out, std::string_view s, int n) {
  for (int i = 0; i < n; ++i) out += s;
}

}  // namespace

ScreenRenderer::ScreenRenderer(const TerminalCaps& caps, int rows, int cols)
    : caps_(caps), glyphs_(glyph_table(caps)), rows_(rows), cols_(cols) {
  for (int a = 0; a < 256; ++a) {
    pens_[static_cast<size_t>(a)] = pen_of(static_cast<uint8_t>(a), caps_.colours);
  }
  out_.reserve(16 * 1024);
}

void ScreenRenderer::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  full_ = true;
  notice_shown_ = false;
}

void ScreenRenderer::invalidate() {
  full_ = true;
  notice_shown_ = false;
  at_ = At::kUnknown;
  region_ = Region::kUnknown;
  shown_visible_.reset();
  shown_shape_.reset();
}

void ScreenRenderer::draw_over() {
  full_ = false;
  notice_shown_ = false;
  at_ = At::kUnknown;
  region_ = Region::kUnknown;
  reset_pen_ = true;
  frame_trusted_ = false;
  shown_visible_.reset();
  shown_shape_.reset();
}

const std::string& ScreenRenderer::render(const Display& display) {
  out_.clear();
  if (too_small()) {
    bells_ = display.bell_count();
    render_notice();
    display.changes_presented();
    return out_;
  }
  const DisplayChanges& changes = display.changes();
  const bool full = full_;
  std::array<Span, kDisplayRows> spans;
  if (full) {
    start_full_repaint();
    spans.fill(Span{1, kDisplayCols});
  } else {
    if (reset_pen_) {
      out_ += "\x1b[m";
      pen_ = Pen{};
      reset_character_set();
    }
    if (changes.any()) {
      for (int r = 1; r <= kDisplayRows; ++r) {
        spans[static_cast<size_t>(r - 1)] = Span{changes.first(r), changes.last(r)};
      }
      if (!changes.moves().empty()) move_rows(changes, spans);
    }
  }
  reset_pen_ = false;

  const Cursor& cursor = display.cursor();
  if (!cursor.visible && shown_visible_ != false) {
    out_ += "\x1b[?25l";
    shown_visible_ = false;
  }
  int changed = 0;
  if (full || changes.any()) {
    for (int r = 1; r <= kDisplayRows; ++r) {
      const Span span = spans[static_cast<size_t>(r - 1)];
      if (span.first != 0) changed += draw_row(display, r, span);
    }
  }
  if (display.bell_count() != bells_) {
    out_ += '\a';
    bells_ = display.bell_count();
  }
  draw_cursor(cursor);
  if (caps_.synchronized_output && (full || changed > kSyncThreshold)) {
    out_.insert(0, "\x1b[?2026h");
    out_ += "\x1b[?2026l";
  }
  display.changes_presented();
  return out_;
}

void ScreenRenderer::render_notice() {
  if (notice_shown_) return;
  notice_shown_ = true;
  full_ = true;  // the page comes back whole once the window is large enough
  at_ = At::kUnknown;
  region_ = Region::kUnknown;
  pen_ = Pen{};
  shown_visible_ = false;
  out_ += "\x1b[m";
  if (caps_.scroll_region) out_ += "\x1b[r";
  reset_character_set();
  out_ += "\x1b[?25l\x1b[H\x1b[2J";
  const auto width = static_cast<size_t>(std::max(cols_, 0));
  std::string size = "Please make the window at least 80 x 25 (it is " + std::to_string(cols_) +
                     " x " + std::to_string(rows_) + ")";
  out_ += size.substr(0, width);
  if (rows_ >= 2) {
    out_ += "\x1b[2H";
    out_ += std::string_view("Keys wait for a larger window.").substr(0, width);
  }
}

void ScreenRenderer::start_full_repaint() {
  out_ += "\x1b[m";
  pen_ = Pen{};
  reset_character_set();
  if (caps_.scroll_region) {
    out_ += "\x1b[1;24r";
    region_ = Region::kPage;
  } else {
    region_ = Region::kWholeScreen;
  }
  out_ += "\x1b[H\x1b[2J";
  frame_.fill(kBlank);
  at_ = At::kKnown;
  at_row_ = 1;
  at_col_ = 1;
  full_ = false;
  frame_trusted_ = true;
}

void ScreenRenderer::move_rows(const DisplayChanges& changes,
                               std::array<Span, kDisplayRows>& spans) {
  if (!caps_.scroll_region) {
    // The terminal cannot move rows: every row a move went through is compared whole.
    for (const RowMove& m : changes.moves()) {
      for (int r = m.row; r <= kPageRows; ++r)
        spans[static_cast<size_t>(r - 1)] = {1, kDisplayCols};
    }
    return;
  }
  if (region_ != Region::kPage) {
    out_ += "\x1b[1;24r";  // moves the cursor home on some terminals, so it is not relied on
    region_ = Region::kPage;
    at_ = At::kUnknown;
  }
  set_pen(Pen{});  // the rows that come in take the current background on some terminals
  for (const RowMove& m : changes.moves()) {
    move_to(m.row, 1);
    append_csi(out_, m.count, m.insert ? 'L' : 'M');
    const auto row_of = [this](int r) { return frame_.begin() + (r - 1) * kDisplayCols; };
    if (m.insert) {
      std::copy_backward(row_of(m.row), row_of(kPageRows + 1 - m.count), row_of(kPageRows + 1));
      std::fill(row_of(m.row), row_of(m.row + m.count), kBlank);
    } else {
      std::copy(row_of(m.row + m.count), row_of(kPageRows + 1), row_of(m.row));
      std::fill(row_of(kPageRows + 1 - m.count), row_of(kPageRows + 1), kBlank);
    }
  }
}

int ScreenRenderer::draw_row(const Display& display, int row, Span span) {
  const Cell* want = display.row_cells(row);
  const Cell* have = frame_row(row);
  int changed = 0;
  for (int c = span.first; c <= span.last; ++c) {
    const Cell cell = as_shown(want[c - 1]);
    if (cell == have[c - 1]) continue;
    if (cell == kBlank) {
      if (const int erased = erase_rest(want, row, c); erased > 0) return changed + erased;
    }
    put(row, c, cell);
    ++changed;
  }
  return changed;
}

int ScreenRenderer::erase_rest(const Cell* want, int row, int col) {
  if (!caps_.erase_line) return 0;
  Cell* have = frame_row(row);
  int erased = 0;
  for (int k = col; k <= kDisplayCols; ++k) {
    if (as_shown(want[k - 1]) != kBlank) return 0;
    if (have[k - 1] != kBlank) ++erased;
  }
  if (erased < kMinErase) return 0;
  move_to(row, col);
  set_pen(Pen{});
  out_ += "\x1b[K";
  std::fill(have + col - 1, have + kDisplayCols, kBlank);
  return erased;
}

void ScreenRenderer::put(int row, int col, Cell cell) {
  move_to(row, col);
  set_pen(pens_[cell.attr]);
  const TerminalGlyph& glyph = glyphs_[cell.ch];
  if (glyph.line_set != line_set_) set_line_set(glyph.line_set);
  out_.append(glyph.bytes.data(), glyph.length);
  frame_row(row)[col - 1] = cell;
  if (col >= cols_) {
    at_ = caps_.last_column_waits ? At::kWaitingToWrap : At::kUnknown;
  } else {
    at_col_ = col + 1;
  }
}

void ScreenRenderer::set_pen(const Pen& pen) {
  if (pen == pen_) return;
  append_sgr_change(out_, pen_, pen, caps_.colours);
  pen_ = pen;
}

void ScreenRenderer::reset_character_set() {
  // Whatever was shifted in or designated, the terminal shows ASCII from here on (SI, then
  // ASCII as the G0 set); the line-drawing set is designated again where it is used.
  out_ += "\x0f\x1b(B";
  out_ += caps_.line_set_enable;
  line_set_ = false;
}

void ScreenRenderer::set_line_set(bool on) {
  out_ += on ? caps_.line_set_on : caps_.line_set_off;
  line_set_ = on;
}

// Moves, each with its length; -1 where the terminal has no way.
int ScreenRenderer::vertical_length(int from, int to) const {
  if (from == to) return 0;
  if (!same_side_of_margin(from, to)) return -1;
  const int n = std::abs(to - from);
  int best = caps_.relative_moves ? csi_length(n) : -1;
  const bool down = to > from;
  const int singles =
      down ? (caps_.line_feed_moves_down ? n : -1) : (caps_.reverse_index ? 2 * n : -1);
  if (singles >= 0 && (best < 0 || singles < best)) best = singles;
  return best;
}

void ScreenRenderer::append_vertical(int from, int to) {
  if (from == to) return;
  const int n = std::abs(to - from);
  const bool down = to > from;
  const int singles =
      down ? (caps_.line_feed_moves_down ? n : -1) : (caps_.reverse_index ? 2 * n : -1);
  if (singles >= 0 && (!caps_.relative_moves || singles < csi_length(n))) {
    append_repeated(out_, down ? "\n" : "\x1bM", n);
  } else {
    append_csi(out_, n, down ? 'B' : 'A');
  }
}

bool ScreenRenderer::rewrite_fits(int row, int from, int to) const {
  if (!frame_trusted_ || to - from > kMaxRewrite) return false;
  for (int c = from; c < to; ++c) {
    const Cell& cell = shown(row, c);
    if (pens_[cell.attr] != pen_ || glyphs_[cell.ch].line_set != line_set_) return false;
  }
  return true;
}

int ScreenRenderer::horizontal_length(int row, int from, int to) const {
  if (from == to) return 0;
  const int n = std::abs(to - from);
  int best = caps_.relative_moves ? csi_length(n) : -1;
  if (to < from) return best < 0 || n < best ? n : best;  // backspaces
  if (rewrite_fits(row, from, to)) {
    int rewrite = 0;
    for (int c = from; c < to; ++c) rewrite += glyphs_[shown(row, c).ch].length;
    if (best < 0 || rewrite < best) best = rewrite;
  }
  return best;
}

void ScreenRenderer::append_horizontal(int row, int from, int to) {
  if (from == to) return;
  const int n = std::abs(to - from);
  if (to < from) {
    if (!caps_.relative_moves || n < csi_length(n)) {
      append_repeated(out_, "\b", n);
    } else {
      append_csi(out_, n, 'D');
    }
    return;
  }
  if (rewrite_fits(row, from, to)) {
    int rewrite = 0;
    for (int c = from; c < to; ++c) rewrite += glyphs_[shown(row, c).ch].length;
    if (!caps_.relative_moves || rewrite < csi_length(n)) {
      for (int c = from; c < to; ++c) {
        const TerminalGlyph& glyph = glyphs_[shown(row, c).ch];
        out_.append(glyph.bytes.data(), glyph.length);
      }
      return;
    }
  }
  append_csi(out_, n, 'C');
}

void ScreenRenderer::move_to(int row, int col) {
  if (at_ == At::kKnown && at_row_ == row && at_col_ == col) return;
  enum class Way { kAbsolute, kFromHere, kFromRowStart } way = Way::kAbsolute;
  int best = cup_length(row, col);
  if (at_ != At::kUnknown) {
    const int v = vertical_length(at_row_, row);
    if (v >= 0) {
      if (at_ == At::kKnown) {
        const int h = horizontal_length(row, at_col_, col);
        if (h >= 0 && v + h < best) {
          best = v + h;
          way = Way::kFromHere;
        }
      }
      const int h = horizontal_length(row, 1, col);
      if (h >= 0 && 1 + v + h < best) {
        best = 1 + v + h;
        way = Way::kFromRowStart;
      }
    }
  }
  switch (way) {
    case Way::kAbsolute:
      append_cup(out_, row, col);
      break;
    case Way::kFromHere:
      append_vertical(at_row_, row);
      append_horizontal(row, at_col_, col);
      break;
    case Way::kFromRowStart:
      out_ += '\r';
      append_vertical(at_row_, row);
      append_horizontal(row, 1, col);
      break;
  }
  at_ = At::kKnown;
  at_row_ = row;
  at_col_ = col;
}

void ScreenRenderer::draw_cursor(const Cursor& cursor) {
  if (!cursor.visible) return;
  move_to(cursor.row, cursor.col);
  // Scan lines from the top half of the cell down make a block; the bottom lines an underline.
  const Shape shape = cursor.start >= 5 ? Shape::kUnderline : Shape::kBlock;
  if (caps_.has_cursor_shape() && shown_shape_ != shape) {
    out_ += shape == Shape::kBlock ? caps_.cursor_block : caps_.cursor_underline;
    shown_shape_ = shape;
  }
  if (shown_visible_ != true) {
    out_ += "\x1b[?25h";
    shown_visible_ = true;
  }
}

}  // namespace platform
