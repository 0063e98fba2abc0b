// Everything the program keeps for the whole run, one part per folder.
#pragma once

#include "draw/graphics_sets.h"
#include "editor/grid.h"

namespace editor {

struct State {
  EditorState editor;
  draw::GraphicsState graphics;
};

}  // namespace editor
