// The file system calls on Linux.
#include "os/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace os {
namespace {

// How long a lock waits for another program that holds it: a save of theirs takes milliseconds,
// and a program that holds the lock for longer must not keep this one waiting for ever.
constexpr std::chrono::seconds kLockWait{5};
constexpr std::chrono::milliseconds kLockRetry{10};

}  // namespace

int PosixFileSystem::open(const char* path, int flags) {
  int fd;
  do {
    fd = ::open(path, flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int PosixFileSystem::create(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t PosixFileSystem::read_at(int fd, void* buffer, size_t count, off_t offset) {
  ssize_t n;
  do {
    n = ::pread(fd, buffer, count, offset);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t PosixFileSystem::write_at(int fd, const void* buffer, size_t count, off_t offset) {
  ssize_t n;
  do {
    n = ::pwrite(fd, buffer, count, offset);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t PosixFileSystem::read(int fd, void* buffer, size_t count) {
  ssize_t n;
  do {
    n = ::read(fd, buffer, count);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t PosixFileSystem::write(int fd, const void* buffer, size_t count) {
  ssize_t n;
  do {
    n = ::write(fd, buffer, count);
  } while (n < 0 && errno == EINTR);
  return n;
}

int PosixFileSystem::sync(int fd) {
  return ::fsync(fd);
}

int PosixFileSystem::close(int fd) {
  // Linux frees the descriptor even when close reports an error, so it is never retried.
  return ::close(fd);
}

int PosixFileSystem::rename(const char* from, const char* to) {
  return std::rename(from, to);
}

int PosixFileSystem::link(int fd, const char* path) {
  // The descriptor's entry in /proc names the unnamed file; where /proc is missing, the empty
  // path form needs a privilege ordinary users lack, so it is only the second try.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return -1;
  const int saved = errno;
  if (::linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0) return 0;
  if (errno == EPERM || errno == EINVAL) errno = saved;
  return -1;
}

int PosixFileSystem::unlink(const char* path) {
  return ::unlink(path);
}

int PosixFileSystem::truncate(int fd, off_t length) {
  int result;
  do {
    result = ::ftruncate(fd, length);
  } while (result < 0 && errno == EINTR);
  return result;
}

int PosixFileSystem::change_owner(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int PosixFileSystem::change_mode(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int PosixFileSystem::access(const char* path, int mode) {
  return ::access(path, mode);
}

int PosixFileSystem::lock(int fd) {
  const auto give_up = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= give_up) return -1;
    std::this_thread::sleep_for(kLockRetry);
  }
}

int PosixFileSystem::stat(const char* path, struct stat& info) {
  return ::stat(path, &info);
}

int PosixFileSystem::lstat(const char* path, struct stat& info) {
  return ::lstat(path, &info);
}

int PosixFileSystem::fstat(int fd, struct stat& info) {
  return ::fstat(fd, &info);
}

ssize_t PosixFileSystem::read_link(const char* path, char* buffer, size_t size) {
  return ::readlink(path, buffer, size);
}

int PosixFileSystem::make_directory(const char* path, mode_t mode) {
  return ::mkdir(path, mode);
}

off_t PosixFileSystem::seek(int fd, off_t offset, int whence) {
  return ::lseek(fd, offset, whence);
}

}  // namespace os
