// Whole-file reads and safe whole-file writes on the real file system.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The outcome of a file operation: ok, or a short reason a person can read in a prompt box.
struct FileResult {
  bool ok = true;
  int error = 0;       // errno of the failure
  std::string reason;  // "no permission", "disk full", ...
};

// A short reason for an errno value, at most 15 characters.
std::string short_reason(int error);

// Replaces the file at path with bytes without ever destroying the old file: writes a temporary
// file created exclusively in the same directory, flushes it to disk, then renames it over the
// target. An existing file keeps its permission bits; a symbolic link stays a link and the file
// it points to is replaced. A target that is not a regular file (a pipe, a socket, a device)
// is refused. On any failure the temporary file is removed and the target is left as it was.
FileResult write_file_atomically(const std::string& path, std::string_view bytes);

// Reads the file at path into out: all of it, or, with stop_after_lines, up to the end of that
// many lines (LF-ended), so that a large file is not read further than it is used. With
// line_bytes, only the first line_bytes bytes of each line are kept (its LF always is), so a
// long line, or a large file with no line ends at all, is not held in memory whole.
FileResult read_whole_file(const std::string& path, std::string& out, size_t stop_after_lines = 0,
                           size_t line_bytes = 0);

}  // namespace platform
