// Writing a command's output into a FIFO or a device, or saving it as a file.
#include "os/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "os/file_save.h"

namespace os {
namespace {

bool is_stream(const struct stat& info) {
  return S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode);
}

FileResult refused(const char* what) {
  return FileResult{false, 0, std::string("is ") + what + ", not a file, FIFO or character device"};
}

}  // namespace

FileResult write_output_file(FileSystem& fs, const std::string& path, std::string_view bytes,
                             const std::string& backup_folder) {
  const auto save = [&] {
    return save_file(fs, path, bytes, SaveExtent::kWholeFile, backup_folder);
  };
  struct stat info {};
  if (path.empty() || fs.stat(path.c_str(), info) != 0) return save();
  if (S_ISSOCK(info.st_mode)) return refused("a socket");
  if (S_ISBLK(info.st_mode)) return refused("a block device");
  if (!is_stream(info)) return save();
  const int fd = fs.open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  // The name may have come to stand for something else since it was looked at: only a FIFO or
  // a device is written into, never a file in place of its safe save.
  if (fs.fstat(fd, info) != 0 || !is_stream(info)) {
    fs.close(fd);
    return save();
  }
  int error = 0;
  if (!write_all(fs, fd, bytes, error)) {
    fs.close(fd);
    return failure(error);
  }
  if (fs.close(fd) != 0) return failure(errno);
  return {};
}

}  // namespace os
