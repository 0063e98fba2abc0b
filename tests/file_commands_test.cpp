// The file commands run in-process: --program against what F4 writes for the same preset and
// page, and what each command does when it cannot.
#include "program/file_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "files/colour_file.h"
#include "program/program.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using program::Action;
using program::CommandLine;
using program::run_file_command;
using test_support::file_bytes;
using test_support::ProgramRun;
using test_support::ProgramServices;
using test_support::put_file;
using test_support::TempDir;

using test_support::answers;

// A saved page with boxes, glyphs, byte 0 and byte 13 in cells, and a blank row inside.
std::string screen_file() {
  using namespace std::string_literals;
  const std::string rows[] = {"\xC9\xCD\xBB Hello"s, "\xBA\x82\xBA\0x\x0D"s, ""s, "  \xDB\xB1"s};
  std::string out;
  for (size_t r = 0; r < 24; ++r) {
    std::string row = r < 4 ? rows[r] : "";
    row.resize(80, ' ');
    out += row + "\r\n";
  }
  return out;
}

struct Fixture {
  TempDir dir;
  ProgramServices services{dir.path()};
  fs::path config() const { return dir.path() / "config"; }
  fs::path presets() const { return dir.path() / "bin" / "PRESETS.VR"; }

  Fixture() {
    put_file(dir.path() / "p.scr", screen_file());
    ProgramRun p(services);
    // Preset 3: numbered, trimmed, quoted lines down to the last one with text; the begin text
    // holds a code page 437 character typed as such. Preset 7: every row as it stands.
    p.run("<F4>" + answers({"y", "100", "10", "y", "Put(^,£", ")", "0", "y", "y"}) +
          "<F2><Enter>S3<Enter>menus<Enter>" + "<Wait><F4>" +
          answers({"n", "n", "DATA ^:", "", "5", "n", "n"}) + "<F2><Enter>S7<Enter>raw<Enter>");
  }

  CommandLine program(int preset, bool utf8, std::string output) const {
    CommandLine command;
    command.action = Action::kProgram;
    command.preset = preset;
    command.utf8 = utf8;
    command.file = "p.scr";
    command.output = std::move(output);
    return command;
  }

  // What F4 writes for the page of p.scr with the preset.
  std::string editor_output(int preset, bool utf8) {
    ProgramRun p(services);
    if (utf8) program::write_new_files_in_utf8(p.session.app());
    p.run("<F2><F3>p.scr<Enter><F4><F2><Enter>U" + std::to_string(preset) + "<Enter>ED.OUT<Enter>");
    return file_bytes(dir.path() / "ED.OUT");
  }
};

TEST(ProgramCommand, WritesWhatF4WritesForTheSamePresetAndPage) {
  Fixture f;
  const std::string presets = file_bytes(f.presets());
  for (int preset : {3, 7}) {
    for (bool utf8 : {false, true}) {
      const std::string expected = f.editor_output(preset, utf8);
      ASSERT_FALSE(expected.empty());
      const auto to_file =
          run_file_command(f.program(preset, utf8, "CLI.OUT"), f.services, f.config().string());
      EXPECT_EQ(to_file.status, 0) << to_file.errors;
      EXPECT_EQ(file_bytes(f.dir.path() / "CLI.OUT"), expected) << preset << utf8;
      const auto to_output =
          run_file_command(f.program(preset, utf8, "-"), f.services, f.config().string());
      EXPECT_EQ(to_output.standard_output, expected) << preset << utf8;
    }
  }
  // The worked example's shape, to show the comparison is not between two empty files.
  const std::string first_line = " 100 Put( 1,£\"╔═╗ Hello\")\n";
  EXPECT_EQ(f.editor_output(3, true).substr(0, first_line.size()), first_line);
  // The presets are only read: the file is as it was and no folder was made.
  EXPECT_EQ(file_bytes(f.presets()), presets);
  EXPECT_FALSE(fs::exists(f.config()));
}

TEST(FileCommands, FailuresNameTheFileAndWriteNothing) {
  Fixture f;
  put_file(f.dir.path() / "old.out", "old");
  put_file(f.dir.path() / "bad.txt", "ok\n\xE2\x95\x94x\xCE\xB2\n");
  fs::create_directory(f.dir.path() / "folder");
  struct Case {
    const char* name;
    CommandLine command;
    std::string errors;
  };
  CommandLine never_saved = f.program(5, false, "old.out");
  CommandLine missing = f.program(3, false, "old.out");
  missing.file = "missing.scr";
  CommandLine folder = missing;
  folder.file = "folder";
  CommandLine escaped = missing;
  escaped.file = "e\x1B[31m\xE2\x80\xAE.scr";
  CommandLine no_folder = f.program(3, false, "nodir/x.out");
  CommandLine import_error;
  import_error.action = Action::kImport;
  import_error.file = "bad.txt";
  import_error.output = "old.out";
  const Case cases[] = {
      {"never saved", never_saved,
       "vistrel: preset 5 was never saved in '" + f.presets().string() + "'\n"},
      {"missing", missing, "vistrel: cannot read 'missing.scr': No such file or directory\n"},
      {"a folder", folder, "vistrel: cannot read 'folder': Is a directory\n"},
      {"escaped", escaped,
       "vistrel: cannot read 'e\\x1B[31m\\u202E.scr': No such file or directory\n"},
      {"no folder", no_folder, "vistrel: cannot write 'nodir/x.out': No such file or directory\n"},
      {"import error", import_error,
       "vistrel: bad.txt:2:3: character U+03B2 'β' has no code page 437 byte\n"},
  };
  for (const Case& c : cases) {
    const auto result = run_file_command(c.command, f.services, f.config().string());
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.errors, c.errors) << c.name;
    EXPECT_EQ(result.standard_output, "") << c.name;
    EXPECT_EQ(file_bytes(f.dir.path() / "old.out"), "old") << c.name;
  }
  EXPECT_FALSE(fs::exists(f.dir.path() / "nodir"));
}

