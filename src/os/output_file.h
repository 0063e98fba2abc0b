// The output file of a command run from the command line: a FIFO or a character device is
// written straight into, as a shell's redirection writes it; any other name is saved safely.
#pragma once

#include <string>
#include <string_view>

#include "os/file_io.h"
#include "os/file_system.h"

namespace os {

// Writes bytes as the output named by path. A FIFO (waiting for its reader, as a redirection
// does) or a character device such as /dev/stdout or a terminal gets the bytes in order, with
// no temporary file. A socket or a block device is refused with a reason that says what it is.
// Anything else goes through save_file, whose rules keep an old file whole until the new one is
// written and refuse a directory (backup_folder is save_file's, for a save in place).
FileResult write_output_file(FileSystem& fs, const std::string& path, std::string_view bytes,
                             const std::string& backup_folder = {});

}  // namespace os
