// The OS routines on Linux.
#include "platform/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace platform {
namespace {

// Longest name File exists looks at.
constexpr size_t kFileNameLimit = 79;

}  // namespace

SystemServices::SystemServices(std::filesystem::path working_directory)
    : working_directory_(std::move(working_directory)) {}

void SystemServices::dos_version(int16_t& major, int16_t& minor) {
  major = kVersionMajor;
  minor = kVersionMinor;
}

void SystemServices::program_file_name(std::string& buffer, int16_t& length) {
  length = 0;
  std::array<char, PATH_MAX> path{};
  const ssize_t size = readlink("/proc/self/exe", path.data(), path.size());
  // A name that fills the whole array may have been cut; one longer than the buffer would name
  // another file if it were cut to fit. Either way the name is reported as not known.
  if (size <= 0 || static_cast<size_t>(size) >= path.size()) return;
  if (static_cast<size_t>(size) > buffer.size()) return;
  buffer.replace(0, static_cast<size_t>(size), path.data(), static_cast<size_t>(size));
  length = static_cast<int16_t>(size);
}

std::filesystem::path SystemServices::path_of(std::string_view name) const {
  std::filesystem::path path(name);
  if (path.is_relative() && !working_directory_.empty()) return working_directory_ / path;
  return path;
}

void SystemServices::file_exists(std::string_view name, int16_t& result) {
  result = 0;
  if (name.empty()) return;
  name = name.substr(0, name.find('\0'));
  name = name.substr(0, kFileNameLimit);
  if (name.empty()) return;
  // Non-blocking, so that a pipe with no writer cannot hold the program up in the open.
  const int fd = open(path_of(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  // Only a regular file can be loaded: a directory opens for reading on Linux, and a device or
  // a pipe could make the reader wait for ever.
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  if (regular) result = -1;
}

void SystemServices::keyboard_toggle_setter(int16_t insert, int16_t caps, int16_t num,
                                            int16_t scroll) {
  status_.set_toggles(insert, caps, num, scroll);
}

}  // namespace platform
