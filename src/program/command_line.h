// The command line: the program's arguments read into what it is asked to do, or the usage
// error that stops it before it starts.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "files/screen_export.h"
#include "files/source_language.h"

namespace program {

enum class Action {
  kEdit,     // the editor on the terminal, with an optional file to load
  kHelp,     // -h, --help
  kVersion,  // -V, --version
  kExport,   // --export FORMAT SCREEN [--font-width N], or --export LANG SCREEN [--name ...]
  kImport,   // --import TEXT -o SCREEN
  kProgram,  // --program N SCREEN -o OUT
};

struct CommandLine {
  Action action = Action::kEdit;
  bool utf8 = false;  // --utf8: new screen files and the Programmer's Interface output in UTF-8
  bool mouse = true;  // false for --no-mouse: the editor leaves the mouse to the terminal
  std::string file;   // the file to edit (empty for none), or the input of the other actions
  files::ExportFormat export_format = files::ExportFormat::kUtf8;
  int font_width = files::kNarrowCellWidth;  // --font-width: the pixels of a picture's cell
  // --export LANG: the page as source code (--name, --trim, --bytes, --colour), else nothing.
  std::optional<files::SourceOptions> source;
  bool name_given = false;            // --name NAME; otherwise source->name is the file's
  int preset = 0;                     // 1 to 10 for --program
  std::optional<std::string> output;  // -o; "-" is standard output
  std::vector<std::string> unused;    // the editor's file names after the first, not used
};

// Why the arguments cannot be run, in one line without the program's name.
struct UsageError {
  std::string message;
};

// Reads the arguments (without the program's name) as Linux tools do: options and file names
// in any order, "--" ends the options (so "-x" after it is a file name, and "-" is always one),
// an option's value follows as the next argument or after '=' (-oFILE for -o), and one-letter
// options may be grouped (-hV). The first -h, --help, -V or --version met ends the reading. The
// editor loads the first file name and keeps the others in unused, as the editor has always
// taken a command line of several words. An unknown option, a missing or bad value, a missing
// or extra file name of a file command, or options that do not go together are a usage error;
// a message shows an argument with anything that could act on the terminal escaped.
std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args);

// "vistrel: not used: B C\n", naming the editor's file names that were not used (printed
// safely), or nothing when every name was used.
std::string unused_words_note(const CommandLine& command);

// The --help text: what the program does and one line for every option.
std::string help_text();

}  // namespace program
