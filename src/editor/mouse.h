// Mouse reports as every reader of the page takes them: the cell a report points at, a click on
// a soft-key label as its function key, and the left button followed from press to release.
#pragma once

#include <optional>

#include "console/mouse_event.h"
#include "editor/undo_history.h"

namespace editor {

class App;

// The page cell a report lies on, or nothing when it lies off the page (the soft-key line, or
// past row 24 or column 80 of a larger window).
std::optional<PageCursor> page_cell_of(const console::MouseEvent& e);
// The page cell nearest a report: one past the page's edge stays on the edge.
PageCursor nearest_page_cell(const console::MouseEvent& e);

// A press of the left button on the soft-key line while the labels are shown presses the key
// whose label it lies on: its slot is marked pending, so the key runs at the next poll point
// exactly as if it had been pressed (nothing when the key is off in the mode that runs).
// Returns whether the report was such a press, so the caller does nothing more with it.
bool press_soft_key(App& app, const console::MouseEvent& e);

// Puts the cursor on a page cell, as a cursor key does.
void move_cursor_to(App& app, PageCursor cell);

// What a report does to the left button as a reader that selects or draws follows it.
enum class Gesture : uint8_t {
  kNone,     // nothing for the page: another button, the wheel, a press off the page, a drag or
             // release with no press on the page before it
  kPress,    // the button went down on the page at cell
  kDrag,     // the pointer moved to cell with the button held
  kRelease,  // the button came up at cell
};

struct GestureStep {
  Gesture gesture = Gesture::kNone;
  PageCursor cell;   // where the report points, kept on the page
  PageCursor press;  // where the button went down
};

// Follows the left button through one report: a press on the page starts holding it, a drag or
// release while it is held points at the nearest page cell, and a release ends the hold. A
// release whose encoding names no button ends the hold too.
GestureStep follow_left_button(App& app, const console::MouseEvent& e);

// What a reader of the page does with the mouse key it has just read: its report, taken from
// the keyboard, presses a soft key where it is a click on a label (press_soft_key) and is
// otherwise followed with follow_left_button. Gesture::kNone when there is nothing more to do.
GestureStep take_page_gesture(App& app);

}  // namespace editor
