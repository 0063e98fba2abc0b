// The user's own folders (state, config) trusted with files only when no one else controls them.
#pragma once

#include <sys/stat.h>

#include <string>

#include "os/file_io.h"
#include "os/file_system.h"

namespace os {

// The reason a folder that is not the user's own gives.
inline constexpr const char* kUnsafeFolder = "unsafe folder";

// True when info, of a folder reached through any links, is a folder owned by user that no one
// else may write in (no group or other write bit): a link to another user's folder, or a folder
// others can put files or links into, is not.
inline bool private_folder_info(const struct stat& info, uid_t user) {
  return S_ISDIR(info.st_mode) && info.st_uid == user && (info.st_mode & 022) == 0;
}

// True when the folder at path and the one above it are private to this (effective) user; a
// folder that is missing is not.
bool is_private_folder(FileSystem& fs, const std::string& path);

// True when the folder at path and the one above it are each missing or private to this user:
// a folder that make_private_folder would make and accept.
bool may_be_private_folder(FileSystem& fs, const std::string& path);

// Makes the folder at path and those above it that are missing (mode 0700), then checks it and
// the one above it as is_private_folder does: ok, the failure of the making, or kUnsafeFolder.
// Nothing is made when either is there and not private.
FileResult make_private_folder(FileSystem& fs, const std::string& path);

}  // namespace os
