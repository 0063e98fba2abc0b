// Finding the block file's place and writing it through the services' safe save.
#include "blocks/clip_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/file_system.h"
#include "os/private_folder.h"
#include "os/services.h"
#include "os/user_folders.h"

namespace blocks {

std::string clip_file_path(const char* xdg_state_home, const char* home) {
  const std::string folder = os::user_folder(xdg_state_home, home, ".local/state");
  if (folder.empty()) return {};
  return folder + "/vistrel/clip.txt";
}

namespace {

// The block file readable by its owner only, as the rescue copies are: a block may hold what
// its owner would not show. A new file is made so before the save, which keeps the mode of the
// file it replaces; an older one, made with the umask's mode, is given it. A symbolic link in
// the file's place is not followed: it is removed, the file it points to left as it is, and a
// new file takes its place. Anything else that is no file (a folder, a pipe) is left for the
// save to refuse, with its reason.
os::FileResult make_private(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) {
      if (unlink(path.c_str()) != 0) return os::failure(errno);
    } else {
      if (S_ISREG(info.st_mode) && chmod(path.c_str(), kClipFileMode) != 0) {
        return os::failure(errno);
      }
      return {};
    }
  } else if (errno != ENOENT) {
    return os::failure(errno);
  }
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kClipFileMode);
  if (fd < 0) return os::failure(errno);
  ::close(fd);
  return {};
}

}  // namespace

os::FileResult write_clip_file(os::Services& services, const std::string& path,
                               std::string_view text) {
  if (path.empty()) return {false, ENOENT, "no home folder"};
  // Only into a folder of this user's own that no one else may write in, as the rescue copies:
  // a state folder that is a link to another user's folder is never written into.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  os::PosixFileSystem fs;
  if (const os::FileResult made = os::make_private_folder(fs, folder.string()); !made.ok) {
    return made;
  }
  if (const os::FileResult made = make_private(path); !made.ok) return made;
  return services.save_file(path, text);
}

}  // namespace blocks
