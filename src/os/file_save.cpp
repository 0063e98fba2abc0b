// Saves by a new file renamed over the old one, or in place with the old bytes kept to put back.
#include "os/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <random>
#include <vector>

#include "os/private_folder.h"
#include "os/save_temporaries.h"

namespace os {
namespace {

constexpr int kReadFlags = O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
constexpr size_t kCopyBuffer = 64 * 1024;

struct Target {
  std::string path;  // symbolic links resolved
  std::string directory;
  std::string name;
  bool exists = false;
  struct stat info {};
};

std::string directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links from path to the file they finally name (which need not exist yet).
bool resolve_links(FileSystem& fs, std::string& path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (fs.lstat(path.c_str(), info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::vector<char> buffer(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    const ssize_t n = fs.read_link(path.c_str(), buffer.data(), buffer.size() - 1);
    if (n <= 0) {
      error = n < 0 ? errno : ENOENT;
      return false;
    }
    const std::string link(buffer.data(), static_cast<size_t>(n));
    const std::string directory = directory_of(path);
    path = (link.front() == '/' || directory == ".") ? link : directory + "/" + link;
  }
  error = ELOOP;
  return false;
}

mode_t default_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// A hidden name beside the target that nothing stands under yet, as far as is known now; it
// carries this process's number, so a later save can tell it from one a killed save left.
std::string hidden_name(const Target& target, std::mt19937& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'x');
  for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
  const std::string prefix = target.directory == "." ? "" : target.directory + "/";
  return prefix + temporary_name(target.name, getpid(), suffix);
}

// The new file being written: unnamed (name empty) until it is linked, or a hidden named one.
struct NewFile {
  int fd = -1;
  std::string name;
};

bool unnamed_files_missing(int error) {
  // Kernels without O_TMPFILE take it for a directory open (EISDIR); file systems without it
  // say EOPNOTSUPP.
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

bool make_new_file(FileSystem& fs, const Target& target, std::mt19937& random, NewFile& file,
                   int& error) {
  file.fd = fs.create(target.directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (file.fd >= 0) return true;
  if (!unnamed_files_missing(errno)) {
    error = errno;
    return false;
  }
  for (int tries = 0; tries < 100; ++tries) {
    file.name = hidden_name(target, random);
    file.fd =
        fs.create(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file.fd >= 0) return true;
    if (errno != EEXIST) break;
  }
  error = errno;
  file.name.clear();
  return false;
}

void discard(FileSystem& fs, NewFile& file) {
  fs.close(file.fd);
  if (!file.name.empty()) fs.unlink(file.name.c_str());
}

bool all_zero(const char* bytes, size_t size) {
  return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

// Copies the bytes of [from, to) of the old file into the new one at the same offsets, skipping
// blocks of zeros.
bool copy_range(FileSystem& fs, int old_fd, int new_fd, off_t from, off_t to,
                std::vector<char>& buffer, int& error) {
  while (from < to) {
    const size_t want =
        static_cast<size_t>(std::min<off_t>(to - from, static_cast<off_t>(buffer.size())));
    const ssize_t n = fs.read_at(old_fd, buffer.data(), want, from);
    if (n < 0) {
      error = errno;
      return false;
    }
    if (n == 0) return true;  // the old file got shorter meanwhile
    const auto size = static_cast<size_t>(n);
    if (!all_zero(buffer.data(), size) &&
        !write_all_at(fs, new_fd, std::string_view(buffer.data(), size), from, error)) {
      return false;
    }
    from += n;
  }
  return true;
}

// Copies the old file's bytes from offset on into the new file at the same offsets. Only the
// old file's data is read, where the file system tells holes from data; blocks of zeros are not
// written, and the length is set at the end, so a sparse old file stays sparse.
bool copy_rest(FileSystem& fs, const Target& target, off_t offset, int to, int& error) {
  const int from = fs.open(target.path.c_str(), kReadFlags);
  if (from < 0) {
    error = errno;
    return false;
  }
  struct stat info {};
  bool ok = fs.fstat(from, info) == 0;
  if (!ok) error = errno;
  const off_t end = info.st_size;
  std::vector<char> buffer(kCopyBuffer);
  for (off_t at = offset; ok && at < end;) {
    off_t data = fs.seek(from, at, SEEK_DATA);
    off_t hole = end;
    if (data < 0 && errno == ENXIO) break;  // nothing but a hole to the end
    if (data < 0) {
      data = at;  // no holes known here: everything is data
    } else {
      hole = fs.seek(from, data, SEEK_HOLE);
      if (hole < 0 || hole > end) hole = end;
    }
    ok = copy_range(fs, from, to, data, hole, buffer, error);
    at = hole;
  }
  fs.close(from);
  if (ok && end > offset && fs.truncate(to, end) != 0) {
    error = errno;
    ok = false;
  }
  return ok;
}

void sync_directory(FileSystem& fs, const std::string& directory) {
  const int fd = fs.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fs.sync(fd);  // makes the rename itself durable; a failure here loses nothing
  fs.close(fd);
}

// Gives the complete new file the target's name. An unnamed file is linked under the target's
// name when nothing stands there, else under a hidden name that is then renamed over it.
FileResult publish(FileSystem& fs, const Target& target, std::mt19937& random, NewFile& file) {
  if (file.name.empty()) {
    std::string linked;
    if (!target.exists) {
      if (fs.link(file.fd, target.path.c_str()) == 0) {
        linked = target.path;
      } else if (errno != EEXIST) {
        const int error = errno;
        fs.close(file.fd);
        return failure(error);
      }
    }
    for (int tries = 0; linked.empty() && tries < 100; ++tries) {
      const std::string name = hidden_name(target, random);
      if (fs.link(file.fd, name.c_str()) == 0) {
        linked = name;
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (linked.empty()) {
      const int error = errno;
      fs.close(file.fd);
      return failure(error);
    }
    file.name = linked;
  }
  if (fs.close(file.fd) != 0) {
    const int error = errno;
    fs.unlink(file.name.c_str());
    return failure(error);
  }
  if (file.name != target.path && fs.rename(file.name.c_str(), target.path.c_str()) != 0) {
    const int error = errno;
    fs.unlink(file.name.c_str());
    return failure(error);
  }
  sync_directory(fs, target.directory);
  return {};
}

// The save through a new file. Sets owner_lost, and writes nothing, when the new file cannot
// be given the old one's owner and group.
FileResult save_by_rename(FileSystem& fs, const Target& target, std::string_view bytes,
                          SaveExtent extent, bool& owner_lost) {
  std::mt19937 random{std::random_device{}()};
  NewFile file;
  int error = 0;
  if (!make_new_file(fs, target, random, file, error)) return failure(error);
  if (target.exists && fs.change_owner(file.fd, target.info.st_uid, target.info.st_gid) != 0) {
    discard(fs, file);
    owner_lost = true;
    return {};
  }
  const mode_t mode = target.exists ? target.info.st_mode & 07777 : default_file_mode();
  const bool written = write_all_at(fs, file.fd, bytes, 0, error) &&
                       (extent != SaveExtent::kStart || !target.exists ||
                        copy_rest(fs, target, static_cast<off_t>(bytes.size()), file.fd, error));
  if (!written) {
    discard(fs, file);
    return failure(error);
  }
  if (fs.change_mode(file.fd, mode) != 0 || fs.sync(file.fd) != 0) {
    error = errno;
    discard(fs, file);
    return failure(error);
  }
  return publish(fs, target, random, file);
}

// The old bytes a save in place puts back on failure.
struct OldBytes {
  std::string bytes;
  off_t length = 0;  // the file's length before the save
};

// True when the old bytes are back whole and flushed.
bool put_back(FileSystem& fs, int fd, const OldBytes& old) {
  int ignored = 0;
  const bool written = write_all_at(fs, fd, old.bytes, 0, ignored);
  const bool cut = fs.truncate(fd, old.length) == 0;
  return fs.sync(fd) == 0 && written && cut;
}

// "NAME.vistrel-backup", and "NAME.vistrel-backup-2" ... when that is taken.
std::string backup_name(const std::string& folder, const std::string& name, int attempt) {
  std::string path = folder == "." ? "" : folder + "/";
  path += name + kBackupSuffix;
  if (attempt > 1) path.append(1, '-').append(std::to_string(attempt));
  return path;
}

// Writes bytes into fd and flushes them; false with error set.
bool write_flushed(FileSystem& fs, int fd, std::string_view bytes, int& error) {
  if (!write_all_at(fs, fd, bytes, 0, error)) return false;
  if (fs.sync(fd) == 0) return true;
  error = errno;
  return false;
}

// Writes the old bytes as a new file in folder under the first free backup name, never over a
// file or through a link. Where the file system has unnamed files the backup is written and
// flushed before it gets its name, so a kill meanwhile leaves no part of one. True with path
// set.
bool write_backup_in(FileSystem& fs, const std::string& folder, const std::string& name,
                     std::string_view old_bytes, std::string& path, int& error) {
  const int unnamed = fs.create(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed < 0 && !unnamed_files_missing(errno)) {
    error = errno;
    return false;
  }
  if (unnamed >= 0 && !write_flushed(fs, unnamed, old_bytes, error)) {
    fs.close(unnamed);
    return false;
  }
  for (int attempt = 1; attempt <= 100; ++attempt) {
    path = backup_name(folder, name, attempt);
    if (unnamed >= 0) {
      if (fs.link(unnamed, path.c_str()) == 0) {
        if (fs.close(unnamed) == 0) return true;
        error = errno;
        fs.unlink(path.c_str());
        return false;
      }
      if (errno == EEXIST) continue;
      error = errno;
      fs.close(unnamed);
      return false;
    }
    const int fd =
        fs.create(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = errno;
      return false;
    }
    const bool written = write_flushed(fs, fd, old_bytes, error);
    if (fs.close(fd) == 0 && written) return true;
    if (written) error = errno;
    fs.unlink(path.c_str());
    return false;
  }
  if (unnamed >= 0) fs.close(unnamed);
  error = EEXIST;
  return false;
}

// Keeps the old bytes in a backup before the file is written over: beside it when its folder
// can take a file, else (or when that fails) in backup_folder. True with path set.
bool write_backup(FileSystem& fs, const Target& target, const std::string& backup_folder,
                  std::string_view old_bytes, std::string& path, int& error, std::string& reason) {
  error = EACCES;  // no folder to try
  if (fs.access(target.directory.c_str(), W_OK | X_OK) == 0 &&
      write_backup_in(fs, target.directory, target.name, old_bytes, path, error)) {
    sync_directory(fs, target.directory);
    return true;
  }
  if (backup_folder.empty()) return false;
  // The state folder only when it is this user's own: never through a link into another's.
  const FileResult folder = make_private_folder(fs, backup_folder);
  if (!folder.ok) {
    error = folder.error;
    reason = folder.reason;
    return false;
  }
  if (!write_backup_in(fs, backup_folder, target.name, old_bytes, path, error)) return false;
  sync_directory(fs, backup_folder);
  return true;
}

FileResult save_in_place(FileSystem& fs, const Target& target, std::string_view bytes,
                         SaveExtent extent, const std::string& backup_folder) {
  const int fd = fs.open(target.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failure(errno);
  struct stat info {};
  if (fs.fstat(fd, info) != 0 || !S_ISREG(info.st_mode)) {
    fs.close(fd);
    return FileResult{false, EINVAL, "not a file"};
  }
  OldBytes old;
  old.length = info.st_size;
  const auto length = static_cast<size_t>(info.st_size);
  try {
    old.bytes.resize(extent == SaveExtent::kStart ? std::min(length, bytes.size()) : length);
  } catch (const std::bad_alloc&) {
    fs.close(fd);
    return failure(ENOMEM);
  }
  size_t done = 0;
  while (done < old.bytes.size()) {
    const ssize_t n =
        fs.read_at(fd, old.bytes.data() + done, old.bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;  // a file that shrank under the save is not saved
      fs.close(fd);
      return failure(error);
    }
    done += static_cast<size_t>(n);
  }
  // The old bytes go to a flushed backup first, so that a kill while the file is written over
  // leaves a whole copy of them; without one the file is not touched.
  int error = 0;
  std::string backup;
  std::string reason;
  if (!write_backup(fs, target, backup_folder, old.bytes, backup, error, reason)) {
    fs.close(fd);
    return reason.empty() ? failure(error) : FileResult{false, error, reason};
  }
  // From here on the file changes: any failure writes the old bytes back, and the backup goes
  // only once they are back. The new bytes are written over the old ones before the file is
  // cut to length, so a full disk needs room only for what the file grows by.
  const auto write_new = [&] {
    if (!write_all_at(fs, fd, bytes, 0, error)) return false;
    if (extent == SaveExtent::kWholeFile &&
        fs.truncate(fd, static_cast<off_t>(bytes.size())) != 0) {
      error = errno;
      return false;
    }
    if (fs.sync(fd) != 0) {
      error = errno;
      return false;
    }
    return true;
  };
  if (!write_new()) {
    if (put_back(fs, fd, old)) fs.unlink(backup.c_str());
    fs.close(fd);
    return failure(error);
  }
  if (fs.close(fd) != 0) {
    error = errno;
    const int again = fs.open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (again >= 0) {
      if (put_back(fs, again, old)) fs.unlink(backup.c_str());
      fs.close(again);
    }
    return failure(error);
  }
  fs.unlink(backup.c_str());
  return {};
}

}  // namespace

FileResult save_file(FileSystem& fs, const std::string& path, std::string_view bytes,
                     SaveExtent extent, const std::string& backup_folder) {
  if (path.empty()) return failure(ENOENT);
  Target target;
  target.path = path;
  int error = 0;
  if (!resolve_links(fs, target.path, error)) return failure(error);
  target.directory = directory_of(target.path);
  const size_t slash = target.path.rfind('/');
  target.name = slash == std::string::npos ? target.path : target.path.substr(slash + 1);

  if (fs.stat(target.path.c_str(), target.info) == 0) {
    if (S_ISDIR(target.info.st_mode)) return failure(EISDIR);
    // A rename would put a plain file in place of a pipe, a socket or a device node.
    if (!S_ISREG(target.info.st_mode)) return FileResult{false, EINVAL, "not a file"};
    target.exists = true;
  } else if (errno != ENOENT) {
    return failure(errno);
  }
  // A file its owner made read-only is not replaced behind their back: one with no write bit at
  // all is refused for the superuser too, whom access(2) would let write it.
  if (target.exists && (target.info.st_mode & 0222) == 0) {
    return FileResult{false, EACCES, kReadOnlyFile};
  }
  if (target.exists && fs.access(target.path.c_str(), W_OK) != 0) return failure(errno);

  const bool by_rename = !target.exists || (target.info.st_nlink == 1 &&
                                            fs.access(target.directory.c_str(), W_OK | X_OK) == 0);
  FileResult result;
  bool owner_lost = false;
  if (by_rename) result = save_by_rename(fs, target, bytes, extent, owner_lost);
  if (!by_rename || owner_lost) result = save_in_place(fs, target, bytes, extent, backup_folder);
  // What a killed save left in this folder goes with the next one that succeeds there.
  if (result.ok) remove_stale_temporaries(fs, target.directory);
  return result;
}

FileResult update_file_start(FileSystem& fs, const std::string& path, size_t size,
                             const std::function<bool(std::string& start)>& update,
                             const std::string& backup_folder) {
  // A save by rename puts a new file under the name: a lock taken on the old one meanwhile
  // guards nothing, so the lock is taken again until it is on the file the name stands for.
  int fd = -1;
  int open_error = EAGAIN;  // the name kept standing for another file
  for (int tries = 0; tries < 20 && fd < 0; ++tries) {
    fd = fs.open(path.c_str(), kReadFlags);
    if (fd < 0) {
      open_error = errno;
      break;
    }
    struct stat held {};
    struct stat named {};
    if (fs.lock(fd) != 0 || fs.fstat(fd, held) != 0) {
      const int error = errno;
      fs.close(fd);
      return failure(error);
    }
    if (!S_ISREG(held.st_mode)) {
      fs.close(fd);
      return S_ISDIR(held.st_mode) ? failure(EISDIR) : FileResult{false, EINVAL, "not a file"};
    }
    const bool same = fs.stat(path.c_str(), named) == 0 && named.st_dev == held.st_dev &&
                      named.st_ino == held.st_ino;
    if (!same) {
      fs.close(fd);
      fd = -1;
    }
  }
  // A missing file has nothing to lock: it starts empty.
  if (fd < 0 && open_error != ENOENT) return failure(open_error);

  std::string start;
  if (fd >= 0) {
    start.assign(size, '\0');
    size_t done = 0;
    while (done < size) {
      const ssize_t n = fs.read_at(fd, start.data() + done, size - done, static_cast<off_t>(done));
      if (n < 0) {
        const int error = errno;
        fs.close(fd);
        return failure(error);
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    start.resize(done);
  }
  FileResult result;
  if (update(start)) result = save_file(fs, path, start, SaveExtent::kStart, backup_folder);
  if (fd >= 0) fs.close(fd);  // lets the lock go
  return result;
}

}  // namespace os
