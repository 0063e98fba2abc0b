// Centring the cursor row (Ctrl+C), every row (Alt+C) and the block of text rows (Alt+V).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace editor {
class App;
}

namespace draw {

// Half of n, rounded to the nearest whole number, a half going to the even neighbour.
int half_rounded(int n);

// The 80 columns of a page row with its text, from its first to its last non-blank cell,
// moved to the middle: a single character is measured with one blank appended, and text of
// n characters starts in column 41 - half_rounded(n). A blank row stays blank.
std::string centred_line(std::string_view row);

// The row a block of text rows from top to bottom moves to: 12 - half_rounded(bottom - top).
// A block that fills the whole page has no room to move and keeps its top row.
int centred_top_row(int top, int bottom);

void centre_line(editor::App& app);               // Ctrl+C
void centre_page_horizontally(editor::App& app);  // Alt+C
void centre_page_vertically(editor::App& app);    // Alt+V

}  // namespace draw
