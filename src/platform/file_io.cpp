// Reading files with a line cap, and replacing them safely through a temporary file.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {
namespace {

FileResult failure(int error) {
  return FileResult{false, error, short_reason(error)};
}

std::string directory_of(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links from path to the file they finally name (which need not exist yet).
bool resolve_links(std::string& path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = readlink(path.c_str(), buf.data(), buf.size() - 1);
    if (n < 0) {
      error = errno;
      return false;
    }
    std::string target(buf.data(), static_cast<size_t>(n));
    path = (target.front() == '/' || directory_of(path) == ".") ? target
                                                                : directory_of(path) + "/" + target;
  }
  error = ELOOP;
  return false;
}

bool write_all(int fd, std::string_view bytes, int& error) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Appends what is kept of chunk: of each line, at most keep bytes and its LF. line_length
// counts the bytes of the current line so far and carries over to the next chunk.
void append_line_starts(std::string_view chunk, size_t keep, size_t& line_length,
                        std::string& out) {
  size_t pos = 0;
  while (pos < chunk.size()) {
    const size_t lf = chunk.find('\n', pos);
    const size_t end = lf == std::string_view::npos ? chunk.size() : lf;
    const size_t room = line_length < keep ? keep - line_length : 0;
    out.append(chunk.substr(pos, std::min(room, end - pos)));
    line_length += end - pos;
    if (lf == std::string_view::npos) return;
    out += '\n';
    line_length = 0;
    pos = lf + 1;
  }
}

mode_t default_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string short_reason(int error) {
  switch (error) {
    case ENOENT:
      return "no such folder";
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
    default:
      return std::string(std::strerror(error)).substr(0, 15);
  }
}

FileResult write_file_atomically(const std::string& requested, std::string_view bytes) {
  if (requested.empty()) return failure(ENOENT);
  std::string path = requested;
  int error = 0;
  if (!resolve_links(path, error)) return failure(error);

  mode_t mode = default_file_mode();
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return failure(EISDIR);
    // The rename would put a plain file in place of a pipe, a socket or a device node.
    if (!S_ISREG(st.st_mode)) return FileResult{false, EINVAL, "not a file"};
    mode = st.st_mode & 07777;
  }

  size_t slash = path.rfind('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string dir = directory_of(path);
  std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string temp = prefix + "." + base + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return failure(errno);

  auto give_up = [&](int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(err);
  };
  if (!write_all(fd, bytes, error)) return give_up(error);
  if (fchmod(fd, mode) != 0) return give_up(errno);
  if (fsync(fd) != 0) return give_up(errno);
  if (::close(fd) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return failure(error);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
    return failure(error);
  }
  // Make the rename itself durable.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return {};
}

FileResult read_whole_file(const std::string& path, std::string& out, size_t stop_after_lines,
                           size_t line_bytes) {
  // Non-blocking, so that a pipe with no writer cannot hold the program up in the open; only a
  // regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool directory = S_ISDIR(st.st_mode);
    ::close(fd);
    if (directory) return failure(EISDIR);
    return FileResult{false, EINVAL, "not a file"};
  }
  out.clear();
  size_t lines = 0;
  size_t line_length = 0;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      return failure(error);
    }
    if (n == 0) break;
    const std::string_view chunk(buf, static_cast<size_t>(n));
    if (line_bytes == 0) {
      out.append(chunk);
    } else {
      append_line_starts(chunk, line_bytes, line_length, out);
    }
    if (stop_after_lines > 0) {
      for (ssize_t i = 0; i < n; ++i) lines += buf[i] == '\n';
      if (lines >= stop_after_lines) break;
    }
  }
  ::close(fd);
  return {};
}

}  // namespace platform
