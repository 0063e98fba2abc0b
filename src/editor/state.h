// Everything the program keeps for the whole run, one part per folder.
#pragma once

#include "editor/grid.h"

namespace editor {

struct State {
  EditorState editor;
};

}  // namespace editor
