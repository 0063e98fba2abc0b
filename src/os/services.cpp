// The OS routines, the clock and the file access on Linux, relative to a working directory.
#include "os/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "os/user_folders.h"

namespace os {
namespace {

// Longest name File exists looks at.
constexpr size_t kFileNameLimit = 79;

}  // namespace

SystemServices::SystemServices(std::filesystem::path working_directory)
    : SystemServices(std::move(working_directory), own_file_system_) {}

SystemServices::SystemServices(std::filesystem::path working_directory, FileSystem& file_system)
    : working_directory_(std::move(working_directory)),
      file_system_(&file_system),
      backup_folder_(state_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {}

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

double SystemServices::seconds_since_midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() %
      1000000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + micros / 1e6;
}

void SystemServices::sleep_seconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FileResult SystemServices::save_file(std::string_view name, std::string_view bytes) {
  const std::string path = path_of(name).string();
  return with_deleted_folder(
      *file_system_, path,
      os::save_file(*file_system_, path, bytes, SaveExtent::kWholeFile, backup_folder_));
}

FileResult SystemServices::read_file(std::string_view name, std::string& out, LineLimits limits) {
  return os::read_file(*file_system_, path_of(name).string(), out, limits);
}

FileResult SystemServices::read_file_start(std::string_view name, std::string& out, size_t size) {
  return os::read_file_start(*file_system_, path_of(name).string(), out, size);
}

FileResult SystemServices::update_file_start(std::string_view name, size_t size,
                                             const std::function<bool(std::string&)>& update) {
  return os::update_file_start(*file_system_, path_of(name).string(), size, update, backup_folder_);
}

FileResult SystemServices::write_output_file(std::string_view name, std::string_view bytes) {
  const std::string path = path_of(name).string();
  return with_deleted_folder(*file_system_, path,
                             os::write_output_file(*file_system_, path, bytes, backup_folder_));
}

FileResult SystemServices::read_standard_input(std::string& out, LineLimits limits) {
  return os::read_stream(*file_system_, standard_input_, out, limits);
}

bool SystemServices::name_taken(std::string_view name) {
  if (name.empty()) return false;
  struct stat info {};
  if (file_system_->stat(path_of(name).c_str(), info) == 0) return true;
  // A name whose folders cannot be searched, or a loop of links, may stand for a file that
  // cannot be reached; only a name that leads nowhere stands for none.
  return errno != ENOENT && errno != ENOTDIR;
}

DirectoryListing SystemServices::list_directory() {
  return read_directory(working_directory_.empty() ? "." : working_directory_.string());
}

}  // namespace os
