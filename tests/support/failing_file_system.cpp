// Failures on demand in front of the system's file calls.
#include "failing_file_system.h"

#include <cerrno>

namespace test_support {

// Every wrapper asks here first. The hook runs and the call is counted even when the call then
// fails. Each waiting fault of this kind counts down by one per call: with after = 2, two calls go
// through and the third fails.
bool FailingFileSystem::fails(Call call) {
  if (before_call) before_call(call);
  // The counter array is sized by kSeek, so kSeek must stay the last kind of call.
  ++counts_[static_cast<size_t>(call)];
  int error = 0;
  for (auto it = faults_.begin(); it != faults_.end();) {
    if (it->call != call) {
      ++it;
      continue;
    }
    if (it->after > 0) {
      --it->after;
      ++it;
      continue;
    }
    // Only the first due fault gives the error. Others that are due stay for later calls, so two
    // faults added with after = 0 fail two calls in a row.
    if (error == 0) {
      error = it->error;
      if (!it->always) {
        // erase already gives the next element, so the loop must not step again. It goes on to the
        // end so that the later faults still count down.
        it = faults_.erase(it);
        continue;
      }
    }
    ++it;
  }
  if (error == 0) return false;
  // Set last, so that nothing the hook did can overwrite it.
  errno = error;
  return true;
}

int FailingFileSystem::open(const char* path, int flags) {
  return fails(Call::kOpen) ? -1 : real_.open(path, flags);
}
int FailingFileSystem::create(const char* path, int flags, mode_t mode) {
  return fails(Call::kCreate) ? -1 : real_.create(path, flags, mode);
}
// Shares its kind with read, so a fault or a count covers both ways of reading together; the same
// holds for the two writes.
ssize_t FailingFileSystem::read_at(int fd, void* buffer, size_t count, off_t offset) {
  return fails(Call::kRead) ? -1 : real_.read_at(fd, buffer, count, offset);
}
ssize_t FailingFileSystem::write_at(int fd, const void* buffer, size_t count, off_t offset) {
  return fails(Call::kWrite) ? -1 : real_.write_at(fd, buffer, count, offset);
}
ssize_t FailingFileSystem::read(int fd, void* buffer, size_t count) {
  return fails(Call::kRead) ? -1 : real_.read(fd, buffer, count);
}
ssize_t FailingFileSystem::write(int fd, const void* buffer, size_t count) {
  return fails(Call::kWrite) ? -1 : real_.write(fd, buffer, count);
}
int FailingFileSystem::sync(int fd) {
  return fails(Call::kSync) ? -1 : real_.sync(fd);
}
int FailingFileSystem::close(int fd) {
  // A close that fails still frees the descriptor, as on Linux.
  if (fails(Call::kClose)) {
    // The real close may set errno itself, so the chosen error is put back after it.
    const int error = errno;
    real_.close(fd);
    errno = error;
    return -1;
  }
  return real_.close(fd);
}
int FailingFileSystem::rename(const char* from, const char* to) {
  return fails(Call::kRename) ? -1 : real_.rename(from, to);
}
int FailingFileSystem::link(int fd, const char* path) {
  return fails(Call::kLink) ? -1 : real_.link(fd, path);
}
int FailingFileSystem::unlink(const char* path) {
  return fails(Call::kUnlink) ? -1 : real_.unlink(path);
}
int FailingFileSystem::truncate(int fd, off_t length) {
  return fails(Call::kTruncate) ? -1 : real_.truncate(fd, length);
}
int FailingFileSystem::change_owner(int fd, uid_t owner, gid_t group) {
  return fails(Call::kChangeOwner) ? -1 : real_.change_owner(fd, owner, group);
}
int FailingFileSystem::change_mode(int fd, mode_t mode) {
  return fails(Call::kChangeMode) ? -1 : real_.change_mode(fd, mode);
}
int FailingFileSystem::access(const char* path, int mode) {
  return fails(Call::kAccess) ? -1 : real_.access(path, mode);
}
int FailingFileSystem::lock(int fd) {
  return fails(Call::kLock) ? -1 : real_.lock(fd);
}
// stat, lstat and fstat are one kind: a fault set for kStat hits whichever of them comes next.
int FailingFileSystem::stat(const char* path, struct stat& info) {
  return fails(Call::kStat) ? -1 : real_.stat(path, info);
}
int FailingFileSystem::lstat(const char* path, struct stat& info) {
  return fails(Call::kStat) ? -1 : real_.lstat(path, info);
}
int FailingFileSystem::fstat(int fd, struct stat& info) {
  return fails(Call::kStat) ? -1 : real_.fstat(fd, info);
}
ssize_t FailingFileSystem::read_link(const char* path, char* buffer, size_t size) {
  return fails(Call::kReadLink) ? -1 : real_.read_link(path, buffer, size);
}
int FailingFileSystem::make_directory(const char* path, mode_t mode) {
  return fails(Call::kMakeDirectory) ? -1 : real_.make_directory(path, mode);
}

off_t FailingFileSystem::seek(int fd, off_t offset, int whence) {
  return fails(Call::kSeek) ? -1 : real_.seek(fd, offset, whence);
}

}  // namespace test_support
