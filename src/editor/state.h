// Everything the program keeps for the whole run, one part per folder.
#pragma once

#include "draw/drawing_state.h"
#include "editor/grid.h"

namespace editor {

struct State {
  EditorState editor;
  draw::DrawingState drawing;
};

}  // namespace editor
