// The outcome of a file operation, and reading and writing through the file system calls.
#pragma once

#include <string>
#include <string_view>

#include "os/file_system.h"
#include "os/line_cap.h"

namespace os {

// The outcome of a file operation: ok, or a short reason a person can read in a prompt box.
struct FileResult {
  bool ok = true;
  int error = 0;       // errno of the failure
  std::string reason;  // "no permission", "disk full", ...
};

// A short reason for an errno value, at most 15 characters.
std::string short_reason(int error);
// A failed result with the short reason of error.
FileResult failure(int error);

// The short reason of a file whose folder has been deleted (the working folder, say, by
// another program): the system gives only a misleading errno for it.
inline constexpr std::string_view kFolderDeleted = "folder deleted";
// The failure result as it is, or kFolderDeleted (with ENOENT) when the folder path goes in no
// longer exists, though it may still be open.
FileResult with_deleted_folder(FileSystem& fs, const std::string& path, FileResult result);

// Writes all of bytes at offset, however many writes it takes; false with error set on failure.
bool write_all_at(FileSystem& fs, int fd, std::string_view bytes, off_t offset, int& error);

// Writes all of bytes at the descriptor's own position (a pipe, a terminal, a device), however
// many writes it takes; false with error set on failure.
bool write_all(FileSystem& fs, int fd, std::string_view bytes, int& error);

// Reads what fd gives (a pipe, a terminal, a file) into out, keeping what limits say, and
// stops reading once nothing more would be kept, so an endless input is never read whole. A
// descriptor left non-blocking is waited on rather than given up.
FileResult read_stream(FileSystem& fs, int fd, std::string& out, LineLimits limits = {});

// Reads the regular file at path into out, keeping what limits say (see LineCap): a long line,
// or a large file with no line ends at all, is never held in memory whole. A directory, a pipe
// or a device is refused, and opening never waits for a writer.
FileResult read_file(FileSystem& fs, const std::string& path, std::string& out,
                     LineLimits limits = {});

// Reads at most the first size bytes of the regular file at path into out, and no more of it.
FileResult read_file_start(FileSystem& fs, const std::string& path, std::string& out, size_t size);

}  // namespace os
