// The command line: the program's arguments read into what it is asked to do, or the usage
// error that stops it before it starts.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/screen_export.h"

namespace program {

enum class Action {
  kEdit,     // the editor on the terminal, with an optional file to load
  kHelp,     // --help
  kVersion,  // --version
  kExport,   // --export FORMAT SCREEN
  kImport,   // --import TEXT -o SCREEN
  kProgram,  // --program N SCREEN -o OUT
};

struct CommandLine {
  Action action = Action::kEdit;
  bool utf8 = false;  // --utf8: new screen files and the Programmer's Interface output in UTF-8
  std::string file;   // the file to edit (empty for none), or the input of the other actions
  files::ExportFormat export_format = files::ExportFormat::kUtf8;
  int preset = 0;                     // 1 to 10 for --program
  std::optional<std::string> output;  // -o; "-" is standard output
};

// Why the arguments cannot be run, in one line without the program's name.
struct UsageError {
  std::string message;
};

// Reads the arguments (without the program's name) as Linux tools do: options and file names
// in any order, "--" ends the options (so "-x" after it is a file name, and "-" is always one),
// an option's value follows as the next argument or after '=' (-oFILE for -o). The first
// --help or --version met ends the reading. An unknown option, a missing or bad value, a
// missing or extra file name, or options that do not go together are a usage error.
std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args);

// The --help text: what the program does and one line for every option.
std::string help_text();

}  // namespace program
