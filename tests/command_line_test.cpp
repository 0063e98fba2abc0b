// Reading the arguments: what each command line asks for, and the usage errors.
#include "program/command_line.h"

#include <gtest/gtest.h>

namespace {

using program::Action;
using program::CommandLine;
using program::parse_command_line;
using program::UsageError;

// Arguments come without the program's name. A usage error is recorded as a failure with its
// message, and the default command line returned then lets the calling test go on to its other
// checks.
CommandLine parsed(const std::vector<std::string>& args) {
  const auto result = parse_command_line(args);
  if (const auto* error = std::get_if<UsageError>(&result)) {
    ADD_FAILURE() << "usage error: " << error->message;
    return {};
  }
  return std::get<CommandLine>(result);
}

// The text in brackets matches no expected message, so a command line that is wrongly accepted
// fails the comparison instead of throwing.
std::string usage_error(const std::vector<std::string>& args) {
  const auto result = parse_command_line(args);
  if (const auto* error = std::get_if<UsageError>(&result)) return error->message;
  return "(no error)";
}

// Nothing given at all still means the editor, with an empty file name. The switches are checked
// both ways round: utf8 is off and the mouse on unless an option says otherwise.
TEST(CommandLine, TheEditorWithOrWithoutAFile) {
  EXPECT_EQ(parsed({}).action, Action::kEdit);
  EXPECT_EQ(parsed({}).file, "");
  const CommandLine with_file = parsed({"--utf8", "menu.scr"});
  EXPECT_EQ(with_file.action, Action::kEdit);
  EXPECT_EQ(with_file.file, "menu.scr");
  EXPECT_TRUE(with_file.utf8);
  EXPECT_FALSE(parsed({"menu.scr"}).utf8);
  EXPECT_TRUE(with_file.mouse);
  const CommandLine no_mouse = parsed({"--no-mouse", "menu.scr"});
  EXPECT_FALSE(no_mouse.mouse);
  EXPECT_EQ(no_mouse.file, "menu.scr");
  // After "--" every argument is a file name; "-" always is one.
  EXPECT_EQ(parsed({"--", "-x"}).file, "-x");
  // Even an option that would end the reading is a plain name here.
  EXPECT_EQ(parsed({"--", "--help"}).file, "--help");
  EXPECT_EQ(parsed({"-"}).file, "-");
  // A long name has to come through whole, not cut to some length.
  EXPECT_EQ(parsed({std::string(300, 'n')}).file, std::string(300, 'n'));
  // The editor loads the first name; the others are kept to be named as not used.
  const CommandLine two = parsed({"A.TXT", "--utf8", "B.TXT", "--", "-c"});
  // An option between two names does not end the list of names, and --utf8 is not counted among
  // the unused words.
  EXPECT_EQ(two.file, "A.TXT");
  EXPECT_EQ(two.unused, (std::vector<std::string>{"B.TXT", "-c"}));
  EXPECT_TRUE(parsed({"A.TXT"}).unused.empty());
  EXPECT_EQ(program::unused_words_note(two), "vistrel: not used: B.TXT -c\n");
  EXPECT_EQ(program::unused_words_note(parsed({"A", "B\x1B[2J\xE2\x80\xAE"})),
            "vistrel: not used: B\\x1B[2J\\u202E\n");
  // With nothing unused the note is empty, without even the program's name or a line end.
  EXPECT_EQ(program::unused_words_note(parsed({"A"})), "");
}

TEST(CommandLine, HelpAndVersionEndTheReading) {
  // Reading goes from left to right and stops at the first of these options, so --bogus after
  // --version is not noticed and an --export or --import still lacking its operands is no error.
  // In a group the same order holds: -Vx gives the version, while -xh among the usage errors fails
  // on the x.
  const std::pair<std::vector<std::string>, Action> cases[] = {
      {{"--help"}, Action::kHelp},
      {{"-h"}, Action::kHelp},
      {{"a", "b", "--version", "--bogus"}, Action::kVersion},
      {{"-V", "--bogus"}, Action::kVersion},
      {{"--export", "utf8", "--help"}, Action::kHelp},
      {{"--import", "-h", "x"}, Action::kHelp},
      {{"-hV"}, Action::kHelp},  // one-letter options group; the first ends the reading
      {{"-Vx"}, Action::kVersion},
  };
  for (const auto& [args, action] : cases) EXPECT_EQ(parsed(args).action, action) << args[0];
}

TEST(CommandLine, FileCommands) {
  // What a command line should give in each field, including those it does not mention: a command
  // other than an export keeps the format kUtf8, and one other than --program keeps preset 0.
  struct Case {
    std::vector<std::string> args;
    Action action;
    files::ExportFormat format;
    int preset;
    std::string file;
    // Empty means that no -o was given, which is not the same as "-", the name for standard
    // output.
    std::optional<std::string> output;
    bool utf8;
  };
  using files::ExportFormat;
  // The cases vary how a value is attached (--export=ascii, --output=o, -od.scr or a separate
  // argument) and where the operand stands, before or after the options. With "--" the file may be
  // called -p.scr though other options came earlier.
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
      // "-" is standard input, and -o may close a group of one-letter options.
      {{"--import", "-", "-o", "-"}, Action::kImport, ExportFormat::kUtf8, 0, "-", "-", false},
      {{"--export=ansi", "a.scr"}, Action::kExport, ExportFormat::kAnsi, 0, "a.scr", {}, false},
      {{"--export", "ascii", "-", "-o/dev/stdout"},
       Action::kExport,
       ExportFormat::kAscii,
       0,
       "-",
       "/dev/stdout",
       false},
  };
  for (const Case& c : cases) {
    const CommandLine command = parsed(c.args);
    // The label takes the first two arguments, so a case added here needs at least two.
    const std::string name = c.args[0] + " " + c.args[1];
    EXPECT_EQ(command.action, c.action) << name;
    EXPECT_EQ(command.export_format, c.format) << name;
    EXPECT_EQ(command.preset, c.preset) << name;
    EXPECT_EQ(command.file, c.file) << name;
    // An optional is compared with an optional, so a missing output and an empty name would count
    // as different.
    EXPECT_EQ(command.output, c.output) << name;
    EXPECT_EQ(command.utf8, c.utf8) << name;
  }
}

