// Writing the page as ANSI art and reading ANSI art into it.
#include "files/ansi_art.h"

#include <algorithm>

#include "files/attribute_sgr.h"
#include "files/sauce_record.h"
#include "files/sgr_state.h"

namespace files {
namespace {

// Writes a page grid out as characters and escape sequences, and plays such a text back onto a
// grid. Encoding walks the cells row by row and carries the current attribute along, so a sequence
// appears just where the attribute changes. Decoding goes byte by byte: one ArtCursor holds
// position, rendition and cuts, while read_escape finds where a sequence ends and hands control
// sequences to that cursor. The cursor blanks the grid when it is built, so cells the text skips
// end up default.
constexpr char kEscape = 27;
constexpr int kTabWidth = 8;
constexpr int kLastRow = 99999;  // how far down the cursor may go; anything there is cut

bool is_default(editor::PageCell cell) {
  return cell == editor::PageCell{};
}

// A cursor over the page, its rows and columns from 0.
class ArtCursor {
 public:
  ArtCursor(int width, editor::Grid& grid) : width_(width), grid_(grid) { clear_page(); }

  void put(uint8_t ch) {
    // Characters that are cut still move the cursor, so those after them land where they belong:
    // at width 160, columns 81 to 160 are dropped and the row wraps after 160.
    if (row_ >= editor::kPageRows) {
      cuts_.rows = true;
    } else if (col_ >= editor::kPageCols) {
      cuts_.columns = true;
    } else {
      grid_.put(row_ + 1, col_ + 1, editor::PageCell{ch, sgr_.attribute()});
    }
    // Wraps as soon as the last column is filled, so a CR LF after a full row would add an empty
    // one; encode_ansi_art writes none there.
    if (++col_ >= width_) new_line();
  }
  void new_line() {
    col_ = 0;
    row_ = std::min(row_ + 1, kLastRow);
  }
  void carriage_return() { col_ = 0; }
  void tab() {
    col_ = (col_ / kTabWidth + 1) * kTabWidth;
    if (col_ >= width_) new_line();
  }
  // One control sequence, ESC [ parameters final, without intermediate bytes.
  void control(std::string_view parameters, char final) {
    if (!parameters.empty() && parameters[0] >= '<') return;  // a private sequence
    if (final == 'm') {
      sgr_.apply(parameters);
      return;
    }
    const int first = parameter(parameters, 0);
    // A missing or zero count moves by one, so ESC [ A goes up one row.
    const int count = std::max(first, 1);
    switch (final) {
      case 'A':
        row_ = std::max(row_ - count, 0);
        break;
      case 'B':
        row_ = std::min(row_ + count, kLastRow);
        break;
      case 'C':
        col_ = std::min(col_ + count, width_ - 1);
        break;
      case 'D':
        col_ = std::max(col_ - count, 0);
        break;
      case 'H':
      case 'f':
        // Positions in the text count from 1: 5;10 gives row 4, column 9, and a missing number
        // turns into -1, which the clamp brings to 0.
        row_ = std::clamp(first - 1, 0, kLastRow);
        col_ = std::clamp(parameter(parameters, 1) - 1, 0, width_ - 1);
        break;
      case 's':
        saved_row_ = row_;
        saved_col_ = col_;
        break;
      case 'u':
        row_ = saved_row_;
        col_ = saved_col_;
        break;
      case 'J':
        if (first == 2) {
          clear_page();
          row_ = col_ = 0;
        }
        break;
      default:
        break;
    }
  }
  ArtCuts cuts() const { return cuts_; }

 private:
  // Parameter n (from 0) as a number, 0 when it is missing or empty, held below 100000.
  static int parameter(std::string_view parameters, int n) {
    for (; n > 0; --n) {
      const size_t semicolon = parameters.find(';');
      if (semicolon == std::string_view::npos) return 0;
      parameters.remove_prefix(semicolon + 1);
    }
    int value = 0;
    for (char c : parameters) {
      if (c < '0' || c > '9') break;
      // Capped at each digit, so a long run of digits cannot overflow the int.
      value = std::min(value * 10 + (c - '0'), kLastRow + 1);
    }
    return value;
  }
  void clear_page() {
    for (int r = 1; r <= editor::kPageRows; ++r) {
      for (int c = 1; c <= editor::kPageCols; ++c) grid_.put(r, c, editor::PageCell{});
    }
  }

