// Taking a file name apart into drive, directory and name, by this system's rules or DOS's.
#include "os/split_path.h"

namespace os {
namespace {

// Cuts a path into views first, then copies the views into the caller's buffers. A slash anywhere
// in the path selects the slash splitter; otherwise the backslash and colon splitter runs. The
// views point into the caller's path and own nothing. All three sizes are compared with the
// buffers before the first copy, so a refused path leaves every buffer untouched.
struct Parts {
  std::string_view drive, directory, name;
};

Parts split_drive_style(std::string_view path) {
  const size_t last = path.find_last_of("\\:");
  if (last == std::string_view::npos) return {{}, {}, path};
  Parts parts;
  parts.name = path.substr(last + 1);
  if (path[last] == ':') {
    // A colon as the first character has no drive letter before it.
    if (last > 0) parts.drive = path.substr(last - 1, 1);
    return parts;
  }
  // With the backslash at index 0, last - 1 would wrap round to npos and search the whole path.
  const size_t colon = last == 0 ? std::string_view::npos : path.find_last_of(':', last - 1);
  const size_t start = colon == std::string_view::npos ? 0 : colon + 1;
  parts.directory = path.substr(start, last - start);
  // For "C:\A" the colon is at 1 and last at 2, so start equals last and the root's own backslash
  // is taken.
  if (parts.directory.empty()) parts.directory = path.substr(last, 1);
  if (colon != std::string_view::npos && colon > 0) parts.drive = path.substr(colon - 1, 1);
  return parts;
}

Parts split_slashed(std::string_view path) {
  const size_t last = path.rfind('/');
  Parts parts;
  // A slash is certain here, because split_path sends only paths that hold one.
  parts.name = path.substr(last + 1);
  parts.directory = path.substr(0, last);
  if (parts.directory.empty()) parts.directory = path.substr(last, 1);
  return parts;
}

void put(std::string_view part, std::string& buffer, int16_t& length) {
  buffer.replace(0, part.size(), part);
  length = static_cast<int16_t>(part.size());
}

}  // namespace

void split_path(std::string_view path, std::string& drive, int16_t& drive_length,
                std::string& directory, int16_t& directory_length, std::string& name,
                int16_t& name_length) {
  drive_length = 0;
  directory_length = 0;
  name_length = 0;
  if (path.empty()) return;
  const Parts parts =
      path.find('/') == std::string_view::npos ? split_drive_style(path) : split_slashed(path);
  if (parts.drive.size() > drive.size() || parts.directory.size() > directory.size() ||
      parts.name.size() > name.size()) {
    return;
  }
  put(parts.drive, drive, drive_length);
  put(parts.directory, directory, directory_length);
  put(parts.name, name, name_length);
}

}  // namespace os
