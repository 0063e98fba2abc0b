// Saving files so that nothing is lost: the old file stays whole until the new one is on disk,
// and a file's permissions, owner and links stay as they were.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "os/file_io.h"
#include "os/file_system.h"

namespace os {

// What a save replaces: the whole file, or only its start, the old bytes past bytes staying.
enum class SaveExtent { kWholeFile, kStart };

// Saves bytes as the file at path. Symbolic links are followed: the file they name is saved.
// - A target that is a directory, a pipe, a socket or a device is refused, and so is one this
//   user may not write (access(2)) and one without any write bit, whoever saves it (the
//   superuser too; the reason kReadOnlyFile): nothing changes.
// - Where the folder is writable and the target is a regular file with one link whose owner
//   and group a new file can be given, a new file is written beside it (an unnamed O_TMPFILE
//   where the file system has it, else a hidden one made exclusively), given the old file's
//   owner, group and permission bits, flushed, and renamed over the target.
// - Otherwise (a read-only folder, hard links, an owner that cannot be kept) the file is
//   written in place: its old bytes (those the save replaces) are first written and flushed as
//   a backup, "NAME.vistrel-backup" beside the file when its folder can take one, else in
//   backup_folder (made 0700 when missing, and used only when it and the folder above it are
//   this user's own and no one else's to write: else kUnsafeFolder); then the new bytes are written
//   and flushed, and the backup removed. On any failure the old bytes are written back from memory
//   and the backup removed once they are; without a backup the file is not touched. A kill at any
//   point leaves the old file, the new one, or a whole backup of the old bytes.
// A new file gets the permission bits the umask leaves. On failure nothing is left behind and
// the old file is as it was.
FileResult save_file(FileSystem& fs, const std::string& path, std::string_view bytes,
                     SaveExtent extent = SaveExtent::kWholeFile,
                     const std::string& backup_folder = {});

// The reason a save gives for a file without any write bit.
inline constexpr const char* kReadOnlyFile = "read-only file";

// What an in-place save adds to a file's name for the backup of its old bytes.
inline constexpr const char* kBackupSuffix = ".vistrel-backup";

// Reads the first size bytes of the file at path (fewer when it is shorter, none when it is
// missing), lets update change them, and saves them with SaveExtent::kStart, all under an
// exclusive lock on the file, so that two programs updating it at once both keep their change.
// Nothing is written when the file cannot be read or update returns false.
FileResult update_file_start(FileSystem& fs, const std::string& path, size_t size,
                             const std::function<bool(std::string& start)>& update,
                             const std::string& backup_folder = {});

}  // namespace os
