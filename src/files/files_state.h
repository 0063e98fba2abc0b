// What the screen files and the File menu keep between commands.
#pragma once

#include <map>
#include <string>

#include "os/text_format.h"

namespace files {

// How a screen file is laid out: its encoding and line ends, and whether every one of the 24
// rows is written out to 80 cells. A code page 437 file always has full rows; a UTF-8 file
// drops the trailing blanks of each row and the blank rows after the last one unless the file
// it was read from had all 24 rows of 80 characters.
struct ScreenFileFormat {
  os::TextFormat text = os::kCp437CrLf;
  bool full_rows = true;
  bool operator==(const ScreenFileFormat&) const = default;
};

inline constexpr ScreenFileFormat kCp437ScreenFile{os::kCp437CrLf, true};
inline constexpr ScreenFileFormat kUtf8ScreenFile{os::kUtf8Lf, false};

struct FilesState {
  bool start_up_name_mode = false;  // the load takes its name from the command line
  bool menu_redo = false;           // the File menu sets itself up again
  // The format of a file no load or save of this run has given one: a new name.
  ScreenFileFormat new_file_format = kCp437ScreenFile;
  // The format each name (as the file system got it) was last loaded or saved in this run, so
  // a save under that name writes the file as it was.
  std::map<std::string, ScreenFileFormat> known_formats;
};

}  // namespace files
