// Boxes: the corner mark keys, PgDn, which draws the marked box, and the frame drawing itself.
#pragma once

#include <cstdint>

#include "draw/box_style.h"

namespace editor {
class App;
}

namespace draw {

// Each records the cursor cell as the first corner with its style and sounds the bell.
void mark_single_box(editor::App& app);   // Home
void mark_double_box(editor::App& app);   // Ctrl+Home
void mark_special_box(editor::App& app);  // Alt+Home

// Draws the marked box to the cursor cell and uses the mark up; does nothing without a mark or
// when the cursor is not below and to the right of the first corner.
void draw_box(editor::App& app);  // PgDn

// The editor's frame drawing (editor::draw_frame), which block mode shares.
void draw_frame(editor::App& app, const BoxStyle& style, int16_t first_row, int16_t first_col,
                int16_t second_row, int16_t second_col);

}  // namespace draw
