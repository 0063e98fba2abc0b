// A directory's entries, each looked at without following links, with owner and group names.
#include "os/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "os/account_names.h"

namespace os {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

DirectoryListing read_directory(const std::string& path) {
  DirectoryListing listing;
  listing.read_at = std::time(nullptr);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    listing.result = failure(errno);
    return listing;
  }
  // From here the stream owns fd, and closedir closes both. Only when fdopendir fails is fd still
  // ours to close, after errno has been saved.
  std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
  if (!dir) {
    listing.result = failure(errno);
    ::close(fd);
    return listing;
  }
  AccountNames names;  // most entries share an owner: each name is looked up once a listing
  for (;;) {
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    const dirent* item = readdir(dir.get());
    if (item == nullptr) {
      // Entries read before the error stay in the listing.
      if (errno != 0) listing.result = failure(errno);
      break;
    }
    if (item->d_name[0] == '.') continue;
    DirectoryEntry entry;
    entry.name = item->d_name;
    struct stat info {};
    // Looking the name up relative to fd keeps to the opened directory even if its path is renamed
    // meanwhile. An entry that cannot be examined is still listed, by name only.
    if (fstatat(fd, item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      entry.known = false;
      listing.entries.push_back(std::move(entry));
      continue;
    }
    entry.mode = info.st_mode;
    entry.links = info.st_nlink;
    entry.owner = names.user(info.st_uid);
    entry.group = names.group(info.st_gid);
    entry.size = info.st_size;
    entry.device = info.st_rdev;
    entry.modified = info.st_mtime;
    listing.kilobytes += static_cast<long long>(info.st_blocks) / 2;  // 512-byte blocks
    if (S_ISLNK(info.st_mode)) {
      // Some links, such as those in /proc, report size 0, so 255 bytes are allowed then.
      // readlinkat adds no terminator, hence the explicit length.
      std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
      const ssize_t n = readlinkat(fd, item->d_name, target.data(), target.size() - 1);
      if (n > 0) entry.link_target.assign(target.data(), static_cast<size_t>(n));
    }
    listing.entries.push_back(std::move(entry));
  }
  // Names compare by byte value, so "B" comes before "a".
  std::sort(listing.entries.begin(), listing.entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return listing;
}

}  // namespace os
