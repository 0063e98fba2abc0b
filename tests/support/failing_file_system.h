// The system's file calls with failures on demand: a chosen call fails with a chosen errno.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "os/file_system.h"

namespace test_support {

class FailingFileSystem : public os::FileSystem {
 public:
  // The call of that kind after `after` more of them have gone through fails with error: once,
  // or every time from then on.
  void fail(Call call, int error, int after = 0) { faults_.push_back({call, error, after, false}); }
  void fail_always(Call call, int error) { faults_.push_back({call, error, 0, true}); }
  // How many calls of that kind were made.
  int count(Call call) const { return counts_[static_cast<size_t>(call)]; }
  // Runs before every call, failing or not, with its kind.
  std::function<void(Call)> before_call;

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

 private:
  struct Fault {
    Call call;
    int error;
    int after;
    bool always;
  };
  // Counts the call and tells whether it fails; errno is set when it does.
  bool fails(Call call);

  os::PosixFileSystem real_;
  std::vector<Fault> faults_;
  std::array<int, static_cast<size_t>(Call::kSeek) + 1> counts_{};
};

}  // namespace test_support