// Without a presets file --program names every place it looked, in order: beside the program
// (here in a folder that is not there, so not writable either) and then the user's own.
TEST(ProgramCommand, NoPresetsFileNamesThePlacesLooked) {
  Fixture f;
  ProgramServices elsewhere(f.dir.path());
  elsewhere.program = f.dir.path() / "gone" / "vistrel";
  const auto result = run_file_command(f.program(3, false, "-"), elsewhere, f.config().string());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, "vistrel: no presets file was found: looked for '" +
                               (f.dir.path() / "gone" / "PRESETS.VR").string() + "', then '" +
                               (f.config() / "vistrel" / "PRESETS.VR").string() + "'\n");
  EXPECT_EQ(result.standard_output, "");
  EXPECT_FALSE(fs::exists(f.config()));
}

// "-" reads the page from standard input: the same output as from the file.
TEST(ProgramCommand, ReadsThePageFromStandardInput) {
  Fixture f;
  const auto from_file = run_file_command(f.program(3, true, "-"), f.services, "");
  ASSERT_EQ(from_file.status, 0) << from_file.errors;
  const int input = open((f.dir.path() / "p.scr").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(input, 0);
  f.services.read_standard_input_from(input);
  CommandLine command = f.program(3, true, "-");
  command.file = "-";
  const auto from_input = run_file_command(command, f.services, "");
  close(input);
  EXPECT_EQ(from_input.status, 0) << from_input.errors;
  EXPECT_EQ(from_input.standard_output, from_file.standard_output);
  EXPECT_NE(from_input.standard_output.find("╔═╗ Hello"), std::string::npos);
}

TEST(FileCommands, ImportThenExportGivesTheDiagramBack) {
  Fixture f;
  const std::string diagram = "╔══╗\n║ab║\n╚══╝\n";
  put_file(f.dir.path() / "d.txt", diagram);
  CommandLine import;
  import.action = Action::kImport;
  import.file = "d.txt";
  import.output = "d.scr";
  ASSERT_EQ(run_file_command(import, f.services, "").status, 0);
  EXPECT_EQ(file_bytes(f.dir.path() / "d.scr").substr(0, 6), "\xC9\xCD\xCD\xBB  ");
  EXPECT_EQ(file_bytes(f.dir.path() / "d.scr").size(), 1968u);
  CommandLine back;
  back.action = Action::kExport;
  back.file = "d.scr";
  EXPECT_EQ(run_file_command(back, f.services, "").standard_output, diagram);
  import.utf8 = true;
  import.output = "u.txt";
  ASSERT_EQ(run_file_command(import, f.services, "").status, 0);
  EXPECT_EQ(file_bytes(f.dir.path() / "u.txt"), diagram);
}

// Import into colour files: coloured text, ANSI art and binary text in, the output's name
// choosing whether the colours are kept; a text output says on standard error that they were
// not, and still succeeds.
TEST(FileCommands, ImportKeepsColoursWhereTheOutputCan) {
  Fixture f;
  put_file(f.dir.path() / "c.txt", "a\x1b[1;33;44mb\n\x1b[0mc\n");
  std::string long_art;
  for (int r = 1; r <= 26; ++r) long_art += "\x1b[32mx\r\n";
  put_file(f.dir.path() / "long.ANS", long_art);
  auto import = [&](const std::string& in, const std::string& out) {
    CommandLine command;
    command.action = Action::kImport;
    command.file = in;
    command.output = out;
    return run_file_command(command, f.services, "");
  };
  auto page_of = [&](const std::string& name, files::ColourFileKind kind) {
    editor::Grid grid;
    files::read_colour_file(file_bytes(f.dir.path() / name), kind, grid);
    return grid;
  };
  const auto ans = import("c.txt", "c.ans");
  ASSERT_EQ(ans.status, 0) << ans.errors;
  EXPECT_EQ(ans.errors, "");
  const editor::Grid page = page_of("c.ans", files::ColourFileKind::kAnsi);
  EXPECT_EQ(page.cell(1, 1), (editor::PageCell{'a', 0x07}));
  EXPECT_EQ(page.cell(1, 2), (editor::PageCell{'b', 0x1E}));
  EXPECT_EQ(page.cell(2, 1), (editor::PageCell{'c', 0x07}));

  // From ANSI art to binary text and back to a text screen file.
  ASSERT_EQ(import("c.ans", "c.bin").status, 0);
  EXPECT_EQ(page_of("c.bin", files::ColourFileKind::kBin), page);
  const auto text = import("c.bin", "c.scr");
  ASSERT_EQ(text.status, 0);
  EXPECT_EQ(text.errors,
            "vistrel: c.scr: colours not kept; an output named .ans or .bin keeps them\n");
  EXPECT_EQ(file_bytes(f.dir.path() / "c.scr").substr(0, 4), "ab  ");

  // An export reads a colour file with its colours.
  CommandLine coloured;
  coloured.action = Action::kExport;
  coloured.export_format = files::ExportFormat::kAnsi;
  coloured.file = "c.bin";
  EXPECT_EQ(run_file_command(coloured, f.services, "").standard_output,
            "a\x1b[0;93;44mb\x1b[0m\nc\n");

  const auto cut = import("long.ANS", "-");
  ASSERT_EQ(cut.status, 0);
  EXPECT_EQ(
      cut.errors,
      "vistrel: long.ANS: cut to 24 rows\n"
      "vistrel: standard output: colours not kept; an output named .ans or .bin keeps them\n");
}

}  // namespace
