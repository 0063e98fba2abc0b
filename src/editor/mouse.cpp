// Mouse reports on the page and the soft-key line, shared by the readers of the page.
#include "editor/mouse.h"

#include <algorithm>

#include "console/display.h"
#include "editor/app.h"
#include "window/key_wait.h"

namespace editor {

using console::MouseAction;

// The range test comes before the casts, so the values narrowed to int16_t are already within the
// page.
std::optional<PageCursor> page_cell_of(const console::MouseEvent& e) {
  if (e.row < 1 || e.row > kPageRows || e.col < 1 || e.col > kPageCols) return std::nullopt;
  return PageCursor{static_cast<int16_t>(e.row), static_cast<int16_t>(e.col)};
}

PageCursor nearest_page_cell(const console::MouseEvent& e) {
  // Each axis is clamped by itself: a report at row 30, column 0 gives row 24, column 1.
  return PageCursor{static_cast<int16_t>(std::clamp<int>(e.row, 1, kPageRows)),
                    static_cast<int16_t>(std::clamp<int>(e.col, 1, kPageCols))};
}

bool press_soft_key(App& app, const console::MouseEvent& e) {
  return window::press_soft_key(app.console, e);
}

void move_cursor_to(App& app, PageCursor cell) {
  EditorState& ed = app.state.editor;
  ed.cursor_row = cell.row;
  ed.cursor_col = cell.col;
  ed.pending_key.clear();
  place(app);
}

GestureStep follow_left_button(App& app, const console::MouseEvent& e) {
  MouseState& mouse = app.state.mouse;
  GestureStep step;
  step.cell = nearest_page_cell(e);
  // Taken from the stored press, so a drag or release tells its reader where the hold began.
  step.press = PageCursor{mouse.press_row, mouse.press_col};
  switch (e.action) {
    case MouseAction::kPress: {
      // Returns before held is touched, so pressing another button during a left drag does not end
      // the hold.
      if (e.button != console::kLeftButton) return step;
      const std::optional<PageCursor> cell = page_cell_of(e);
      // A press off the page clears held, which also drops a hold whose release never came, and
      // the drags after it are ignored.
      mouse.held = cell.has_value();
      if (!cell) return step;
      mouse.press_row = cell->row;
      mouse.press_col = cell->col;
      // Replaces the earlier press copied in above.
      step.press = *cell;
      step.gesture = Gesture::kPress;
      return step;
    }
    case MouseAction::kDrag:
      if (mouse.held && e.button == console::kLeftButton) step.gesture = Gesture::kDrag;
      return step;
    case MouseAction::kRelease:
      if (!mouse.held) return step;
      if (e.button != console::kLeftButton && e.button != console::kUnknownButton) return step;
      mouse.held = false;
      step.gesture = Gesture::kRelease;
      return step;
    case MouseAction::kWheelUp:
    case MouseAction::kWheelDown:
      break;
  }
  return step;
}

GestureStep take_page_gesture(App& app) {
  const std::optional<console::MouseEvent> event = app.console.keyboard().take_mouse();
  // The soft-key test comes first: a click on a label never reaches follow_left_button and leaves
  // the hold as it was.
  if (!event || press_soft_key(app, *event)) return {};
  return follow_left_button(app, *event);
}

}  // namespace editor
