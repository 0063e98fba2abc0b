// Reading the arguments: what each command line asks for, and the usage errors.
#include "program/command_line.h"

#include <gtest/gtest.h>

namespace {

using program::Action;
using program::CommandLine;
using program::parse_command_line;
using program::UsageError;

CommandLine parsed(const std::vector<std::string>& args) {
  const auto result = parse_command_line(args);
  if (const auto* error = std::get_if<UsageError>(&result)) {
    ADD_FAILURE() << "usage error: " << error->message;
    return {};
  }
  return std::get<CommandLine>(result);
}

std::string usage_error(const std::vector<std::string>& args) {
  const auto result = parse_command_line(args);
  if (const auto* error = std::get_if<UsageError>(&result)) return error->message;
  return "(no error)";
}

TEST(CommandLine, TheEditorWithOrWithoutAFile) {
  EXPECT_EQ(parsed({}).action, Action::kEdit);
  EXPECT_EQ(parsed({}).file, "");
  const CommandLine with_file = parsed({"--utf8", "menu.scr"});
  EXPECT_EQ(with_file.action, Action::kEdit);
  EXPECT_EQ(with_file.file, "menu.scr");
  EXPECT_TRUE(with_file.utf8);
  EXPECT_FALSE(parsed({"menu.scr"}).utf8);
  // After "--" every argument is a file name; "-" always is one.
  EXPECT_EQ(parsed({"--", "-x"}).file, "-x");
  EXPECT_EQ(parsed({"--", "--help"}).file, "--help");
  EXPECT_EQ(parsed({"-"}).file, "-");
  EXPECT_EQ(parsed({std::string(300, 'n')}).file, std::string(300, 'n'));
}

TEST(CommandLine, HelpAndVersionEndTheReading) {
  EXPECT_EQ(parsed({"--help"}).action, Action::kHelp);
  EXPECT_EQ(parsed({"a", "b", "--version", "--bogus"}).action, Action::kVersion);
  EXPECT_EQ(parsed({"--export", "utf8", "--help"}).action, Action::kHelp);
}

TEST(CommandLine, FileCommands) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    files::ExportFormat format;
    int preset;
    std::string file;
    std::optional<std::string> output;
    bool utf8;
  };
  using files::ExportFormat;
  const Case cases[] = {
      {{"--export", "utf8", "a.scr"}, Action::kExport, ExportFormat::kUtf8, 0, "a.scr", {}, false},
      {{"a.scr", "--export=ascii"}, Action::kExport, ExportFormat::kAscii, 0, "a.scr", {}, false},
      {{"--export", "html", "a.scr", "-o", "a.html"},
       Action::kExport,
       ExportFormat::kHtml,
       0,
       "a.scr",
       "a.html",
       false},
      {{"--import", "d.txt", "-o", "d.scr"},
       Action::kImport,
       ExportFormat::kUtf8,
       0,
       "d.txt",
       "d.scr",
       false},
      {{"--utf8", "--import", "d.txt", "-od.scr"},
       Action::kImport,
       ExportFormat::kUtf8,
       0,
       "d.txt",
       "d.scr",
       true},
      {{"--program", "3", "p.scr", "-o", "-"},
       Action::kProgram,
       ExportFormat::kUtf8,
       3,
       "p.scr",
       "-",
       false},
      {{"--program=10", "--output", "out.bas", "--utf8", "--", "-p.scr"},
       Action::kProgram,
       ExportFormat::kUtf8,
       10,
       "-p.scr",
       "out.bas",
       true},
      {{"--output=o", "--program", "1", "p"},
       Action::kProgram,
       ExportFormat::kUtf8,
       1,
       "p",
       "o",
       false},
  };
  for (const Case& c : cases) {
    const CommandLine command = parsed(c.args);
    const std::string name = c.args[0] + " " + c.args[1];
    EXPECT_EQ(command.action, c.action) << name;
    EXPECT_EQ(command.export_format, c.format) << name;
    EXPECT_EQ(command.preset, c.preset) << name;
    EXPECT_EQ(command.file, c.file) << name;
    EXPECT_EQ(command.output, c.output) << name;
    EXPECT_EQ(command.utf8, c.utf8) << name;
  }
}

TEST(CommandLine, UsageErrors) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1", "a"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--utf8=yes"}, "option '--utf8' takes no value"},
      {{"a", "b"}, "extra operand 'b'"},
      {{""}, "a file name is empty"},
      {{"a", "-o", "b"}, "option '-o' goes with --export, --import or --program"},
      {{"--export"}, "option '--export' needs a FORMAT"},
      {{"--export", "pdf", "a"}, "unknown export format 'pdf' (utf8, ascii or html)"},
      {{"--export", "utf8"}, "--export needs a SCREEN file"},
      {{"--export", "utf8", "a", "b"}, "extra operand 'b'"},
      {{"--import", "-o", "x"}, "--import needs a TEXT file"},
      {{"--import", "d.txt"}, "--import needs an output file: -o FILE (- for standard output)"},
      {{"--program", "0", "a", "-o", "x"}, "preset number must be 1 to 10, not '0'"},
      {{"--program", "11", "a", "-o", "x"}, "preset number must be 1 to 10, not '11'"},
      {{"--program", "x", "a", "-o", "x"}, "preset number must be 1 to 10, not 'x'"},
      {{"--program", "3", "a"}, "--program needs an output file: -o FILE (- for standard output)"},
      {{"--program"}, "option '--program' needs a preset number"},
      {{"--import", "--export", "utf8", "a"},
       "only one of --export, --import and --program may be given"},
      {{"--export", "utf8", "a", "-o", "x", "-o", "y"}, "option '-o' is given twice"},
      {{"--export", "utf8", "a", "-o"}, "option '-o' needs a file name"},
      {{"--export", "utf8", "a", "-o", ""}, "the output file name after '-o' is empty"},
  };
  for (const auto& [args, message] : cases) {
    EXPECT_EQ(usage_error(args), message) << args[0];
  }
}

}  // namespace
