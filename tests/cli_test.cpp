// The built program on the command line with no terminal: what it writes to standard output and
// standard error, the files it makes, and its exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files/page_picture.h"
#include "harness.h"
#include "programmer/preset_record.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::put_file;
using test_support::TempDir;

// A status of -1 means there was no normal exit: the pipes could not be made, or a signal ended
// the program.
struct Outcome {  // a run of the program: exit status and what it wrote
  int status = -1;
  std::string out;
  std::string err;
};

// Reads until end of file, which a pipe gives only when every copy of its write end is closed. A
// read error also ends the loop, and what was read so far is returned.
std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n = 0;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

// Runs the program in dir with standard input from in_fd (/dev/null when -1) and the per-user
// folders in dir; standard output goes to out_path, opened with out_flags, when one is given.
Outcome run_program(const fs::path& dir, std::vector<std::string> args, const char* out_path,
                    const std::string& binary, int in_fd, int out_flags = O_WRONLY) {
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    // Either way standard input is no terminal, unless a caller passes one, so the editor cannot
    // start and wait for keys.
    const int in = in_fd >= 0 ? in_fd : open("/dev/null", O_RDONLY);
    dup2(in, 0);
    // This runs before chdir, so a relative out_path would be taken from the test's own directory,
    // not from dir. No mode is passed, so out_flags must not include O_CREAT. With an out_path,
    // Outcome::out stays empty.
    const int out = out_path != nullptr ? open(out_path, out_flags) : out_pipe[1];
    dup2(out, 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]);
    close(err_pipe[0]);
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    // 126 here and 127 below lie outside the 0, 1 and 2 the tests expect of the program, so a
    // failed launch is not mistaken for one of its results.
    if (chdir(dir.c_str()) != 0) _exit(126);
    // The pointers refer to binary and args, which live until execv replaces the process. The null
    // at the end is how execv finds the end of the list.
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves out the exit handlers and stream flushing that
    // the child copied from the test process.
    _exit(127);
  }
  // The parent must drop its own copies of the write ends, or read_all would wait for an end of
  // file that never comes.
  close(out_pipe[1]);
  close(err_pipe[1]);
  Outcome r;
  // The pipes are emptied before waitpid: a program blocked on a full pipe never exits, so waiting
  // first could hang on long output.
  r.out = read_all(out_pipe[0]);
  r.err = read_all(err_pipe[0]);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The usual way to run the program, with an empty standard input. Tests that need input use
// run_fed, and those that need other open flags call run_program themselves.
Outcome run(const fs::path& dir, std::vector<std::string> args, const char* out_path = nullptr,
            const std::string& binary = VISTREL_BINARY) {
  return run_program(dir, std::move(args), out_path, binary, -1);
}

struct FedOutcome : Outcome {
  bool all_read = false;  // the program read the whole input before it ended
};

