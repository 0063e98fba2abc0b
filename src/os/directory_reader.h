// Reading a directory's entries with what a long listing shows of each.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <string>
#include <vector>

#include "os/file_io.h"

namespace os {

struct DirectoryEntry {
  std::string name;   // the bytes the file system has
  bool known = true;  // false when the entry could not be looked at (it went meanwhile)
  mode_t mode = 0;    // kind and permission bits
  nlink_t links = 0;
  std::string owner;  // the user's name, or the number when the account file has none
  std::string group;
  off_t size = 0;
  dev_t device = 0;  // of a character or block device
  std::time_t modified = 0;
  std::string link_target;  // of a symbolic link
};

struct DirectoryListing {
  FileResult result;                    // a failure when the folder cannot be read
  std::vector<DirectoryEntry> entries;  // sorted by name, byte by byte
  long long kilobytes = 0;              // the disk space the entries take, in 1024-byte units
  std::time_t read_at = 0;              // when the folder was read
};

// The entries of the directory at path, without "." and ".." and, as a long listing does,
// without the names that begin with a dot. Symbolic links are described, not followed.
DirectoryListing read_directory(const std::string& path);

}  // namespace os
