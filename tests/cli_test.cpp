// The built program on the command line with no terminal: what it writes to standard output and
// standard error, the files it makes, and its exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "programmer/preset_record.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::put_file;
using test_support::TempDir;

struct Outcome {  // a run of the program: exit status and what it wrote
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n = 0;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

// Runs the program in dir with standard input from /dev/null and the per-user folders in dir;
// standard output goes to out_path when one is given.
Outcome run(const fs::path& dir, std::vector<std::string> args, const char* out_path = nullptr,
            const std::string& binary = VISTREL_BINARY) {
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    const int out = out_path != nullptr ? open(out_path, O_WRONLY) : out_pipe[1];
    dup2(out, 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    if (chdir(dir.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  Outcome r;
  r.out = read_all(out_pipe[0]);
  r.err = read_all(err_pipe[0]);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

const std::string kTryHelp = "Try 'vistrel --help' for more information.\n";

TEST(CommandLineRun, HelpListsEveryOptionOnStandardOutput) {
  TempDir dir;
  const Outcome help = run(dir.path(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* option :
       {"\n  --export FORMAT ", "\n  --import TEXT ", "\n  --program N ", "\n  -o, --output OUT ",
        "\n  --utf8 ", "\n  -h, --help ", "\n  -V, --version ", "\n  -- "}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const Outcome version = run(dir.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("vistrel ", 0), 0u) << version.out;
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(fs::is_empty(dir.path()));  // nothing made, not even the presets file
}

TEST(CommandLineRun, UsageErrorsExitWithTwo) {
  TempDir dir;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "vistrel: unknown option '--bogus'\n" + kTryHelp},
      {{"-x", "menu.scr"}, "vistrel: unknown option '-x'\n" + kTryHelp},
      {{"--program", "11", "p.scr", "-o", "-"},
       "vistrel: preset number must be 1 to 10, not '11'\n" + kTryHelp},
      {{"--export", "utf8"}, "vistrel: --export needs a SCREEN file\n" + kTryHelp},
  };
  for (const auto& [args, err] : cases) {
    const Outcome r = run(dir.path(), args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLineRun, ImportThenEachExportFormat) {
  TempDir dir;
  put_file(dir.path() / "d.txt", "╔═╗ ☺\n║x║ ▓\n╚═╝\n");
  const Outcome import = run(dir.path(), {"--import", "d.txt", "-o", "d.scr"});
  EXPECT_EQ(import.status, 0) << import.err;
  EXPECT_EQ(import.out + import.err, "");
  EXPECT_EQ(file_bytes(dir.path() / "d.scr").substr(0, 7), "\xC9\xCD\xBB \x01  ");
  const std::pair<const char*, std::string> formats[] = {
      {"utf8", "╔═╗ ☺\n║x║ ▓\n╚═╝\n"},
      {"ascii", "+-+ ?\n|x| #\n+-+\n"},
  };
  for (const auto& [format, text] : formats) {
    const Outcome r = run(dir.path(), {"--export", format, "d.scr"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, text) << format;
  }
  const Outcome html = run(dir.path(), {"--export=html", "d.scr", "-o", "d.html"});
  EXPECT_EQ(html.status, 0) << html.err;
  const std::string page = file_bytes(dir.path() / "d.html");
  EXPECT_NE(page.find("<title>d.scr</title>"), std::string::npos) << page;
  EXPECT_NE(page.find("<pre>\n╔═╗ ☺\n║x║ ▓\n╚═╝\n</pre>"), std::string::npos) << page;
}

TEST(CommandLineRun, DataErrorsExitWithOneAndWriteNothing) {
  TempDir dir;
  put_file(dir.path() / "wide.txt", std::string(81, '#') + "\n");
  put_file(dir.path() / "keep.scr", "old");
  put_file(dir.path() / "p.scr", "page\n");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--export", "utf8", "missing.scr"},
       "vistrel: cannot read 'missing.scr': No such file or directory\n"},
      {{"--import", "wide.txt", "-o", "keep.scr"},
       "vistrel: wide.txt:1:81: line longer than 80 columns\n"},
      {{"--export", "ascii", "p.scr", "-o", "nodir/p.txt"},
       "vistrel: cannot write 'nodir/p.txt': No such file or directory\n"},
  };
  for (const auto& [args, err] : cases) {
    const Outcome r = run(dir.path(), args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(file_bytes(dir.path() / "keep.scr"), "old");
  const Outcome full = run(dir.path(), {"--export", "utf8", "p.scr"}, "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "vistrel: cannot write standard output: No space left on device\n");
}

// The presets file lies beside the program: a copy of it in a folder of the test's own.
TEST(CommandLineRun, ProgramWritesAStoredPresetsOutput) {
  TempDir dir;
  fs::create_directory(dir.path() / "bin");
  const fs::path binary = dir.path() / "bin" / "vistrel";
  fs::copy_file(VISTREL_BINARY, binary);
  const programmer::PresetRecord preset = test_support::worked_preset("menus");
  std::string presets(programmer::kPresetsFileLength, '\0');
  presets.replace(2 * programmer::kRecordLength, programmer::kRecordLength,
                  programmer::encode_preset(preset));
  put_file(dir.path() / "bin" / "PRESETS.VR", presets);
  put_file(dir.path() / "p.scr", "Hello\r\n  ╔═╗\r\n");
  const Outcome cp437 =
      run(dir.path(), {"--program", "3", "p.scr", "-o", "OUT.BAS"}, nullptr, binary);
  EXPECT_EQ(cp437.status, 0) << cp437.err;
  EXPECT_EQ(file_bytes(dir.path() / "OUT.BAS"),
            " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  \xC9\xCD\xBB\")\r\n");
  const Outcome utf8 =
      run(dir.path(), {"--utf8", "--program", "3", "p.scr", "-o", "-"}, nullptr, binary);
  EXPECT_EQ(utf8.out, " 100 Put( 1,1,\"Hello\")\n 110 Put( 2,1,\"  ╔═╗\")\n");
  const Outcome unsaved = run(dir.path(), {"--program", "4", "p.scr", "-o", "-"}, nullptr, binary);
  EXPECT_EQ(unsaved.status, 1);
  EXPECT_EQ(unsaved.err, "vistrel: preset 4 was never saved in '" +
                             (dir.path() / "bin" / "PRESETS.VR").string() + "'\n");
  EXPECT_EQ(file_bytes(dir.path() / "bin" / "PRESETS.VR"), presets);
}

}  // namespace
