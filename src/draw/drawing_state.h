// What the drawing tools keep for the whole run: the box mark, the special box and the state of
// line draw mode.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw/box_style.h"

namespace draw {

enum class BoxKind : int16_t { kNone = 0, kSingle = 1, kDouble = 2, kSpecial = 3 };

// The pending first corner of a box. Only the kind is ever tested; the corner keeps its last
// values when the mark is used up or cleared.
struct BoxMark {
  BoxKind kind = BoxKind::kNone;
  int16_t first_row = 1;
  int16_t first_col = 1;
};

// Directions of the cursor keys, numbered as line draw mode records its last move.
enum class Direction : int16_t { kNone = 0, kUp = 1, kLeft = 2, kRight = 3, kDown = 4 };

struct LineDrawState {
  bool pen_down = false;
  bool double_lines = false;
  Direction last_direction = Direction::kNone;  // previous move since the pen last changed
  // A stroke drawn with the mouse: open from the first move of a drag to the release, with
  // the pen down; pen_before_stroke is given back when it ends.
  bool stroke_open = false;
  bool pen_before_stroke = false;

  // Soft-key labels name what the key will do, not the state in force.
  std::string_view pen_label() const { return pen_down ? "P-Up" : "P-Dn"; }
  std::string_view line_type_label() const { return double_lines ? "Sngl" : "Dbl"; }
  const BoxStyle& line_characters() const {
    return double_lines ? kDoubleBoxStyle : kSingleBoxStyle;
  }
};

struct DrawingState {
  BoxMark box_mark;
  // The kind of the box mark key pressed last, kept when the mark is used up: block mode's frame
  // is drawn in its style.
  BoxKind last_box_kind = BoxKind::kSingle;
  BoxStyle special_box;  // all six entries empty until the user chooses one
  LineDrawState line_draw;
};

}  // namespace draw
