// The three video primitives: attribute from colours, direct text write, attribute fill.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {
class Display;
}

namespace window {

// The attribute byte of a colour pair (see console::attribute_of), held in 16 bits as the
// window module keeps it.
int16_t attribute_from_colours(int16_t foreground, int16_t background);

// Stores the characters of text in consecutive cells from (row, col), each with the low byte of
// attribute, straight into display memory: the cursor and the current colours stay as they
// are. A text that passes column 80 goes on at column 1 of the next row; cells beyond the 25 x
// 80 display memory are dropped. Only page 0 is shown, so writes for another page are dropped;
// the fast flag only chooses whether a store waits for the retrace, which changes the timing
// and never the result, so it is accepted and has no effect here.
void direct_text_write(console::Display& display, std::string_view text, int16_t row, int16_t col,
                       int16_t attribute, int16_t page, int16_t fast);

// Sets the attribute of every cell from (top, left) to (bottom, right), both inclusive, and
// leaves the characters. Cells outside the display are dropped; page and fast as above.
void rectangle_attribute_fill(console::Display& display, int16_t top, int16_t left, int16_t bottom,
                              int16_t right, int16_t attribute, int16_t page, int16_t fast);

}  // namespace window