TEST(CommandLine, PictureExportsAndTheirCellWidth) {
  // The first case gives no width and expects 8, the default. The second puts the width before the
  // export it belongs to, so whether the two fit together can only be judged once all arguments
  // are read.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"--export", "png", "a.scr", "-o", "a.png"}, 8},
      {{"--font-width", "9", "--export=png", "a.scr", "-o-"}, 9},
      {{"--export", "png", "--font-width=8", "a.scr", "-o", "a.png"}, 8},
  };
  for (const auto& [args, width] : cases) {
    // A command line that is refused yields default values here, so besides the usage error the
    // checks below would fail too.
    const CommandLine command = parsed(args);
    EXPECT_EQ(command.export_format, files::ExportFormat::kPng) << args[1];
    EXPECT_EQ(command.font_width, width) << args[1];
    EXPECT_EQ(command.file, "a.scr");
  }
}

TEST(CommandLine, SourceExportOptions) {
  const CommandLine plain = parsed({"--export", "go", "a.scr"});
  // An assertion, because the lines after it look into the optional.
  ASSERT_TRUE(plain.source.has_value());
  EXPECT_EQ(plain.source->language, files::SourceLanguage::kGo);
  // The three switches are off by default; they share one check, so a failure does not tell which
  // of them was on.
  EXPECT_FALSE(plain.source->trim || plain.source->colour || plain.name_given);
  EXPECT_EQ(plain.source->characters, files::SourceCharacters::kUtf8);
  // Most options stand before the language or after the operand, and the value of --name holds a
  // space, so the test covers free order and a name taken over unchanged.
  const CommandLine all = parsed(
      {"--trim", "--name=Main Menu", "--export=rust", "--bytes", "cp437", "a.scr", "--colour"});
  ASSERT_TRUE(all.source.has_value());
  EXPECT_EQ(all.source->language, files::SourceLanguage::kRust);
  EXPECT_TRUE(all.source->trim && all.source->colour && all.name_given);
  EXPECT_EQ(all.source->name, "Main Menu");
  EXPECT_EQ(all.source->characters, files::SourceCharacters::kCp437);
  // The page formats leave the source options empty instead of filling them with defaults.
  EXPECT_FALSE(parsed({"--export", "utf8", "a.scr"}).source.has_value());
}

