// What the screen files and the File menu keep between commands.
#pragma once

namespace files {

struct FilesState {
  bool start_up_name_mode = false;  // the load takes its name from the command line
  bool menu_redo = false;           // the File menu sets itself up again
};

}  // namespace files
