// The presets file "PRESETS.VR": where it lies, how it is created, and reading and writing its
// records. Only the ten records are read; a save replaces them safely through the services and
// keeps whatever follows them, so a record is never torn, a large file is never read whole, and
// a relative name is taken from the services' working directory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_io.h"
#include "programmer/preset_record.h"
#include "programmer/programmer_state.h"

namespace os {
class Services;
}

namespace programmer {

inline constexpr std::string_view kPresetsFileName = "PRESETS.VR";

// "PRESETS.VR" in the directory of a program file split into drive and directory. A drive gives
// the drive, a colon and a backslash-separated path; a directory of this system is joined with a
// slash. A root directory's separator is not doubled.
std::string presets_path_beside(std::string_view drive, std::string_view directory);

// Where per-user settings go: $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config;
// empty when neither is known.
std::string config_home(const char* xdg_config_home, const char* home);

// Decides the presets file's path. Below version 3 it is "PRESETS.VR" in the current directory.
// From version 3 on it lies beside the program when it is already there or the program's
// directory can be written to; otherwise it is config_home/vistrel/PRESETS.VR, whose directory
// is created. Without a config home the current directory is used.
std::string locate_presets_file(os::Services& services, int16_t dos_major,
                                const std::string& config_home);

// The path locate_presets_file decides on, and the folder it would make for it (empty when it
// makes none), without making anything: for a run that only reads the presets. looked holds
// every place the search looked at, in order; path is the last of them.
struct PresetsLocation {
  std::string path;
  std::string folder;
  std::vector<std::string> looked;
};
PresetsLocation find_presets_file(os::Services& services, int16_t dos_major,
                                  const std::string& config_home);

// The ten records into bytes, 1770 of them: bytes a short or missing file lacks read as zeros,
// and nothing past them is read. Fails only when a file that is there cannot be read.
os::FileResult read_presets_file(os::Services& services, const std::string& path,
                                 std::string& bytes);

// The file as ten records of zero bytes, when nothing stands under its name yet; a file that
// is there is never rewritten.
os::FileResult create_presets_file(os::Services& services, const std::string& path);

// Stores record number (1 to 10) safely, under a lock on the file, so that another program
// saving a preset at the same moment keeps its record too: the other records and any bytes past
// the tenth stay as they were. Nothing is written when the file cannot be read.
os::FileResult save_preset_record(os::Services& services, const std::string& path, int number,
                                  std::string_view record);

// Record number (1 to 10) out of the file's bytes.
std::string_view preset_bytes(std::string_view file, int number);

}  // namespace programmer
