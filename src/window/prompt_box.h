// The prompt box: three rows of 29 columns at column 30 in which the program asks a question.
#pragma once

#include <cstddef>

namespace console {
class Console;
}

namespace window {

// The longest file name the box takes: a longer one is asked for again.
inline constexpr size_t kLongestTypedName = 12;

// Draws the box in yellow on blue from top_row and leaves the underline cursor inside it at
// (top_row + 1, 31), with the colours still yellow on blue for the caller's prompt.
void draw_prompt_box(console::Console& console, int top_row);
// Only the three rows of the box, in yellow on blue; the cursor is not placed.
void draw_prompt_box_rows(console::Console& console, int top_row);
// The three rows in the colours in force, each written as a line from column 30.
void write_prompt_box_rows(console::Console& console, int top_row);

}  // namespace window
