// The commands that work on files without a terminal: --export, --import and --program, each a
// pure conversion between two file reads and a safe save through the services.
#pragma once

#include <string>
#include <string_view>

#include "program/command_line.h"

namespace os {
class Services;
}

namespace program {

inline constexpr int kExitDone = 0;
inline constexpr int kExitDataError = 1;
inline constexpr int kExitUsageError = 2;

struct FileCommandResult {
  int status = kExitDone;
  std::string standard_output;  // what goes to standard output ("-o -", or --export without -o)
  std::string errors;           // the lines for standard error, each "vistrel: ..."
};

// Runs an --export, --import or --program command line on the services' files. Every file is
// read and written through the services; an output file is only ever replaced whole, and on
// any error nothing at all is written. --program finds the presets file as the editor does
// (per-user presets under config_home) and only reads it.
FileCommandResult run_file_command(const CommandLine& command, os::Services& services,
                                   const std::string& config_home);
// The same with the config home of the environment ($XDG_CONFIG_HOME, else ~/.config).
FileCommandResult run_file_command(const CommandLine& command, os::Services& services);

// Writes the result's output to out_fd and its errors to err_fd, and returns the exit status:
// the result's own, or 1 with a message when the output cannot be written whole.
int deliver(const FileCommandResult& result, int out_fd, int err_fd);

}  // namespace program
