// Naming a save's temporaries and removing those a killed save left behind.
#include "os/save_temporaries.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <memory>

namespace os {
namespace {

constexpr std::string_view kMarker = ".vistrel-";
// temporary_owner accepts only suffixes of exactly this many letters or digits, so a temporary
// named with any other suffix would never be cleaned up.
constexpr size_t kSuffixLength = 6;

// Signal 0 delivers nothing and only tests for the process. EPERM means it runs under another
// user, so only ESRCH counts as gone; 0 and negative numbers would address process groups.
bool process_gone(pid_t pid) {
  return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string temporary_name(std::string_view name, pid_t pid, std::string_view suffix) {
  // Appended piece by piece: GCC takes the inlined copies of "." + std::string for overlapping
  // ones at -O3.
  std::string temporary(1, '.');
  temporary.append(name).append(kMarker).append(std::to_string(pid));
  temporary.append(1, '-').append(suffix);
  return temporary;
}

std::optional<pid_t> temporary_owner(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  // The last marker counts, as the saved file's own name may contain one; below 2, no name would
  // stand between the dot and the marker.
  const size_t marker = name.rfind(kMarker);
  if (marker == std::string_view::npos || marker < 2) return std::nullopt;
  const std::string_view rest = name.substr(marker + kMarker.size());
  const size_t dash = rest.find('-');
  // For "42-ab12Cd" the dash is at 2, and 9 - 2 - 1 leaves the 6 suffix characters.
  if (dash == std::string_view::npos || dash == 0 || rest.size() - dash - 1 != kSuffixLength) {
    return std::nullopt;
  }
  for (char c : rest.substr(dash + 1)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
  }
  pid_t pid = 0;
  // Parsing must stop exactly at the dash, so "4x2" is refused, as is a number too large for
  // pid_t.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (error != std::errc{} || end != rest.data() + dash || pid <= 0) return std::nullopt;
  return pid;
}

void remove_stale_temporaries(FileSystem& fs, const std::string& directory) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(directory.c_str()), ::closedir);
  if (!folder) return;
  const std::time_t now = std::time(nullptr);
  const std::string prefix = directory == "." ? "" : directory + "/";
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::optional<pid_t> owner = temporary_owner(entry->d_name);
    if (!owner || !process_gone(*owner)) continue;
    const std::string path = prefix + entry->d_name;
    struct stat info {};
    // lstat does not follow links, so a symbolic link with a matching name is left alone.
    if (fs.lstat(path.c_str(), info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_uid != ::geteuid() || now - info.st_mtime < kStaleSeconds) continue;
    fs.unlink(path.c_str());
  }
}

}  // namespace os
