// The hidden files a save writes before it renames one over its target: their names, and the
// removal of those a killed program left behind.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "os/file_system.h"

namespace os {

// A temporary beside the file name: ".NAME.vistrel-PID-SUFFIX", the saving program's process
// number in it, so another save can tell one that is still being written from one left behind.
std::string temporary_name(std::string_view name, pid_t pid, std::string_view suffix);

// The process number in a name temporary_name makes, or none for any other name.
std::optional<pid_t> temporary_owner(std::string_view name);

// A temporary left this long is no longer being written, however its process number reads.
inline constexpr std::time_t kStaleSeconds = 60;

// Removes from directory the temporaries of this program that this user owns, whose process is
// gone and that were last changed kStaleSeconds or more ago: what a save killed between
// naming its new file and renaming it leaves. Nothing else is touched, and a failure is no
// failure of the save.
void remove_stale_temporaries(FileSystem& fs, const std::string& directory);

}  // namespace os
