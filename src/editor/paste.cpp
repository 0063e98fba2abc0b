// Placing a pasted text cell by cell, and showing the rows it wrote.
#include "editor/paste.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/cp437.h"
#include "console/utf8.h"
#include "editor/app.h"

namespace editor {
namespace {

constexpr int kTabCells = 8;

// The page cell a pasted character goes to, or nothing when it is cut.
std::optional<uint8_t> pasted_byte(char32_t c) {
  // The caller has already handled tabs and line ends, so the control characters that get here are
  // dropped.
  if (c < 32 || c == 127 || c == '"') return std::nullopt;
  return console::unicode_to_cp437(c);
}

}  // namespace

// Row and column are plain ints that run on past the page's edge: cut characters still count,
// nothing wraps, and a later line starts in its right place.
PageCursor place_pasted_text(Grid& page, PageCursor from, std::string_view text, uint8_t attr) {
  int row = from.row;
  int col = from.col;
  size_t at = 0;
  while (at < text.size()) {
    const char byte = text[at];
    if (byte == '\r' || byte == '\n') {
      // CR LF is passed in one step, so it moves down one row, not two; the size test covers a CR
      // that ends the text.
      at += byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
      ++row;
      col = from.col;
      continue;
    }
    // Printable ASCII is its own code page 437 byte, as the decoding below would find.
    if (byte >= 0x20 && byte < 0x7F) {
      ++at;
      // A dropped quote takes up no column: a"b fills two neighbouring cells.
      if (byte == '"') continue;
      if (row <= kPageRows && col <= kPageCols) {
        page.put(row, col, PageCell{static_cast<uint8_t>(byte), attr});
      }
      ++col;
      continue;
    }
    const console::Utf8Char u = console::decode_utf8(text.substr(at));
    // Added before the kind is looked at, so bytes that decode to no character are passed over
    // too.
    at += u.length;
    if (u.kind != console::Utf8Char::Kind::kChar) continue;
    if (u.c == '\t') {
      // Added to the column, not rounded to a tab stop: column 3 becomes 11.
      col += kTabCells;
      continue;
    }
    const std::optional<uint8_t> cell = pasted_byte(u.c);
    if (!cell) continue;
    if (row <= kPageRows && col <= kPageCols) page.put(row, col, PageCell{*cell, attr});
    ++col;
  }
  // A character placed in column 80 leaves col at 81, which comes back to 80.
  return PageCursor{static_cast<int16_t>(std::min(row, kPageRows)),
                    static_cast<int16_t>(std::min(col, kPageCols))};
}

void paste(App& app) {
  std::optional<std::string> text = app.console.keyboard().take_paste();
  if (!text) return;
  EditorState& ed = app.state.editor;
  const PageCursor from{ed.cursor_row, ed.cursor_col};
  const PageCursor to = place_pasted_text(ed.screen, from, *text, ed.pen);
  console::Display& display = app.console.display();
  // Each row is redrawn from the starting column to its end, however short its pasted line. A cell
  // is two bytes, so column 10 starts at byte 18.
  for (int r = from.row; r <= to.row && from.col <= kPageCols; ++r) {
    display.locate(r, from.col, false);
    display.write_design_cells(
        r, from.col, ed.screen.row_pairs(r).subspan(static_cast<size_t>(2 * (from.col - 1))));
  }
  ed.cursor_row = to.row;
  ed.cursor_col = to.col;
  display.locate(ed.cursor_row, ed.cursor_col, true);
}

}  // namespace editor
