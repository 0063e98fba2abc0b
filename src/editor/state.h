// Everything the program keeps for the whole run, one part per folder.
#pragma once

#include <cstdint>

#include "draw/drawing_state.h"
#include "draw/graphics_sets.h"
#include "draw/alt_box_selection.h"
#include "editor/grid.h"
#include "files/files_state.h"
#include "programmer/programmer_state.h"
#include "window/text_line.h"
#include "window/window_settings.h"

namespace editor {

struct State {
  EditorState editor;
  draw::DrawingState drawing;
  draw::GraphicsState graphics;
  draw::BoxSelectionState box_selection;
  files::FilesState files;
  programmer::ProgrammerState programmer;
  window::WindowSettings window;
  window::TextLineSettings text_line;
  int16_t dos_major = 0;  // read at start-up; from 3 on the presets file lies beside the program
};

}  // namespace editor
