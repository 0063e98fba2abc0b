// The block file Clip writes: where it lies and writing it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "os/file_io.h"

namespace os {
class Services;
}

namespace blocks {

// $XDG_STATE_HOME/vistrel/clip.txt, or ~/.local/state/vistrel/clip.txt when XDG_STATE_HOME is not
// set or not an absolute path; empty when neither is known.
std::string clip_file_path(const char* xdg_state_home, const char* home);

// The block file is for its owner alone.
inline constexpr mode_t kClipFileMode = 0600;

// Replaces the block file with text, safely, in a folder of the user's own that no one else may
// write in, made (0700) when needed (os::make_private_folder); the file is given kClipFileMode,
// a new one from the start. A symbolic link in its place is replaced by the new file, never
// followed. A failure gives the reason of the call that failed.
os::FileResult write_clip_file(os::Services& services, const std::string& path,
                               std::string_view text);

}  // namespace blocks
