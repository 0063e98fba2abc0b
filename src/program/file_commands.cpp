// Export, import and the Programmer's Interface output from the command line.
#include "program/file_commands.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "console/cp437.h"
#include "console/printable_text.h"
#include "files/colour_file.h"
#include "files/sauce_record.h"
#include "files/screen_export.h"
#include "files/screen_format.h"
#include "files/screen_import.h"
#include "files/source_export.h"
#include "files/utf8_screen.h"
#include "os/services.h"
#include "programmer/formatted_output.h"
#include "programmer/preset_record.h"
#include "programmer/presets_file.h"

namespace program {
namespace {

// The system's words for why a file operation failed.
std::string why(const os::FileResult& result) {
  if (result.error == EINVAL) return "not a regular file";
  if (result.reason == os::kFolderDeleted) return "its folder has been deleted";
  if (result.error != 0) return std::strerror(result.error);
  return result.reason;
}

FileCommandResult failure(std::string message) {
  return FileCommandResult{kExitDataError, {}, "vistrel: " + message + "\n"};
}

// A file name as an error shows it: "-" is standard input, and any other name is printed so
// that nothing in it can act on the terminal.
std::string shown_name(std::string_view name) {
  return name == "-" ? "standard input" : console::printable_text(name);
}

std::string quoted_name(std::string_view name) {
  if (name == "-") return "standard input";
  std::string quoted(1, '\'');
  quoted += console::printable_text(name);
  quoted += '\'';
  return quoted;
}

FileCommandResult cannot_read(std::string_view name, const os::FileResult& result) {
  return failure("cannot read " + quoted_name(name) + ": " + why(result));
}

// The input a command names: a file, or standard input for "-", read as the limits say.
os::FileResult read_input(os::Services& services, const std::string& name, std::string& bytes,
                          os::LineLimits limits) {
  if (name == "-") return services.read_standard_input(bytes, limits);
  return services.read_file(name, bytes, limits);
}

// The page a screen file holds, read as the editor's load reads it: an ANSI art or binary text
// file by its name with its colours, any other as a text screen file.
bool load_page(os::Services& services, const std::string& name,
               const files::ScreenFileFormat& new_file_format, editor::Grid& grid,
               FileCommandResult& error) {
  std::string bytes;
  const files::ColourFileKind kind = files::colour_file_kind(name);
  const os::FileResult result =
      read_input(services, name, bytes,
                 kind == files::ColourFileKind::kNone ? files::kScreenFileReadLimits
                                                      : files::kColourFileReadLimits);
  if (!result.ok) {
    error = cannot_read(name, result);
    return false;
  }
  if (kind == files::ColourFileKind::kNone) {
    files::read_screen_file(bytes, grid, new_file_format);
  } else {
    files::read_colour_file(bytes, kind, grid);
  }
  return true;
}

// Whether the output name stands for the program's own standard output. Such a name is written
// as "-" is: a shell's "> file" or ">> file" behind it then keeps its meaning, where a save
// through the name would replace the file the shell opened.
bool names_standard_output(std::string_view name) {
  return name == "-" || name == "/dev/stdout" || name == "/dev/fd/1" || name == "/proc/self/fd/1";
}

// The bytes to standard output, or into the output file: a FIFO or a device straight, a file
// replaced whole.
FileCommandResult put_output(const CommandLine& command, os::Services& services,
                             std::string bytes) {
  FileCommandResult done;
  if (!command.output || names_standard_output(*command.output)) {
    done.standard_output = std::move(bytes);
    return done;
  }
  const os::FileResult result = services.write_output_file(*command.output, bytes);
  if (!result.ok)
    return failure("cannot write " + quoted_name(*command.output) + ": " + why(result));
  return done;
}

files::ScreenFileFormat new_file_format(const CommandLine& command) {
  return command.utf8 ? files::kUtf8ScreenFile : files::kCp437ScreenFile;
}

// The name a source export's constant gets unless --name gives one: the output file's, which a
// Java class must match, else the screen file's, without its extension ("screen" for standard
// input to standard output).
std::string default_source_name(const CommandLine& command) {
  if (command.output && !names_standard_output(*command.output)) {
    return std::filesystem::path(*command.output).stem().string();
  }
  if (command.file == "-") return "screen";
  return std::filesystem::path(command.file).stem().string();
}

FileCommandResult export_screen(const CommandLine& command, os::Services& services) {
  editor::Grid grid;
  FileCommandResult error;
  if (!load_page(services, command.file, new_file_format(command), grid, error)) return error;
  if (command.source) {
    files::SourceOptions options = *command.source;
    if (!command.name_given) options.name = default_source_name(command);
    return put_output(command, services, files::source_code(grid, options));
  }
  const std::string title = command.file == "-"
                                ? "standard input"
                                : std::filesystem::path(command.file).filename().string();
  files::ExportedPage page =
      files::export_page(grid, command.export_format, title, command.font_width);
  if (!page.error.empty()) return failure(page.error);
  return put_output(command, services, std::move(page.bytes));
}

// The page an import's input gives: an ANSI art or binary text file by its name, any other
// input as UTF-8 text. Cuts go into warnings; a text that cannot become a page is the result.
std::optional<FileCommandResult> imported_page(const CommandLine& command, std::string_view input,
                                               editor::Grid& page, std::string& warnings) {
  const files::ColourFileKind kind = files::colour_file_kind(command.file);
  if (kind != files::ColourFileKind::kNone) {
    std::string cuts = files::cuts_message(files::read_colour_file(input, kind, page));
    if (!cuts.empty()) {
      cuts[0] = 'c';  // "Cut to ...", as a line of standard error has it
      warnings += "vistrel: " + shown_name(command.file) + ": " + cuts + "\n";
    }
    return std::nullopt;
  }
  std::variant<editor::Grid, files::ImportError> text = files::import_text(input);
  if (const auto* error = std::get_if<files::ImportError>(&text)) {
    return failure(shown_name(command.file) + ":" + std::to_string(error->line) + ":" +
                   std::to_string(error->column) + ": " + error->reason);
  }
  page = std::get<editor::Grid>(text);
  return std::nullopt;
}

// The screen file for the output's name: ANSI art or binary text by its name, with the page's
// colours; any other a text screen file, which keeps none, and the warnings say what was lost.
std::string output_screen_file(const CommandLine& command, const editor::Grid& page,
                               std::string& warnings) {
  const std::string name = command.output.value_or("-");
  const std::string shown =
      names_standard_output(name) ? "standard output" : console::printable_text(name);
  const files::ColourFileKind kind = files::colour_file_kind(name);
  if (kind == files::ColourFileKind::kNone) {
    if (page.has_colour()) {
      warnings +=
          "vistrel: " + shown + ": colours not kept; an output named .ans or .bin keeps them\n";
    }
    return files::write_screen_file(page, new_file_format(command));
  }
  files::ColourFileText file =
      files::write_colour_file(page, kind, console::utf8_to_cp437(name), files::today_date());
  if (file.symbols_blanked > 0) {
    warnings += "vistrel: " + shown + ": " + std::to_string(file.symbols_blanked) +
                " cells of the symbols that are controls in ANSI art (tab, line feed, carriage "
                "return, end of file, escape) written as blanks; a .bin output keeps them\n";
  }
  return std::move(file.bytes);
}

FileCommandResult import_text(const CommandLine& command, os::Services& services) {
  std::string text;
  // One byte past the limit tells a text that is too long from one that just fits.
  os::LineLimits limits;
  limits.most_bytes = files::kImportTextLimit + 1;
  const os::FileResult read = read_input(services, command.file, text, limits);
  if (!read.ok) return cannot_read(command.file, read);
  if (text.size() > files::kImportTextLimit) {
    return failure(shown_name(command.file) + ": longer than " +
                   std::to_string(files::kImportTextLimit) +
                   " bytes, far more than the text of a 24 x 80 page");
  }
  editor::Grid page;
  std::string warnings;
  if (std::optional<FileCommandResult> error = imported_page(command, text, page, warnings)) {
    return *error;
  }
  FileCommandResult done =
      put_output(command, services, output_screen_file(command, page, warnings));
  if (done.status == kExitDone) done.errors += warnings;
  return done;
}

// "'a', then 'b'": the places a search looked at, in order.
std::string places(const std::vector<std::string>& looked) {
  std::string text;
  for (const std::string& place : looked) {
    if (!text.empty()) text += ", then ";
    text += quoted_name(place);
  }
  return text;
}

FileCommandResult program_output(const CommandLine& command, os::Services& services,
                                 const std::string& config_home) {
  editor::Grid grid;
  FileCommandResult error;
  if (!load_page(services, command.file, new_file_format(command), grid, error)) return error;
  int16_t major = 0;
  int16_t minor = 0;
  services.dos_version(major, minor);
  const programmer::PresetsLocation location =
      programmer::find_presets_file(services, major, config_home);
  const std::string& presets = location.path;
  // The editor makes the file at start; without it there is no preset to name a file for.
  if (!services.name_taken(presets)) {
    return failure("no presets file was found: looked for " + places(location.looked));
  }
  std::string file;
  const os::FileResult read = programmer::read_presets_file(services, presets, file);
  if (!read.ok) return cannot_read(presets, read);
  const std::string_view record = programmer::preset_bytes(file, command.preset);
  // A record is all zero bytes until a preset is saved in it: a saved one has at least the
  // blanks that fill its description.
  if (record.find_first_not_of('\0') == std::string_view::npos) {
    return failure("preset " + std::to_string(command.preset) + " was never saved in " +
                   quoted_name(presets));
  }
  programmer::OutputSettings settings;
  programmer::use_preset(programmer::decode_preset(record), settings);
  const os::TextFormat format = command.utf8 ? os::kUtf8Lf : os::kCp437CrLf;
  return put_output(command, services, programmer::format_output(settings, grid, format).bytes);
}

// Writes all of bytes to fd; 0, or the errno of the failure.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

}  // namespace

FileCommandResult run_file_command(const CommandLine& command, os::Services& services,
                                   const std::string& config_home) {
  switch (command.action) {
    case Action::kExport:
      return export_screen(command, services);
    case Action::kImport:
      return import_text(command, services);
    case Action::kProgram:
      return program_output(command, services, config_home);
    default:
      return failure("no file command to run");
  }
}

FileCommandResult run_file_command(const CommandLine& command, os::Services& services) {
  return run_file_command(
      command, services,
      programmer::config_home(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

int deliver(const FileCommandResult& result, int out_fd, int err_fd) {
  int status = result.status;
  std::string errors = result.errors;
  if (!result.standard_output.empty()) {
    const int error = write_all(out_fd, result.standard_output);
    if (error != 0) {
      errors +=
          "vistrel: cannot write standard output: " + std::string(std::strerror(error)) + "\n";
      status = kExitDataError;
    }
  }
  write_all(err_fd, errors);
  return status;
}

}  // namespace program
