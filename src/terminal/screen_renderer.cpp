// The renderer: touched rows compared and sent, row moves, cursor moves, renditions and the
// cursor's look.
#include "terminal/screen_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace terminal {
namespace {

constexpr console::Cell kBlank{32, console::kNormalAttribute};
constexpr Pen kDefaultPen{};
constexpr int kPageRows = console::kDisplayRows - 1;

constexpr auto row_of(console::Cell cell) {
  std::array<console::Cell, console::kDisplayCols> row{};
  row.fill(cell);
  return row;
}
// A row of blanks, and of the page's blanks (design cells in the same colours).
constexpr auto kBlankRow = row_of(kBlank);
constexpr auto kDesignBlankRow = row_of(console::Cell{32, console::kNormalAttribute, true});

// Cells written over unchanged ones stand in for a move only over a short stretch.
constexpr int kMaxRewrite = 8;

// At least this many changed cells at the end of a row that becomes blank are erased with EL.
constexpr int kMinErase = 4;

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
  const int own_colours = caps_.own_colours ? caps_.colours : 0;
  for (int a = 0; a < 256; ++a) {
    pens_[static_cast<size_t>(a)] = pen_of(static_cast<uint8_t>(a), own_colours);
    pens_[static_cast<size_t>(a) + 256] = pen_of(static_cast<uint8_t>(a), caps_.colours);
    design_as_own_[static_cast<size_t>(a)] =
        pens_[static_cast<size_t>(a)] == pens_[static_cast<size_t>(a) + 256];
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

const std::string& ScreenRenderer::render(const console::Display& display) {
  out_.clear();
  if (too_small()) {
    bells_ = display.bell_count();
    render_notice();
    display.changes_presented();
    return out_;
  }
  const console::DisplayChanges& changes = display.changes();
  const bool full = full_;
  uint32_t whole_rows = 0;  // rows compared across all their columns
  if (full) {
    start_full_repaint();
    whole_rows = (1u << console::kDisplayRows) - 1;
  } else if (!changes.moves().empty()) {
    whole_rows = move_rows(changes);
  }

  const console::Cursor& cursor = display.cursor();
  if (!cursor.visible && shown_visible_ != false) {
    out_ += "\x1b[?25l";
    shown_visible_ = false;
  }
  // The soft-key row goes first, so the frame ends in the rendition of the page, where the
  // cursor is: a later move can then write the page's cells again instead of sending a move.
  const uint32_t rows = whole_rows | (full ? 0 : changes.touched_rows());
  const uint32_t soft_key_row = 1u << (console::kSoftKeyRow - 1);
  // Changed cells are counted only as far as they choose synchronized output: once past its
  // threshold, or without it, an erased stretch need not be counted to its end.
  const bool counts = caps_.synchronized_output && !full;
  int changed = 0;
  for (uint32_t left = rows; left != 0;) {
    const int r = (left & soft_key_row) ? console::kSoftKeyRow : __builtin_ctz(left) + 1;
    left &= ~(1u << (r - 1));
    const bool whole = (whole_rows >> (r - 1)) & 1;
    counted_ = counts ? kSyncThreshold + 1 - changed : 0;
    changed +=
        draw_row(display, r,
                 whole ? Span{1, console::kDisplayCols} : Span{changes.first(r), changes.last(r)});
  }
  if (display.bell_count() != bells_) {
    out_ += kBell;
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
    out_ += std::string_view("Until then keys are ignored, each with a bell.").substr(0, width);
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
  for (int r = 1; r <= console::kDisplayRows; ++r) {
    std::memcpy(frame_row(r), kBlankRow.data(), sizeof kBlankRow);
  }
  at_ = At::kKnown;
  at_row_ = 1;
  at_col_ = 1;
  full_ = false;
}

uint32_t ScreenRenderer::move_rows(const console::DisplayChanges& changes) {
  if (!caps_.scroll_region) {
    // The terminal cannot move rows: every row a move went through is compared whole.
    uint32_t rows = 0;
    for (const console::RowMove& m : changes.moves()) {
      for (int r = m.row; r <= kPageRows; ++r) rows |= 1u << (r - 1);
    }
    return rows;
  }
  if (region_ != Region::kPage) {
    out_ += "\x1b[1;24r";  // moves the cursor home on some terminals, so it is not relied on
    region_ = Region::kPage;
    at_ = At::kUnknown;
  }
  set_pen(Pen{});  // the rows that come in take the current background on some terminals
  for (const console::RowMove& m : changes.moves()) {
    move_to(m.row, 1, &kDefaultPen);
    append_csi(out_, m.count, m.insert ? 'L' : 'M');
    const auto row_of = [this](int r) { return frame_.begin() + (r - 1) * console::kDisplayCols; };
    if (m.insert) {
      std::copy_backward(row_of(m.row), row_of(kPageRows + 1 - m.count), row_of(kPageRows + 1));
      std::fill(row_of(m.row), row_of(m.row + m.count), kBlank);
    } else {
      std::copy(row_of(m.row + m.count), row_of(kPageRows + 1), row_of(m.row));
      std::fill(row_of(kPageRows + 1 - m.count), row_of(kPageRows + 1), kBlank);
    }
  }
  return 0;
}

console::Cell ScreenRenderer::as_shown(console::Cell c) const {
  if (c.ch == 0) c.ch = 32;
  if (c.design && design_as_own_[c.attr]) c.design = false;
  return c;
}

int ScreenRenderer::draw_row(const console::Display& display, int row, Span span) {
  const console::Cell* want = display.row_cells(row);
  const console::Cell* have = frame_row(row);
  int changed = 0;
  // The frame holds cells as shown, so a span whose cells are the frame's byte for byte shows
  // already; passed over with one compare.
  if (span.first >= 1 && span.last >= span.first &&
      std::memcmp(want + span.first - 1, have + span.first - 1,
                  sizeof(console::Cell) * static_cast<size_t>(span.last - span.first + 1)) == 0) {
    return 0;
  }
  console::Cell* frame = frame_row(row);
  // Glyphs sent where the cursor already stands gather here and go out together, before
  // anything else is sent.
  std::array<char, 3 * console::kDisplayCols + 2> run;
  size_t run_length = 0;
  const auto flush = [this, &run, &run_length] {
    out_.append(run.data(), run_length);
    run_length = 0;
  };
  int same_pen = -1;  // the pen index known to be the terminal's rendition
  for (int c = span.first; c <= span.last; ++c) {
    const console::Cell cell = as_shown(want[c - 1]);
    if (cell == have[c - 1]) continue;
    if (cell == kBlank) {
      flush();
      if (const int erased = erase_rest(want, row, c, counted_ - changed); erased > 0) {
        return changed + erased;
      }
    }
    ++changed;
    // The cursor already there, or a gap of a cell or two before it that move_to would write
    // again, in the rendition and character set the cell needs, before the last column: the
    // glyph alone (after the gap's), as put would send it.
    if (at_ == At::kKnown && at_row_ == row && c < cols_ && at_col_ <= c && c - at_col_ <= 2) {
      const TerminalGlyph& glyph = glyphs_[cell.ch];
      const int pen_index = cell.attr + (cell.design ? 256 : 0);
      bool here = glyph.line_set == line_set_ &&
                  (pen_index == same_pen || pens_[static_cast<size_t>(pen_index)] == pen_);
      if (here && at_col_ < c) {
        int gap_length = 0;
        for (int k = at_col_; k < c && here; ++k) {
          const TerminalGlyph& gap = glyphs_[frame[k - 1].ch];
          here = pen_for(frame[k - 1]) == pen_ && gap.line_set == line_set_;
          gap_length += gap.length;
        }
        here = here && gap_length <= 2;
        for (int k = at_col_; k < c && here; ++k) {
          const TerminalGlyph& gap = glyphs_[frame[k - 1].ch];
          run[run_length] = gap.bytes[0];
          run[run_length + 1] = gap.bytes[1];
          run_length += gap.length;
        }
      }
      if (here) {
        same_pen = pen_index;
        run[run_length] = glyph.bytes[0];
        run[run_length + 1] = glyph.bytes[1];
        run[run_length + 2] = glyph.bytes[2];
        run_length += glyph.length;
        frame[c - 1] = cell;
        at_col_ = c + 1;
        continue;
      }
    }
    flush();
    put(row, c, cell);
    same_pen = -1;
  }
  flush();
  return changed;
}

int ScreenRenderer::erase_rest(const console::Cell* want, int row, int col, int counted) {
  if (!caps_.erase_line) return 0;
  console::Cell* have = frame_row(row);
  const int rest = console::kDisplayCols - col + 1;
  const size_t rest_bytes = sizeof(console::Cell) * static_cast<size_t>(rest);
  // The rest of the row blank, as the page's blanks or the program's own are: one compare.
  const bool blank_rest = std::memcmp(want + col - 1, kBlankRow.data(), rest_bytes) == 0 ||
                          (design_as_own_[kBlank.attr] &&
                           std::memcmp(want + col - 1, kDesignBlankRow.data(), rest_bytes) == 0);
  for (int k = col; !blank_rest && k <= console::kDisplayCols; ++k) {
    const console::Cell& w = want[k - 1];
    // as_shown(w) == kBlank, without building the cell
    if ((w.ch != 32 && w.ch != 0) || w.attr != kBlank.attr ||
        (w.design && !design_as_own_[kBlank.attr])) {
      return 0;
    }
  }
  // The cells the erase changes, counted as far as they matter: to kMinErase, or to counted.
  const int enough = std::max(kMinErase, counted);
  int erased = 0;
  for (int k = col; k <= console::kDisplayCols && erased < enough; ++k) {
    const console::Cell& h = have[k - 1];
    erased += h.ch != kBlank.ch || h.attr != kBlank.attr || h.design;
  }
  if (erased < kMinErase) return 0;
  if (at_ == At::kKnown && row == at_row_ + 1 && col == at_col_ && caps_.line_feed_moves_down &&
      same_side_of_margin(at_row_, row)) {
    // The row below in the same column (an erased page, row after row): a line feed, the one
    // byte move_to's search would choose, without the search.
    out_ += '\n';
    at_row_ = row;
  } else {
    move_to(row, col, &kDefaultPen);
  }
  set_pen(Pen{});
  out_ += "\x1b[K";
  std::memcpy(have + col - 1, kBlankRow.data(), rest_bytes);
  return erased;
}

void ScreenRenderer::put(int row, int col, console::Cell cell) {
  const Pen& pen = pen_for(cell);
  move_to(row, col, &pen, true);
  set_pen(pen);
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

// A vertical move the shortest way, or none (length -1) where relative moves are not to be used.
ScreenRenderer::Step ScreenRenderer::vertical(int from, int to) const {
  if (from == to) return Step{0, Step::kNone, 0, {}};
  if (!same_side_of_margin(from, to)) return Step{-1, Step::kNone, 0, {}};
  const int n = std::abs(to - from);
  const bool down = to > from;
  Step best{-1, Step::kNone, n, {}};
  if (caps_.relative_moves) best = Step{csi_length(n), down ? Step::kCsiDown : Step::kCsiUp, n, {}};
  const bool singles = down ? caps_.line_feed_moves_down : caps_.reverse_index;
  const int single_length = down ? n : 2 * n;
  if (singles && (best.length < 0 || single_length < best.length)) {
    best = Step{single_length, down ? Step::kLineFeeds : Step::kReverseIndexes, n, {}};
  }
  return best;
}

// A move along the row the shortest way: backspaces or CUB, CUF, or the cells written again.
ScreenRenderer::Step ScreenRenderer::horizontal(int row, int from, int to, const Pen* next) const {
  if (from == to) return Step{0, Step::kNone, 0, {}};
  const int n = std::abs(to - from);
  Step best{-1, Step::kNone, n, {}};
  if (caps_.relative_moves)
    best = Step{csi_length(n), to < from ? Step::kCsiLeft : Step::kCsiRight, n, {}};
  if (to < from) {
    if (best.length < 0 || n < best.length) best = Step{n, Step::kBackspaces, n, {}};
    return best;
  }
  if (best.length < 0 || best.length > 1) {
    Pen pen;
    const int rewrite = rewrite_length(row, from, to, next, pen);
    if (rewrite >= 0 && (best.length < 0 || rewrite < best.length)) {
      best = Step{rewrite, Step::kRewrite, n, pen};
    }
  }
  return best;
}

void ScreenRenderer::append_step(const Step& step, int row, int from) {
  switch (step.kind) {
    case Step::kNone:
      break;
    case Step::kLineFeeds:
      append_repeated(out_, "\n", step.count);
      break;
    case Step::kReverseIndexes:
      append_repeated(out_, "\x1bM", step.count);
      break;
    case Step::kBackspaces:
      append_repeated(out_, "\b", step.count);
      break;
    case Step::kCsiUp:
      append_csi(out_, step.count, 'A');
      break;
    case Step::kCsiDown:
      append_csi(out_, step.count, 'B');
      break;
    case Step::kCsiRight:
      append_csi(out_, step.count, 'C');
      break;
    case Step::kCsiLeft:
      append_csi(out_, step.count, 'D');
      break;
    case Step::kRewrite:
      set_pen(step.pen);
      for (int c = from; c < from + step.count; ++c) {
        const TerminalGlyph& glyph = glyphs_[shown(row, c).ch];
        out_.append(glyph.bytes.data(), glyph.length);
      }
      break;
  }
}

int ScreenRenderer::rewrite_length(int row, int from, int to, const Pen* next, Pen& pen) const {
  if (to - from > kMaxRewrite) return -1;
  pen = pen_for(shown(row, from));
  int length = 0;
  for (int c = from; c < to; ++c) {
    const console::Cell& cell = shown(row, c);
    const TerminalGlyph& glyph = glyphs_[cell.ch];
    if (pen_for(cell) != pen || glyph.line_set != line_set_) return -1;
    length += glyph.length;
  }
  if (pen != pen_) {
    // The rendition changes for the cells, and from theirs to the next one written.
    length += static_cast<int>(sgr_change_size(pen_, pen, caps_.colours));
    if (next) {
      length += static_cast<int>(sgr_change_size(pen, *next, caps_.colours)) -
                static_cast<int>(sgr_change_size(pen_, *next, caps_.colours));
    }
  }
  return length;
}

void ScreenRenderer::move_to(int row, int col, const Pen* next, bool glyph_next) {
  if (at_ == At::kKnown && at_row_ == row && at_col_ == col) return;
  // A gap of a cell or two along the row whose glyphs take two bytes at most in the rendition
  // in use: writing them again is shorter than any move (CUF alone takes three), so it is what
  // the search below would choose; taken without the search.
  if (at_ == At::kKnown && at_row_ == row && col > at_col_ && col - at_col_ <= 2) {
    int length = 0;
    bool same = true;
    for (int c = at_col_; c < col && same; ++c) {
      const console::Cell& cell = shown(row, c);
      const TerminalGlyph& glyph = glyphs_[cell.ch];
      same = pen_for(cell) == pen_ && glyph.line_set == line_set_;
      length += glyph.length;
    }
    if (same && length <= 2) {
      for (int c = at_col_; c < col; ++c) {
        const TerminalGlyph& glyph = glyphs_[shown(row, c).ch];
        out_.append(glyph.bytes.data(), glyph.length);
      }
      at_col_ = col;
      return;
    }
  }
  // A glyph written while the cursor waits after the last column starts the next row by
  // itself, where auto margins wrap it; not at the page's bottom margin, where it would scroll.
  if (glyph_next && at_ == At::kWaitingToWrap && caps_.auto_margins && col == 1 &&
      row == at_row_ + 1 && at_row_ < kPageRows && region_ != Region::kUnknown) {
    at_ = At::kKnown;
    at_row_ = row;
    at_col_ = col;
    return;
  }
  int best = cup_length(row, col);
  bool relative = false;
  bool from_row_start = false;
  Step down{}, along{};
  if (at_ != At::kUnknown) {
    const Step v = vertical(at_row_, row);
    if (v.length >= 0) {
      if (at_ == At::kKnown) {
        const Step h = horizontal(row, at_col_, col, next);
        if (h.length >= 0 && v.length + h.length < best) {
          best = v.length + h.length;
          relative = true;
          down = v;
          along = h;
        }
      }
      // From the start of the row: a carriage return, then at least a byte unless at column 1.
      if (1 + v.length + (col > 1 ? 1 : 0) < best) {
        const Step h = horizontal(row, 1, col, next);
        if (h.length >= 0 && 1 + v.length + h.length < best) {
          best = 1 + v.length + h.length;
          relative = true;
          from_row_start = true;
          down = v;
          along = h;
        }
      }
    }
  }
  if (!relative) {
    append_cup(out_, row, col);
  } else {
    if (from_row_start) out_ += '\r';
    append_step(down, row, 0);
    append_step(along, row, from_row_start ? 1 : at_col_);
  }
  at_ = At::kKnown;
  at_row_ = row;
  at_col_ = col;
}

void ScreenRenderer::draw_cursor(const console::Cursor& cursor) {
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

}  // namespace terminal
