// Writing the rescue copy of the page into the working directory or the user's state folder.
#include "files/rescue_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "console/printable_text.h"
#include "files/colour_file.h"
#include "files/screen_format.h"
#include "os/file_io.h"
#include "os/private_folder.h"
#include "os/user_folders.h"

namespace files {
namespace {

// The copy's two files: the text, and the colours when the page has any.
struct RescueBytes {
  std::string text;
  std::string colours;
};

// Blanks in the default attribute only: a page of coloured blanks is work too.
bool blank(const editor::Grid& page) {
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      if (page.cell(r, c) != editor::PageCell{}) return false;
    }
  }
  return true;
}

// Writes bytes as a new file at path, never over a file or through a link; true, or false with
// error set and nothing left behind.
bool write_file_once(os::FileSystem& fs, const std::string& path, std::string_view bytes,
                     int& error) {
  const int fd =
      fs.create(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool ok = os::write_all_at(fs, fd, bytes, 0, error);
  if (ok && (fs.change_mode(fd, 0600) != 0 || fs.sync(fd) != 0)) {
    error = errno;
    ok = false;
  }
  if (fs.close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (!ok) fs.unlink(path.c_str());
  return ok;
}

// The name beside a rescue copy that holds its colours: ".bin" for ".scr".
std::string colour_copy_path(const std::string& path) {
  return path.substr(0, path.size() - 4) + ".bin";
}

// Writes the copy as a new file in folder, and the colour copy beside it when there is one;
// true with the paths set, or false with error set and neither file left.
bool write_new_files(os::FileSystem& fs, const std::string& folder, const std::tm& local,
                     const RescueBytes& bytes, RescueOutcome& outcome, int& error) {
  for (int attempt = 1; attempt <= 100; ++attempt) {
    outcome.path = folder + "/" + rescue_name(local, attempt);
    if (!write_file_once(fs, outcome.path, bytes.text, error)) {
      if (error == EEXIST) continue;  // never over a file or a link that is there
      return false;
    }
    if (bytes.colours.empty()) return true;
    outcome.colour_path = colour_copy_path(outcome.path);
    if (write_file_once(fs, outcome.colour_path, bytes.colours, error)) return true;
    fs.unlink(outcome.path.c_str());
    outcome.colour_path.clear();
    if (error != EEXIST) return false;
  }
  return false;
}

}  // namespace

std::string RescueOutcome::message() const {
  // The folder's name may hold anything a name can: it is printed so the terminal shows it.
  if (written && !colour_path.empty()) {
    return "vistrel: the page was saved as " + console::printable_text(path) +
           ", with its colours as " + console::printable_text(colour_path);
  }
  if (written) return "vistrel: the page was saved as " + console::printable_text(path);
  if (!reason.empty()) return "vistrel: the page could not be saved: " + reason;
  return {};
}

RescueFolders rescue_folders(const std::string& working_directory, const char* xdg_state_home,
                             const char* home) {
  RescueFolders folders{working_directory, {}};
  const std::string state = os::user_folder(xdg_state_home, home, ".local/state");
  if (!state.empty()) folders.state = state + "/vistrel";
  return folders;
}

std::string rescue_name(const std::tm& local, int attempt) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = std::string("vistrel-rescue-") + stamp;
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name + ".scr";
}

RescueOutcome write_rescue_copy(os::FileSystem& fs, const editor::Grid& page,
                                const RescueFolders& folders, const std::tm& local) {
  RescueOutcome outcome;
  if (blank(page)) return outcome;
  RescueBytes bytes{encode_screen(page), {}};
  if (page.has_colour()) {
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    bytes.colours = write_colour_file(page, ColourFileKind::kBin, "vistrel-rescue", date).bytes;
  }
  int error = ENOENT;  // no folder to try
  if (!folders.working.empty()) {
    if (fs.access(folders.working.c_str(), W_OK | X_OK) != 0) {
      error = errno;
    } else if (write_new_files(fs, folders.working, local, bytes, outcome, error)) {
      outcome.written = true;
      return outcome;
    }
  }
  std::string unsafe;  // the state folder, when it is not this user's own
  if (!folders.state.empty()) {
    // Only a folder of this user's own that no one else may write in: a state folder that is
    // a link to another user's folder is never written into.
    const os::FileResult folder = os::make_private_folder(fs, folders.state);
    if (!folder.ok && folder.reason == os::kUnsafeFolder) unsafe = folders.state;
    if (!folder.ok) {
      error = folder.error;
    } else if (write_new_files(fs, folders.state, local, bytes, outcome, error)) {
      outcome.written = true;
      return outcome;
    }
  }
  outcome.path.clear();
  outcome.colour_path.clear();
  outcome.reason = os::short_reason(error);
  if (!unsafe.empty()) {
    outcome.reason += "; not used: " + console::printable_text(unsafe) +
                      ", which is not this user's own or which others may write in";
  }
  return outcome;
}

editor::Grid page_to_rescue(const editor::Grid& page, const editor::UndoHistory& undo) {
  if (!blank(page) || undo.undo_steps() == 0) return page;
  editor::Grid earlier = page;
  editor::UndoHistory history = undo;
  while (history.undo(earlier, editor::PageCursor{})) {
    if (!blank(earlier)) return earlier;
  }
  return page;
}

RescueFolders system_rescue_folders() {
  char cwd[PATH_MAX];
  const std::string working_directory = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "";
  return rescue_folders(working_directory, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

RescueOutcome rescue_page(const editor::Grid& page) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  os::PosixFileSystem fs;
  return write_rescue_copy(fs, page, system_rescue_folders(), local);
}

}  // namespace files
