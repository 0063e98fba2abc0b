// The system calls that file reads and saves make, behind one interface, so that a test can make
// any of them fail with the error it chooses.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace os {

// Each call behaves as the system call it is named after: -1 with errno set on failure.
class FileSystem {
 public:
  // The kinds of call, for a test that fails or counts them.
  enum class Call {
    kOpen,
    kCreate,
    kRead,
    kWrite,
    kSync,
    kClose,
    kRename,
    kLink,
    kUnlink,
    kTruncate,
    kChangeOwner,
    kChangeMode,
    kAccess,
    kLock,
    kStat,
    kReadLink,
    kMakeDirectory,
    kSeek,
  };

  virtual ~FileSystem() = default;

  // open(2) of something that is there (flags without O_CREAT).
  virtual int open(const char* path, int flags) = 0;
  // open(2) that makes a file: O_CREAT with O_EXCL for a named one, or O_TMPFILE with the
  // directory's path for an unnamed one.
  virtual int create(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t read_at(int fd, void* buffer, size_t count, off_t offset) = 0;
  virtual ssize_t write_at(int fd, const void* buffer, size_t count, off_t offset) = 0;
  // read(2) and write(2) at the descriptor's own position, for what has no offsets: a pipe,
  // a terminal, a device. They count as reads and writes.
  virtual ssize_t read(int fd, void* buffer, size_t count) = 0;
  virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  // Gives the unnamed file open on fd the name path (linkat(2)); fails with EEXIST when the
  // name is taken.
  virtual int link(int fd, const char* path) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int truncate(int fd, off_t length) = 0;
  virtual int change_owner(int fd, uid_t owner, gid_t group) = 0;
  virtual int change_mode(int fd, mode_t mode) = 0;
  virtual int access(const char* path, int mode) = 0;
  // An exclusive flock(2) on fd, waiting a few seconds at most for another holder to let go;
  // then EWOULDBLOCK.
  virtual int lock(int fd) = 0;
  virtual int stat(const char* path, struct stat& info) = 0;
  virtual int lstat(const char* path, struct stat& info) = 0;
  virtual int fstat(int fd, struct stat& info) = 0;
  virtual ssize_t read_link(const char* path, char* buffer, size_t size) = 0;
  virtual int make_directory(const char* path, mode_t mode) = 0;
  // lseek(2), for SEEK_DATA and SEEK_HOLE: where the data or the holes of a sparse file are.
  virtual off_t seek(int fd, off_t offset, int whence) = 0;
};

// The calls on this system.
class PosixFileSystem : public FileSystem {
 public:
  int open(const char* path, int flags) override;
  int create(const char* path, int flags, mode_t mode) override;
  ssize_t read_at(int fd, void* buffer, size_t count, off_t offset) override;
  ssize_t write_at(int fd, const void* buffer, size_t count, off_t offset) override;
  ssize_t read(int fd, void* buffer, size_t count) override;
  ssize_t write(int fd, const void* buffer, size_t count) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int link(int fd, const char* path) override;
  int unlink(const char* path) override;
  int truncate(int fd, off_t length) override;
  int change_owner(int fd, uid_t owner, gid_t group) override;
  int change_mode(int fd, mode_t mode) override;
  int access(const char* path, int mode) override;
  int lock(int fd) override;
  int stat(const char* path, struct stat& info) override;
  int lstat(const char* path, struct stat& info) override;
  int fstat(int fd, struct stat& info) override;
  ssize_t read_link(const char* path, char* buffer, size_t size) override;
  int make_directory(const char* path, mode_t mode) override;
  off_t seek(int fd, off_t offset, int whence) override;
};

}  // namespace os
