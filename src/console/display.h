// The PC text display in memory: 25 x 80 cells, cursor, colours and the soft-key line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/check.h"
#include "console/display_changes.h"

namespace console {

inline constexpr int kDisplayRows = 25;
inline constexpr int kDisplayCols = 80;
inline constexpr int kSoftKeyRow = 25;

// The attribute byte of a PC colour pair: foreground 0 to 31 (16 and up blink), background 0 to 7:
// (background AND 15) * 16, plus 128 for a blinking foreground, plus (foreground AND 15).
uint8_t attribute_of(int foreground, int background);

// Attribute of the soft-key labels: black on grey, the PC's reverse video.
inline constexpr uint8_t kReverseVideo = 0x70;
inline constexpr uint8_t kNormalAttribute = 0x07;

// Each soft key has eight columns of the soft-key line: its number, the label in reverse video
// (six columns, five for key 10) and a blank. The key whose number or label is shown in a
// column (1 to 80), or 0 for the blank between two labels and a column off the line.
constexpr int soft_key_at_column(int col) {
  if (col < 1 || col > kDisplayCols || col % 8 == 0) return 0;
  return (col - 1) / 8 + 1;
}

struct Cell {
  uint8_t ch = 32;
  uint8_t attr = kNormalAttribute;
  // The cell shows the user's design (the page, the pen), whose colours are shown even where
  // the program's own screens are asked to go without colour.
  bool design = false;
  bool operator==(const Cell&) const = default;
};
// Rows of cells are compared byte for byte: a cell has no padding.
static_assert(sizeof(Cell) == 3 && offsetof(Cell, ch) == 0 && offsetof(Cell, attr) == 1 &&
              offsetof(Cell, design) == 2);

struct Cursor {
  int row = 1;
  int col = 1;
  bool visible = true;
  int start = 6;  // first and last scan line of the eight-line cell
  int stop = 7;
  bool operator==(const Cursor&) const = default;
};

class Display {
 public:
  Display();

  // Cells, 1-based; out-of-range reads give a blank.
  const Cell& cell(int row, int col) const;
  // The 80 cells of a row, 1 to 25.
  const Cell* row_cells(int row) const {
    VISTREL_CHECK(row >= 1 && row <= kDisplayRows);
    return &cells_[static_cast<size_t>((row - 1) * kDisplayCols)];
  }
  const Cursor& cursor() const { return cursor_; }
  uint8_t current_attribute() const { return attribute_of(foreground_, background_); }
  int bell_count() const { return bells_; }

  // Fills rows 1 to 24 with blanks in the current background and homes the cursor.
  void clear();
  // Moves and shapes the cursor; an omitted argument keeps its value.
  void locate(std::optional<int> row = {}, std::optional<int> col = {},
              std::optional<bool> visible = {}, std::optional<int> start = {},
              std::optional<int> stop = {});
  void set_colours(int foreground, int background);
  // Writes CP437 bytes at the cursor in the current colours. Filling column 80 leaves the cursor
  // waiting at the end of the row; only the next character moves on. Byte 7 rings the bell.
  void write_text(std::string_view text);
  // The same for cells of the user's design, in attr instead of the current colours, which
  // stay as they are.
  void write_design(std::string_view text, uint8_t attr);
  // write_text, then a line break: column 1 of the next row, scrolling rows 1 to 24 on row 24.
  void write_line(std::string_view text);
  // Stores text into consecutive cells from (row, col) with attr, bypassing cursor and colours.
  // Cells outside the display are dropped.
  void direct_write(std::string_view text, int row, int col, uint8_t attr);
  // The same for cells of the user's design.
  void direct_write_design(std::string_view text, int row, int col, uint8_t attr);
  // Cells of the user's design given as character and attribute byte pairs (as the editor's
  // grid keeps them), stored from (row, col) along the row as write_design would store them one
  // at a time with the cursor located at each: the cursor is left where the last one leaves it,
  // and a bell character rings the bell and leaves its cell as it was, or as bell_cell where one
  // is given. One look along the row instead of a call per cell.
  void write_design_cells(int row, int col, std::span<const uint8_t> pairs,
                          const Cell* bell_cell = nullptr);
  // The same as direct_write_design with an attribute per cell: the cursor stays and a bell
  // character is stored as it is.
  void direct_write_design_cells(int row, int col, std::span<const uint8_t> pairs);
  // Whether a character of the character and attribute pairs is the bell (7).
  static bool pairs_have_bell(std::span<const uint8_t> pairs);
  // Sets the attribute of every cell of the rectangle; characters stay.
  void fill_attribute(int top, int left, int bottom, int right, uint8_t attr);
  // Page rows (1 to 24) as a block: a blank row in the current colours opens at row and the
  // rows below move down, row 24 dropping off; or the row goes and the rows below move up, a
  // blank row coming in at 24. The cursor stays.
  void insert_row(int row);
  void delete_row(int row);
  // Back to 80-column text mode; the screen keeps its contents.
  void reset_text_mode();
  void ring_bell() { ++bells_; }

  // Soft-key line (keys 1 to 10).
  void set_key_label(int key, std::string_view label);
  const std::string& key_label(int key) const {
    VISTREL_CHECK(key >= 1 && key <= 10);
    return labels_[static_cast<size_t>(key - 1)];
  }
  void show_key_labels();
  void hide_key_labels();
  bool key_labels_shown() const { return labels_shown_; }
  // A cell shown in the last column of the soft-key line, the blank after the tenth label,
  // while the labels are shown (the editor shows its pen there); nothing leaves it blank.
  void set_label_row_mark(std::optional<Cell> mark);

  // What the writes changed since the terminal last showed the display. The record is the
  // presenter's bookkeeping, not part of what the display shows, so the presenter, which only
  // reads the display, clears it once the terminal is up to date.
  const DisplayChanges& changes() const { return changes_; }
  void changes_presented() const { changes_.clear(); }

 private:
  Cell& at(int row, int col) {
    VISTREL_CHECK(row >= 1 && row <= kDisplayRows && col >= 1 && col <= kDisplayCols);
    return cells_[static_cast<size_t>((row - 1) * kDisplayCols + col - 1)];
  }
  // Every write goes through here, so no changed cell goes unrecorded.
  void store(int row, int col, Cell cell) {
    Cell& c = at(row, col);
    if (c == cell) return;
    c = cell;
    changes_.touch(row, col);
  }
  void fill_rows(int first_row, int last_row, Cell cell);
  // Stores cells along a row from col, touching the columns that changed once.
  template <typename CellOf>
  void store_along(int row, int col, int count, CellOf cell_of);
  // The count cells' bytes in next stored from (row, col), touching the columns that changed.
  void store_bytes(int row, int col, int count, const uint8_t* next);
  void put_char(Cell cell);
  void direct_store(std::string_view text, int row, int col, uint8_t attr, bool design);
  void line_feed();
  void scroll_page();
  void draw_key_labels();

  std::array<Cell, kDisplayRows * kDisplayCols> cells_{};
  Cursor cursor_{};
  bool wrap_pending_ = false;  // the last write filled column 80
  int foreground_ = 7;
  int background_ = 0;
  int bells_ = 0;
  std::array<std::string, 10> labels_{};
  std::optional<Cell> label_row_mark_;
  bool labels_shown_ = false;
  mutable DisplayChanges changes_;
};

}  // namespace console