// Runs the program with standard input from a pipe into which a process of its own writes
// input, repeated `times` times, for as long as the program reads it.
FedOutcome run_fed(const fs::path& dir, std::vector<std::string> args, const std::string& input,
                   int times = 1) {
  int in_pipe[2];
  if (pipe(in_pipe) != 0) return {};
  // The input is written by a separate process because it can exceed what a pipe holds. A single
  // process would block on writing before it got to reading the program's output.
  const pid_t writer = fork();
  if (writer == 0) {
    signal(SIGPIPE, SIG_DFL);  // a reader that has gone ends the writer
    // While the writer held a read end itself, the pipe would still have a reader after the
    // program ended, and the write would block instead of failing.
    close(in_pipe[0]);
    for (int i = 0; i < times; ++i) {
      for (size_t done = 0; done < input.size();) {
        // A write may take only part of the data, so done moves on by what was accepted and the
        // loop sends the rest.
        const ssize_t n = ::write(in_pipe[1], input.data() + done, input.size() - done);
        if (n <= 0) _exit(3);
        done += static_cast<size_t>(n);
      }
    }
    _exit(0);
  }
  // Closed before run_program forks, so that neither the parent nor the program holds a write end.
  // Otherwise a program reading to the end would never see it.
  close(in_pipe[1]);
  FedOutcome r;
  // Fills only the Outcome part; all_read keeps its false until the writer's own status is known.
  static_cast<Outcome&>(r) = run_program(dir, std::move(args), nullptr, VISTREL_BINARY, in_pipe[0]);
  // Must come before the wait below. If the program stopped early, this is the last read end, and
  // closing it is what ends a writer blocked on a full pipe.
  close(in_pipe[0]);
  int status = 0;
  waitpid(writer, &status, 0);
  // Exit status 0 means the writer got everything into the pipe, of which the last part may still
  // be unread. Input meant to show an early stop must therefore be much larger than a pipe's
  // buffer.
  r.all_read = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// Follows usage errors, which exit with 2. Errors in the data exit with 1 and come without it.
const std::string kTryHelp = "Try 'vistrel --help' for more information.\n";

TEST(CommandLineRun, HelpListsEveryOptionOnStandardOutput) {
  TempDir dir;
  const Outcome help = run(dir.path(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* option : {"\n  --export FORMAT ", "\n  --export LANG ", "\n  --name NAME ",
                             "\n  --trim ", "\n  --bytes cp437 ", "\n  --colour ",
                             "\n  --import TEXT ", "\n  --program N ", "\n  -o, --output OUT ",
                             "\n  --utf8 ", "\n  -h, --help ", "\n  -V, --version ", "\n  -- "}) {
    // Each string begins with a line break and two blanks, so the option must open a line of its
    // own; a mention inside another option's description does not count.
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const Outcome version = run(dir.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 can match only at the very start, which makes this a prefix test that
  // leaves the version number open.
  EXPECT_EQ(version.out.rfind("vistrel ", 0), 0u) << version.out;
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(fs::is_empty(dir.path()));  // nothing made, not even the presets file
}

TEST(CommandLineRun, ShortHelpAndVersionAreTheLongOnes) {
  TempDir dir;
  const Outcome help = run(dir.path(), {"--help"});
  const Outcome version = run(dir.path(), {"--version"});
  // The cases point at the outcomes above, so the short forms are compared with what the long ones
  // really printed and no copy of the help text is kept here.
  const std::pair<const char*, const Outcome*> cases[] = {{"-h", &help}, {"-V", &version}};
  for (const auto& [option, long_form] : cases) {
    const Outcome r = run(dir.path(), {option});
    EXPECT_EQ(r.status, 0) << option;
    EXPECT_EQ(r.out, long_form->out) << option;
    EXPECT_EQ(r.err, "") << option;
  }
}

// The editor takes the first name, as it always has, and says which words it did not use once
// it has ended (here at once, with no terminal); the options' usage errors stay.
TEST(CommandLineRun, TheEditorLoadsTheFirstNameAndNamesTheOthers) {
  TempDir dir;
  // The third name holds an escape byte. It must come back as the four characters \x1B, since
  // printed raw it would act on the user's terminal.
  const Outcome two = run(dir.path(), {"A.TXT", "B.TXT", "C\x1B[2J"});
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.err,
            "vistrel: standard input is not a terminal; run vistrel in a terminal\n"
            "vistrel: not used: B.TXT C\\x1B[2J\n");
  const Outcome one = run(dir.path(), {"A.TXT"});
  EXPECT_EQ(one.err, "vistrel: standard input is not a terminal; run vistrel in a terminal\n");
  // A usage error wins over loading: the status is 2 and the unused B.TXT is not mentioned.
  const Outcome bad = run(dir.path(), {"A.TXT", "B.TXT", "--bogus"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "vistrel: unknown option '--bogus'\n" + kTryHelp);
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
    // Each case must fail before any output, even the one that asks for standard output with -o -.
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
  // The UTF-8 input is stored as one CP437 byte for each character. The seven bytes are the three
  // of the box's top, a blank, 01 for the face, and two blanks of the row's padding.
  EXPECT_EQ(file_bytes(dir.path() / "d.scr").substr(0, 7), "\xC9\xCD\xBB \x01  ");
  const std::pair<const char*, std::string> formats[] = {
      {"utf8", "╔═╗ ☺\n║x║ ▓\n╚═╝\n"},
      {"ascii", "+-+ ?\n|x| #\n+-+\n"},
      {"ansi", "╔═╗ ☺\n║x║ ▓\n╚═╝\n"},  // a page without colour: no colour sequences
  };
  for (const auto& [format, text] : formats) {
    // Without -o the export goes to standard output. The screen file's padding blanks are not in
    // the expected text.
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

TEST(CommandLineRun, SourceExportNamesItsConstantAfterTheOutputOrTheScreen) {
  TempDir dir;
  put_file(dir.path() / "main-menu.scr", "\xC9\xCD\xBB\r\n");
  // With no output file the constant is named after the screen: main-menu.scr becomes MAIN_MENU,
  // with the hyphen turned into an underscore.
  const Outcome out = run(dir.path(), {"--export", "python", "--trim", "main-menu.scr"});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, "MAIN_MENU = [\n    \"╔═╗\",\n]\n");
  const Outcome file =
      run(dir.path(), {"--export", "java", "main-menu.scr", "--trim", "-o", "Screens.java"});
  EXPECT_EQ(file.status, 0) << file.err;
  // The output's name is used ahead of the screen's, so the class is Screens and not one made from
  // main-menu. The 26 characters compared end just after that name.
  EXPECT_EQ(file_bytes(dir.path() / "Screens.java").substr(0, 26), "public final class Screens");
  const Outcome named =
      run(dir.path(), {"--export=rust", "--name", "menu", "--bytes=cp437", "--trim", "-"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, "pub const MENU: [&[u8]; 0] = [\n];\n");  // standard input was empty
  // The old content is there to show that a screen that cannot be read leaves an existing output
  // file untouched.
  put_file(dir.path() / "keep.h", "old");
  const Outcome missing = run(dir.path(), {"--export", "c", "gone.scr", "-o", "keep.h"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "vistrel: cannot read 'gone.scr': No such file or directory\n");
  EXPECT_EQ(file_bytes(dir.path() / "keep.h"), "old");
}

// The width and height a PNG's header gives, or 0 x 0 for bytes that are no PNG.
std::pair<uint32_t, uint32_t> png_size(const std::string& png) {
  // 24 bytes cover the 8 of the signature, the first chunk's length and type at 8 and 12, and the
  // width and height at 16 and 20.
  if (png.size() < 24 || !png.starts_with("\x89PNG\r\n\x1a\n") || png.substr(12, 4) != "IHDR")
    return {0, 0};
  const auto number = [&png](size_t at) {
    uint32_t n = 0;
    // PNG numbers have the highest byte first: 00 00 02 80 is 2 * 256 + 128 = 640. Without the
    // cast a byte such as 80 could be negative and set all the higher bits.
    for (size_t i = at; i < at + 4; ++i) n = (n << 8) | static_cast<unsigned char>(png[i]);
    return n;
  };
  return {number(16), number(20)};
}

TEST(CommandLineRun, APictureToAFileOrStandardOutput) {
  if (!files::png_export_built()) GTEST_SKIP() << "built without PNG export";
  TempDir dir;
  put_file(dir.path() / "d.scr", "\xC9\xCD\xBB\r\n");
  const Outcome file = run(dir.path(), {"--export", "png", "d.scr", "-o", "d.png"});
  EXPECT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(file.out + file.err, "");
  // 80 columns of 8 pixels make 640, and 24 rows of 16 make 384. With --font-width=9 below, the
  // width becomes 80 * 9 = 720 and the height stays.
  EXPECT_EQ(png_size(file_bytes(dir.path() / "d.png")), std::make_pair(640u, 384u));
  const Outcome out = run(dir.path(), {"--export=png", "--font-width=9", "d.scr", "-o", "-"});
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.err, "");
  EXPECT_EQ(png_size(out.out), std::make_pair(720u, 384u));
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
  // Every write to /dev/full fails for lack of space, so this shows that a failed write to
  // standard output is reported and turns into status 1.
  const Outcome full = run(dir.path(), {"--export", "utf8", "p.scr"}, "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "vistrel: cannot write standard output: No space left on device\n");
}

TEST(CommandLineRun, DashReadsStandardInput) {
  TempDir dir;
  const std::string text = "\xE2\x95\x94\xE2\x95\x97\r\xE2\x94\x94\xE2\x94\x98\r";  // ╔╗ CR └┘ CR
  const FedOutcome import = run_fed(dir.path(), {"--import", "-", "-o", "d.scr"}, text);
  EXPECT_EQ(import.status, 0) << import.err;
  const std::string screen = file_bytes(dir.path() / "d.scr");
  // 24 rows of 82 bytes: 80 columns and a two-byte line end. The second row therefore starts at
  // offset 82.
  ASSERT_EQ(screen.size(), 1968u);
  EXPECT_EQ(screen.substr(0, 3), "\xC9\xBB ");
  EXPECT_EQ(screen.substr(82, 3), "\xC0\xD9 ");
  // The same UTF-8 bytes are now read as a screen, not as text to import, and give the same two
  // rows.
  const FedOutcome exported = run_fed(dir.path(), {"--export", "utf8", "-"}, text);
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "╔╗\n└┘\n");
  // The bell is the second character of the first line, hence 1:2. With -o - the error must leave
  // standard output empty, without even the part before the bell.
  const FedOutcome bell = run_fed(dir.path(), {"--import", "-", "-o", "-"}, "a\ab");
  EXPECT_EQ(bell.status, 1);
  EXPECT_EQ(bell.err, "vistrel: standard input:1:2: control character U+0007 (BEL)\n");
  EXPECT_EQ(bell.out, "");
}

// An input that never ends is read only as far as the command takes it: a load's 24 lines for
// a screen, and for an import one byte more than it accepts.
TEST(CommandLineRun, StandardInputIsReadOnlyAsFarAsItIsUsed) {
  TempDir dir;
  // Each line is 181 bytes: 80 characters that fill the row, 100 blanks beyond its last column and
  // the line end. Repeated to about 16 MiB, they far exceed what a pipe can hold unread.
  const std::string line = std::string(80, '#') + std::string(100, ' ') + "\n";
  const FedOutcome exported =
      run_fed(dir.path(), {"--export", "ascii", "-"}, line, 16 * 1024 * 1024 / 181);
  EXPECT_EQ(exported.status, 0) << exported.err;
  std::string page;
  // Only the first 24 lines make up the page, each without the blanks past column 80.
  for (int r = 0; r < 24; ++r) page += std::string(80, '#') + "\n";
  EXPECT_EQ(exported.out, page);
  EXPECT_FALSE(exported.all_read);
  put_file(dir.path() / "keep.scr", "old");
  // 4096 lines of 4097 bytes, again about 16 MiB. They hold nothing but blanks, and it is the
  // limit on the total size that must stop the import.
  const FedOutcome import =
      run_fed(dir.path(), {"--import", "-", "-o", "keep.scr"}, std::string(4096, ' ') + "\n", 4096);
  EXPECT_EQ(import.status, 1);
  EXPECT_EQ(import.err,
            "vistrel: standard input: longer than 65536 bytes, far more than the text of a "
            "24 x 80 page\n");
  EXPECT_FALSE(import.all_read);
  EXPECT_EQ(file_bytes(dir.path() / "keep.scr"), "old");
}

// -o onto a FIFO or a character device writes into it, with no file made beside it; other
// kinds of file are refused and say what they are.
TEST(CommandLineRun, OutputIntoAFifoOrADevice) {
  TempDir dir;
  put_file(dir.path() / "p.scr", "Menu\r\n");
  ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // Opening a FIFO for writing normally blocks until someone opens it for reading, so a process of
  // its own reads it and copies what arrives into got.
  const pid_t reader = fork();
  if (reader == 0) {
    const int in = open((dir.path() / "fifo").c_str(), O_RDONLY);
    const int out = open((dir.path() / "got").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string got = read_all(in);
    _exit(::write(out, got.data(), got.size()) == static_cast<ssize_t>(got.size()) ? 0 : 1);
  }
  const Outcome fifo = run(dir.path(), {"--export", "utf8", "p.scr", "-o", "fifo"});
  int status = 0;
  // The reader must have ended before got is looked at, or the copy might not be complete yet.
  waitpid(reader, &status, 0);
  EXPECT_EQ(fifo.status, 0) << fifo.err;
  EXPECT_EQ(file_bytes(dir.path() / "got"), "Menu\n");
  const Outcome to_stdout = run(dir.path(), {"--export", "utf8", "p.scr", "-o", "/dev/stdout"});
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.out, "Menu\n");
  // /dev/stdout is the descriptor the shell opened: ">> log" still appends to the log.
  put_file(dir.path() / "log", "old\n");
  // The log is opened with O_APPEND, and the old line must survive: reopening or replacing the
  // file behind /dev/stdout would lose it.
  const Outcome appended =
      run_program(dir.path(), {"--export", "utf8", "p.scr", "-o", "/dev/stdout"},
                  (dir.path() / "log").c_str(), VISTREL_BINARY, -1, O_WRONLY | O_APPEND);
  EXPECT_EQ(appended.status, 0) << appended.err;
  EXPECT_EQ(file_bytes(dir.path() / "log"), "old\nMenu\n");
  // log and got are the test's own files. With both removed, anything in the listing besides the
  // FIFO and the screen was left by the program.
  fs::remove(dir.path() / "log");
  EXPECT_EQ(run(dir.path(), {"--import", "p.scr", "-o", "/dev/null"}).status, 0);
  fs::remove(dir.path() / "got");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"fifo", "p.scr"}));

  fs::create_directory(dir.path() / "folder");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string sock_path = (dir.path() / "sock").string();
  // The path must be shorter than the array to leave room for its closing null. copy does not
  // write one; it comes from the zeroed address.
  ASSERT_LT(sock_path.size(), sizeof address.sun_path);
  sock_path.copy(address.sun_path, sock_path.size());
  // Binding is what creates the socket's entry in the folder. Nothing needs to listen on it, since
  // the program must refuse it by its kind.
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::pair<const char*, std::string> refused[] = {
      {"sock", "vistrel: cannot write 'sock': is a socket, not a file, FIFO or character device\n"},
      {"folder", "vistrel: cannot write 'folder': Is a directory\n"},
      {"/dev/full", "vistrel: cannot write '/dev/full': No space left on device\n"},
  };
  for (const auto& [target, err] : refused) {
    const Outcome r = run(dir.path(), {"--export", "utf8", "p.scr", "-o", target});
    EXPECT_EQ(r.status, 1) << target;
    EXPECT_EQ(r.err, err);
  }
  close(sock);
}

// The presets file lies beside the program: a copy of it in a folder of the test's own.
TEST(CommandLineRun, ProgramWritesAStoredPresetsOutput) {
  TempDir dir;
  fs::create_directory(dir.path() / "bin");
  const fs::path binary = dir.path() / "bin" / "vistrel";
  // The program looks for its presets in its own folder, so running the copy keeps the test away
  // from any presets beside the built one.
  fs::copy_file(VISTREL_BINARY, binary);
  put_file(dir.path() / "p.scr", "Hello\r\n  ╔═╗\r\n");
  // With no presets file yet, the error names the full path that was tried.
  const Outcome none = run(dir.path(), {"--program", "3", "p.scr", "-o", "-"}, nullptr, binary);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "vistrel: no presets file was found: looked for '" +
                          (dir.path() / "bin" / "PRESETS.VR").string() + "'\n");
  const programmer::PresetRecord preset = test_support::worked_preset("menus");
  // Starts as a file of the full length with every record zeroed; only the third is filled in, so
  // preset 4 below counts as never saved.
  std::string presets(programmer::kPresetsFileLength, '\0');
  // Preset numbers count from 1, so preset 3 begins after two records. The encoded preset must be
  // exactly one record long, or every later record would shift.
  presets.replace(2 * programmer::kRecordLength, programmer::kRecordLength,
                  programmer::encode_preset(preset));
  put_file(dir.path() / "bin" / "PRESETS.VR", presets);
  put_file(dir.path() / "p.scr", "Hello\r\n  ╔═╗\r\n");
  // By default the output is CP437 with CR LF line ends, so the box is the bytes C9 CD BB. With
  // --utf8 the next run gives the same statements in UTF-8 with plain LF.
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
  // After all these runs, one of them failed, the presets file is still byte for byte as written:
  // --program only reads it.
  EXPECT_EQ(file_bytes(dir.path() / "bin" / "PRESETS.VR"), presets);
}

}  // namespace
