// A directory's entries, each looked at without following links, with owner and group names.
#include "platform/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

namespace platform {
namespace {

// Lists a directory through one open descriptor, looking up each name relative to it. Names that
// start with a dot are skipped, and an entry whose lookup fails stays in the list, marked as not
// known. A read error partway is recorded, but the entries gathered before it are still sorted and
// returned. Owner and group ids become names through a cache that lives for one call.
std::string user_name(uid_t uid) {
  std::vector<char> buffer(4096);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return found->pw_name;
  }
  return std::to_string(uid);
}

// Gives the number as text when the group has no entry or the lookup fails, as it does if the
// entry needs more than 4096 bytes.
std::string group_name(gid_t gid) {
  std::vector<char> buffer(4096);
  group entry{};
  group* found = nullptr;
  if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return found->gr_name;
  }
  return std::to_string(gid);
}

// Names looked up once per listing: most entries share an owner.
struct NameCache {
  std::map<uid_t, std::string> users;
  std::map<gid_t, std::string> groups;
  // The reference stays valid while later users are added, since a std::map does not move its
  // elements.
  const std::string& user(uid_t uid) {
    auto it = users.find(uid);
    if (it == users.end()) it = users.emplace(uid, user_name(uid)).first;
    return it->second;
  }
  const std::string& group(gid_t gid) {
    auto it = groups.find(gid);
    if (it == groups.end()) it = groups.emplace(gid, group_name(gid)).first;
    return it->second;
  }
};

// closedir also closes the descriptor under the stream, so read_directory closes fd itself only
// when fdopendir failed.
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
  std::unique_ptr<DIR, DirCloser> dir(fdopendir(fd));
  if (!dir) {
    listing.result = failure(errno);
    ::close(fd);
    return listing;
  }
  NameCache names;
  for (;;) {
    // A null from readdir means either the end or an error, and only errno tells them apart; calls
    // made for the previous entry may have left it set.
    errno = 0;
    const dirent* item = readdir(dir.get());
    if (item == nullptr) {
      if (errno != 0) listing.result = failure(errno);
      break;
    }
    if (item->d_name[0] == '.') continue;
    DirectoryEntry entry;
    entry.name = item->d_name;
    struct stat info {};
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
    // The halving rounds down for each entry: 3 blocks add 1, 8 blocks add 4.
    listing.kilobytes += static_cast<long long>(info.st_blocks) / 2;  // 512-byte blocks
    if (S_ISLNK(info.st_mode)) {
      // A link's size is normally the length of its target; where it is reported as 0, room for
      // 255 bytes is used. readlinkat adds no terminator, so n sets the length.
      std::vector<char> target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
      const ssize_t n = readlinkat(fd, item->d_name, target.data(), target.size() - 1);
      if (n > 0) entry.link_target.assign(target.data(), static_cast<size_t>(n));
    }
    listing.entries.push_back(std::move(entry));
  }
  // Names compare byte by byte, so "Z" comes before "a".
  std::sort(listing.entries.begin(), listing.entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return listing;
}

}  // namespace platform
