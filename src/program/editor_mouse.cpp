// The main loop's mouse key: the cursor to a clicked cell, a drag selected as a block.
#include "program/editor_mouse.h"

#include "blocks/block_mode.h"
#include "editor/app.h"
#include "editor/mouse.h"

namespace program {

void editor_mouse(editor::App& app) {
  const editor::GestureStep step = editor::take_page_gesture(app);
  switch (step.gesture) {
    case editor::Gesture::kNone:
      return;
    case editor::Gesture::kPress:
    case editor::Gesture::kDrag:
      editor::move_cursor_to(app, step.cell);
      return;
    case editor::Gesture::kRelease:
      break;
  }
  editor::move_cursor_to(app, step.cell);
  if (step.cell == step.press) return;  // a click: the press has moved the cursor
  // The drag's two ends are the block's corners, marked as two presses of Alt+B mark them.
  blocks::BlockState& block = app.state.blocks;
  block.corner_marked = true;
  block.corner_row = step.press.row;
  block.corner_col = step.press.col;
  blocks::block_key(app);
}

}  // namespace program
