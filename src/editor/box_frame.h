// Box frames: a style's six characters put round a rectangle of the page through Place, and the
// style each kind of box mark stands for.
#pragma once

#include <cstdint>

#include "draw/box_style.h"
#include "draw/drawing_state.h"

namespace editor {

class App;

// Puts the frame cell by cell through Place (top edge, bottom edge, left side, right side) and
// leaves the cursor on the second corner. Empty entries leave their cells alone.
void draw_frame(App& app, const draw::BoxStyle& style, int16_t first_row, int16_t first_col,
                int16_t second_row, int16_t second_col);

// The style of a kind of box: single, double, or the special box as the user last chose it.
const draw::BoxStyle& box_style_of(const App& app, draw::BoxKind kind);

// The style of the box mark key pressed last (Home, Ctrl+Home, Alt+Home); single before any.
const draw::BoxStyle& last_box_style(const App& app);

}  // namespace editor