TEST(CommandLine, UsageErrors) {
  // The whole message is compared, so a change of wording in the parser has to be made here as
  // well. The preset numbers 0 and 11 lie just outside the range 1 to 10. A second operand is an
  // error for a file command, though the editor only notes it as unused. The option --color is
  // accepted as another spelling, and messages call it --colour. An unknown one-letter option is
  // quoted as a whole UTF-8 character, not as its first byte.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1", "a"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--utf8=yes"}, "option '--utf8' takes no value"},
      {{"--no-mouse=yes"}, "option '--no-mouse' takes no value"},
      {{"--no-mouse", "--export", "utf8", "a"},
       "option '--no-mouse' goes with the editor, not with --export"},
      {{"--import", "t", "-o", "s", "--no-mouse"},
       "option '--no-mouse' goes with the editor, not with --import"},
      {{"-xh"}, "unknown option '-x'"},
      {{"-oa", "-ob", "--export", "utf8", "s"}, "option '-o' is given twice"},
      {{"-\xCE\xB2"}, "unknown option '-β'"},
      // Arguments in messages never reach the terminal raw.
      {{"--bo\x1B]0;x\x07"}, "unknown option '--bo\\x1B]0;x\\x07'"},
      {{"-\x1B"}, "unknown option '-\\x1B'"},
      {{"--export", "\xE2\x80\xAEpdf", "a"},
       "unknown export format '\\u202Epdf' "
       "(utf8, ascii, ansi, html, png, c, cpp, python, javascript, go, rust, java, shell, markdown "
       "or json)"},
      {{"--import", "a", "b\x9B", "-o", "x"}, "extra operand 'b\\x9B'"},
      {{""}, "a file name is empty"},
      {{"a", "-o", "b"}, "option '-o' goes with --export, --import or --program"},
      {{"--export"}, "option '--export' needs a FORMAT"},
      {{"--export", "pdf", "a"},
       "unknown export format 'pdf' "
       "(utf8, ascii, ansi, html, png, c, cpp, python, javascript, go, rust, java, shell, markdown "
       "or json)"},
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
      // A picture goes to standard output only when asked by name, never to a terminal by
      // default; its cell width is 8 or 9 and means nothing to the other commands.
      {{"--export", "png", "a"},
       "--export png needs an output file: -o FILE (- for standard output)"},
      {{"--export", "png", "a", "-o", "p", "--font-width", "16"},
       "the font width must be 8 or 9, not '16'"},
      {{"--export", "png", "a", "-o", "p", "--font-width"}, "option '--font-width' needs a width"},
      {{"--export", "png", "a", "-o", "p", "--font-width=9", "--font-width=9"},
       "option '--font-width' is given twice"},
      {{"--export", "ansi", "a", "--font-width", "9"},
       "option '--font-width' goes with --export png"},
      {{"--font-width", "9", "a"}, "option '--font-width' goes with --export png"},
      // The source export's options mean nothing to the page formats, and a language takes
      // only those it has a use for.
      {{"--export", "utf8", "a", "--trim"},
       "option '--trim' goes with --export of a source language"},
      {{"--colour", "a"}, "option '--colour' goes with --export of a source language"},
      {{"--export", "c", "a", "--bytes", "latin1"},
       "the bytes must be cp437 or utf8, not 'latin1'"},
      {{"--export", "c", "a", "--bytes"}, "option '--bytes' needs a character set"},
      {{"--export", "json", "a", "--bytes=cp437"},
       "--bytes cp437 goes with c, cpp, python, javascript, go, rust, java or shell"},
      {{"--export", "markdown", "a", "--color"},
       "option '--colour' does not go with --export markdown: a code block shows no colour"},
      {{"--export", "shell", "a", "--name", "x"},
       "option '--name' goes with c, cpp, python, javascript, go, rust or java"},
      {{"--export", "c", "a", "--name", "x", "--name=y"}, "option '--name' is given twice"},
      {{"--export", "c", "a", "--name="}, "the name after '--name' is empty"},
  };
  for (const auto& [args, message] : cases) {
    // Several cases share a first argument such as --export, so the label alone does not single
    // one out; the expected message printed with the failure does.
    EXPECT_EQ(usage_error(args), message) << args[0];
  }
}

}  // namespace
