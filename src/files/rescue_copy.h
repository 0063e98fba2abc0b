// The rescue copy of the page, written when a signal or the loss of the terminal ends the
// program, so that the work on the page is not lost.
#pragma once

#include <ctime>
#include <string>

#include "editor/grid.h"
#include "editor/undo_history.h"
#include "os/file_system.h"

namespace files {

struct RescueOutcome {
  bool written = false;
  std::string path;           // where the copy went
  std::string reason;         // why no copy could be written; empty when there was nothing to save
  std::string colour_path{};  // where its colours went, for a page that has any

  // The line for standard error: where the copy went or why there is none; empty for none.
  std::string message() const;
};

// The folders a rescue copy may go to: the working directory, and the user's state folder,
// $XDG_STATE_HOME/vistrel when XDG_STATE_HOME is an absolute path, else ~/.local/state/vistrel.
// Either is empty when it is not known.
struct RescueFolders {
  std::string working;
  std::string state;
};
RescueFolders rescue_folders(const std::string& working_directory, const char* xdg_state_home,
                             const char* home);

// "vistrel-rescue-YYYYMMDD-HHMMSS.scr", and for a later try at the same second "-2", "-3" ...
// before ".scr".
std::string rescue_name(const std::tm& local, int attempt);

// Writes the page as a screen file named by the local time into the working directory when
// this user may write there, else (or when that write fails) into the state folder, made with
// mode 0700 when needed. A page with colours also goes, colours and all, into the binary text
// file of the same name with ".bin" beside it; the two are written or neither is. Each file is
// made new with mode 0600, never over a file or through a symbolic link that is there (O_EXCL,
// O_NOFOLLOW), written, and flushed. A page that is all blanks in the default attribute writes
// nothing.
RescueOutcome write_rescue_copy(os::FileSystem& fs, const editor::Grid& page,
                                const RescueFolders& folders, const std::tm& local);

// The page a rescue copy keeps: the page itself, or, when it is blank (cleared with F9, say)
// while the undo history holds changes, the last page before it that was not blank, found by
// undoing steps on copies of the page and the history. A page blank all the way back is itself.
editor::Grid page_to_rescue(const editor::Grid& page, const editor::UndoHistory& undo);

// The folders on this system: its current directory and environment.
RescueFolders system_rescue_folders();

// The same on this system: its current directory, environment and clock.
RescueOutcome rescue_page(const editor::Grid& page);

}  // namespace files
