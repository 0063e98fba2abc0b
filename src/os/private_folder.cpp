// Making and checking the user's private folders.
#include "os/private_folder.h"

#include <unistd.h>

#include <cerrno>

namespace os {
namespace {

std::string parent_of(const std::string& path) {
  const size_t slash = path.find_last_not_of('/') == std::string::npos
                           ? std::string::npos
                           : path.rfind('/', path.find_last_not_of('/'));
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool private_one(FileSystem& fs, const std::string& path) {
  struct stat info {};
  return fs.stat(path.c_str(), info) == 0 && private_folder_info(info, geteuid());
}

// Private, or not there at all (a name that leads nowhere).
bool private_or_missing(FileSystem& fs, const std::string& path) {
  struct stat info {};
  if (fs.stat(path.c_str(), info) == 0) return private_folder_info(info, geteuid());
  return errno == ENOENT;
}

}  // namespace

bool may_be_private_folder(FileSystem& fs, const std::string& path) {
  return private_or_missing(fs, path) && private_or_missing(fs, parent_of(path));
}

bool is_private_folder(FileSystem& fs, const std::string& path) {
  return private_one(fs, path) && private_one(fs, parent_of(path));
}

FileResult make_private_folder(FileSystem& fs, const std::string& path) {
  // Nothing is made inside a folder that is not this user's own.
  if (!may_be_private_folder(fs, path)) return FileResult{false, EACCES, kUnsafeFolder};
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (fs.make_directory(part.c_str(), 0700) != 0 && errno != EEXIST) return failure(errno);
    if (slash == std::string::npos) break;
  }
  if (!is_private_folder(fs, path)) return FileResult{false, EACCES, kUnsafeFolder};
  return {};
}

}  // namespace os
