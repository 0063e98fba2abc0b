// Everything the program keeps for the whole run, one part per folder. The parts are plain data
// declared in each folder's state header, so this header needs none of the commands.
#pragma once

#include <cstdint>

#include "blocks/block_state.h"
#include "draw/alt_box_state.h"
#include "draw/drawing_state.h"
#include "draw/graphics_state.h"
#include "editor/grid.h"
#include "editor/mouse_state.h"
#include "editor/undo_history.h"
#include "files/files_state.h"
#include "programmer/programmer_state.h"
#include "window/text_line.h"
#include "window/window_settings.h"

namespace editor {

struct State {
  EditorState editor;
  UndoHistory undo;
  MouseState mouse;
  blocks::BlockState blocks;
  draw::DrawingState drawing;
  draw::GraphicsState graphics;
  draw::AltBoxScreenState alt_box_screen;
  files::FilesState files;
  programmer::ProgrammerState programmer;
  window::WindowSettings window;
  window::TextLineSettings text_line;
  int16_t dos_major = 0;  // read at start-up; from 3 on the presets file lies beside the program
};

}  // namespace editor
