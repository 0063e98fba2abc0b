// Short reasons for file errors, and reads of regular files with their limits.
#include "os/file_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace os {
namespace {

// Opens path for reading, refusing anything but a regular file. -1 with result set on failure.
int open_regular(FileSystem& fs, const std::string& path, FileResult& result) {
  // Non-blocking, so that a pipe with no writer cannot hold the program up in the open.
  const int fd = fs.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result = failure(errno);
    return -1;
  }
  struct stat info {};
  // The check is made on the open descriptor, not the path, so the file looked at is the one that
  // will be read even if the name changes meanwhile.
  if (fs.fstat(fd, info) != 0 || !S_ISREG(info.st_mode)) {
    result = S_ISDIR(info.st_mode) ? failure(EISDIR) : FileResult{false, EINVAL, "not a file"};
    fs.close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string short_reason(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "no such folder";
    case EACCES:
    case EPERM:
      return "no permission";
    case ENOSPC:
    case EDQUOT:
      return "disk full";
    case EISDIR:
      return "is a directory";
    case EROFS:
      return "read-only disk";
    case EFBIG:
      return "file too large";
    case ENAMETOOLONG:
      return "name too long";
    case ELOOP:
      return "too many links";
    case EIO:
      return "disk error";
    case EXDEV:
      return "other disk";
    // On Linux EAGAIN has this same value, so a separate label for it would not compile.
    case EWOULDBLOCK:
      return "file in use";
    case ENOMEM:
      return "out of memory";
    case EMFILE:
    case ENFILE:
      return "too many files";
    default:
      // The texts above have at most 14 characters; the system's own can be longer, so the cut
      // keeps the limit of 15.
      return std::string(std::strerror(error)).substr(0, 15);
  }
}

FileResult failure(int error) {
  return FileResult{false, error, short_reason(error)};
}

FileResult with_deleted_folder(FileSystem& fs, const std::string& path, FileResult result) {
  if (result.ok) return result;
  // "a/b" gives the folder "a", "/b" gives "/", and a bare "b" gives ".", the working folder.
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  struct stat info {};
  // A deleted folder that is still someone's working folder stays, with no links left.
  if (fs.stat(folder.c_str(), info) == 0 && S_ISDIR(info.st_mode) && info.st_nlink == 0) {
    return FileResult{false, ENOENT, std::string(kFolderDeleted)};
  }
  return result;
}

bool write_all_at(FileSystem& fs, int fd, std::string_view bytes, off_t offset, int& error) {
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part: with 10 bytes for offset 100 and 4 taken, the next call writes
    // the other 6 at 104. Bytes written before a failure stay in the file, so undoing them is up
    // to the caller.
    const ssize_t n = fs.write_at(fd, bytes.data() + done, bytes.size() - done,
                                  offset + static_cast<off_t>(done));
    if (n < 0) {
      error = errno;
      return false;
    }
    // A write of nothing sets no errno and would repeat forever, so it counts as a disk error.
    if (n == 0) {
      error = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool write_all(FileSystem& fs, int fd, std::string_view bytes, int& error) {
  while (!bytes.empty()) {
    const ssize_t n = fs.write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) {
      error = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

FileResult read_stream(FileSystem& fs, int fd, std::string& out, LineLimits limits) {
  out.clear();
  LineCap cap(limits);
  char buffer[8192];
  for (;;) {
    const ssize_t n = fs.read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd wait{fd, POLLIN, 0};
      // The wait has no time limit. A signal that interrupts it is no failure: the loop simply
      // tries the read again.
      if (::poll(&wait, 1, -1) < 0 && errno != EINTR) return failure(errno);
      continue;
    }
    if (n < 0) return failure(errno);
    // Zero bytes is the end of input and is tested first, so the cap is fed only real data.
    if (n == 0 || !cap.feed(std::string_view(buffer, static_cast<size_t>(n)), out)) break;
  }
  return {};
}

FileResult read_file(FileSystem& fs, const std::string& path, std::string& out, LineLimits limits) {
  FileResult result;
  const int fd = open_regular(fs, path, result);
  if (fd < 0) return result;
  // Cleared only once the file is open: a refused path leaves out as it was, while a read that
  // fails later leaves the part already kept.
  out.clear();
  LineCap cap(limits);
  char buffer[8192];
  for (off_t offset = 0;;) {
    const ssize_t n = fs.read_at(fd, buffer, sizeof buffer, offset);
    if (n < 0) {
      // The reason is taken before the close below, which could change errno.
      result = failure(errno);
      break;
    }
    if (n == 0) break;
    offset += n;
    if (!cap.feed(std::string_view(buffer, static_cast<size_t>(n)), out)) break;
  }
  fs.close(fd);
  return result;
}

FileResult read_file_start(FileSystem& fs, const std::string& path, std::string& out, size_t size) {
  FileResult result;
  const int fd = open_regular(fs, path, result);
  if (fd < 0) return result;
  // The whole size is allocated up front, however short the file is, so callers should pass a
  // modest one.
  out.assign(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t n = fs.read_at(fd, out.data() + done, size - done, static_cast<off_t>(done));
    if (n < 0) {
      result = failure(errno);
      break;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // Drops the unread tail: for size 4096 and a 100-byte file, the reads give 100 and then 0, and
  // out ends with 100 bytes.
  out.resize(done);
  fs.close(fd);
  return result;
}

}  // namespace os