  int width_;
  editor::Grid& grid_;
  SgrState sgr_;
  int row_ = 0;
  int col_ = 0;
  int saved_row_ = 0;
  int saved_col_ = 0;
  ArtCuts cuts_;
};

bool in_range(char c, char low, char high) {
  return c >= low && c <= high;
}

// Reads the escape sequence that starts at text[at] (an ESC) and returns where the text goes on:
// after the sequence, or at the byte that broke it off, which is then read as itself.
size_t read_escape(std::string_view text, size_t at, ArtCursor& cursor) {
  size_t i = at + 1;
  if (i >= text.size()) return i;
  const char kind = text[i++];
  if (kind == '[') {
    const size_t parameters = i;
    while (i < text.size() && in_range(text[i], 0x30, 0x3F)) ++i;
    const size_t parameters_end = i;
    while (i < text.size() && in_range(text[i], 0x20, 0x2F)) ++i;
    // A byte that fits no part of the sequence is left unread, so a line feed here still ends the
    // line.
    if (i >= text.size() || !in_range(text[i], 0x40, 0x7E)) return i;
    if (i == parameters_end) {
      cursor.control(text.substr(parameters, parameters_end - parameters), text[i]);
    }
    return i + 1;
  }
  if (kind == ']' || kind == 'P' || kind == 'X' || kind == '^' || kind == '_') {
    // A string up to BEL or ESC \; the end-of-file byte still ends the text.
    for (; i < text.size(); ++i) {
      if (text[i] == '\a') return i + 1;
      if (text[i] == kEndOfFileByte) return i;
      if (text[i] == kEscape && i + 1 < text.size() && text[i + 1] == '\\') return i + 2;
    }
    return i;
  }
  // Steps back onto the byte after ESC, which may be an intermediate byte or already the final
  // one: ESC ( B takes three bytes, ESC 7 two.
  --i;
  while (i < text.size() && in_range(text[i], 0x20, 0x2F)) ++i;
  if (i >= text.size() || !in_range(text[i], 0x30, 0x7E)) return i;
  return i + 1;
}

}  // namespace

bool ansi_control_byte(uint8_t byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || byte == kEndOfFileByte || byte == kEscape;
}

AnsiArtText encode_ansi_art(const editor::Grid& grid) {
  AnsiArtText art;
  std::string& out = art.bytes;
  out = "\x1b[0m";
  uint8_t current = editor::kDefaultAttribute;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    int last = editor::kPageCols;
    while (last > 0 && is_default(grid.cell(r, last))) --last;
    for (int c = 1; c <= last; ++c) {
      const editor::PageCell cell = grid.cell(r, c);
      out += sgr_change(current, cell.attr, SgrDialect::kAnsiArt);
      current = cell.attr;
      if (ansi_control_byte(cell.ch)) {
        out += ' ';
        ++art.symbols_blanked;
      } else {
        out += static_cast<char>(cell.ch);
      }
    }
    if (last < editor::kPageCols && r < editor::kPageRows) out += "\r\n";
  }
  if (current != editor::kDefaultAttribute) out += "\x1b[0m";
  return art;
}

ArtCuts decode_ansi_art(std::string_view text, int width, editor::Grid& grid) {
  // A width below 1 would give the cursor's column clamps an upper bound under their lower one.
  ArtCursor cursor(std::max(width, 1), grid);
  size_t i = 0;
  while (i < text.size()) {
    const char byte = text[i];
    if (byte == kEndOfFileByte) break;
    if (byte == kEscape) {
      // The result is at least one past the ESC, so the loop advances even on a broken sequence.
      i = read_escape(text, i, cursor);
      continue;
    }
    if (byte == '\r') {
      cursor.carriage_return();
    } else if (byte == '\n') {
      cursor.new_line();
    } else if (byte == '\t') {
      cursor.tab();
    } else {
      cursor.put(static_cast<uint8_t>(byte));
    }
    ++i;
  }
  return cursor.cuts();
}

}  // namespace files
