// Box frames: drawing a style's frame through Place, and the styles of the box kinds.
#include "editor/box_frame.h"

#include <optional>
#include <string>

#include "editor/app.h"

namespace editor {
namespace {

// Place writes whatever is in pending_key at the cursor, in the pen's attribute, so both are set
// first. With no character the pending key is empty, and Place only moves the visible cursor,
// leaving the cell as it was.
void put(App& app, int16_t row, int16_t col, std::optional<uint8_t> ch) {
  EditorState& ed = app.state.editor;
  ed.cursor_row = row;
  ed.cursor_col = col;
  ed.pending_key = ch ? std::string(1, static_cast<char>(*ch)) : std::string();
  place(app);
}

}  // namespace

void draw_frame(App& app, const draw::BoxStyle& style, int16_t first_row, int16_t first_col,
                int16_t second_row, int16_t second_col) {
  using draw::BoxPart;
  // The corners belong to the rows and the loops run strictly between them: columns 10 to 14 give
  // corners at 10 and 14 and horizontals at 11 to 13. The first corner must be the upper left one,
  // since the loops only count upwards.
  for (int16_t row : {first_row, second_row}) {
    const bool top = row == first_row;
    put(app, row, first_col, style[top ? BoxPart::kUpperLeft : BoxPart::kLowerLeft]);
    for (int16_t c = first_col + 1; c < second_col; ++c) {
      put(app, row, c, style[BoxPart::kHorizontal]);
    }
    put(app, row, second_col, style[top ? BoxPart::kUpperRight : BoxPart::kLowerRight]);
  }
  for (int16_t col : {first_col, second_col}) {
    for (int16_t r = first_row + 1; r < second_row; ++r) {
      put(app, r, col, style[BoxPart::kVertical]);
    }
  }
  // The last side cell put lies above the corner, so the cursor has to be brought back to it.
  EditorState& ed = app.state.editor;
  ed.cursor_row = second_row;
  ed.cursor_col = second_col;
  app.console.display().locate(second_row, second_col);
}

// The special style is returned as a reference into the app's state, so a caller holding it sees
// later changes to that style.
const draw::BoxStyle& box_style_of(const App& app, draw::BoxKind kind) {
  switch (kind) {
    case draw::BoxKind::kDouble:
      return draw::kDoubleBoxStyle;
    case draw::BoxKind::kSpecial:
      return app.state.drawing.special_box;
    default:
      return draw::kSingleBoxStyle;
  }
}

const draw::BoxStyle& last_box_style(const App& app) {
  return box_style_of(app, app.state.drawing.last_box_kind);
}

}  // namespace editor
