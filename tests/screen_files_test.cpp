// Saving and loading screen files, the start-up load, the exit save and the File menu.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "files/colour_file.h"
#include "files/screen_format.h"
#include "harness.h"
#include "os/file_io.h"
#include "program/program.h"
#include "support/failing_file_system.h"

namespace {

namespace fs = std::filesystem;
using test_support::padded;
using test_support::Session;
using test_support::TempDir;
using test_support::TestServices;

using test_support::file_bytes;

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string saved_page(const std::vector<std::string>& rows) {
  std::string out;
  for (size_t r = 0; r < 24; ++r) out += padded(r < rows.size() ? rows[r] : "") + "\r\n";
  return out;
}

using test_support::kEditorLabels;
const std::string kMenuLabels =
    "1Help   2Save   3Load   4Dir    5       6       7       8       9       10Main  ";

// A session on a temporary directory whose pauses are recorded with what row 22 showed.
struct FileSession {
  TempDir dir;
  TestServices services{dir.path()};
  Session session;
  std::vector<std::string> row22_at_pause;
  std::vector<uint8_t> attr_at_pause;

  explicit FileSession(std::vector<std::string> words = {}) : session(std::move(words), services) {
    services.on_sleep = [this] {
      if (row22_at_pause.empty() || services.slept == 0) {
        row22_at_pause.push_back(session.screen_row(22));
        attr_at_pause.push_back(session.screen_attr(22, 31));
      }
    };
  }
  FileSession& run(const std::string& script) {
    session.run(script);
    return *this;
  }
  fs::path file(const std::string& name) const { return dir.path() / name; }
  // Names in the directory, to show that no temporary file was left behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(Save, WritesThePageAsTwentyFourLinesAndKeepsTheCursor) {
  FileSession f;
  f.run("hello<Enter><Up><Up>bottom row<Down><Right><F2><F2>page.scr<Enter>");
  std::vector<std::string> rows(24);
  rows[0] = "hello";
  rows[23] = "bottom row";
  EXPECT_EQ(file_bytes(f.file("page.scr")), saved_page(rows));
  EXPECT_EQ(f.session.editor().cursor_row, 1);
  EXPECT_EQ(f.session.editor().cursor_col, 12);
  EXPECT_EQ(f.session.cursor_row(), 1);
  EXPECT_EQ(f.session.cursor_col(), 12);
  EXPECT_EQ(f.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(f.session.screen_row(22), padded(""));  // the page is back
  EXPECT_FALSE(f.session.ended());
}

TEST(Save, EmptyPageIs1968Bytes) {
  FileSession f;
  f.run("<F2><F2>empty<Enter>");
  EXPECT_EQ(file_bytes(f.file("empty")), saved_page({}));
  EXPECT_EQ(fs::file_size(f.file("empty")), 1968u);
}

TEST(Save, TwelveCharacterNameIsTakenThirteenIsAskedAgain) {
  FileSession f;
  f.run("x<F2><F2>abcdefghijklm<Enter>");
  EXPECT_TRUE(f.entries().empty());
  EXPECT_EQ(f.session.screen_row(22).substr(29),
            "│Filename:                  │" + std::string(22, ' '));
  FileSession g;
  g.run("x<F2><F2>abcdefghijklm<Enter>abcdefgh.scr<Enter>");
  EXPECT_EQ(g.entries(), (std::vector<std::string>{"abcdefgh.scr"}));
}

TEST(Save, ReplacesAnExistingFileKeepingItsPermissionsAndLinks) {
  FileSession f;
  write_file(f.file("target.scr"), "old");
  chmod(f.file("target.scr").c_str(), 0640);
  fs::create_symlink("target.scr", f.file("link.scr"));
  f.run("new<F2><F2>link.scr<Enter>");
  EXPECT_TRUE(fs::is_symlink(f.file("link.scr")));
  EXPECT_EQ(file_bytes(f.file("target.scr")), saved_page({"new"}));
  struct stat st {};
  ASSERT_EQ(stat(f.file("target.scr").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(f.entries(), (std::vector<std::string>{"link.scr", "target.scr"}));
}

struct SaveFailure {
  const char* name;
  std::function<void(FileSession&)> arrange;
  const char* file_name;
  const char* message;
};

TEST(Save, FailuresAreShownAndLoseNothing) {
  std::vector<SaveFailure> cases = {
      {"missing directory", [](FileSession&) {}, "nodir/a.scr", "Can't save: no such folder"},
      {"target is a directory", [](FileSession& f) { fs::create_directory(f.file("d")); }, "d",
       "Can't save: is a directory"},
      // A save would put a plain file in place of the pipe (or of a device such as /dev/null).
      {"target is a pipe", [](FileSession& f) { mkfifo(f.file("pipe").c_str(), 0644); }, "pipe",
       "Can't save: not a file"},
  };
  if (geteuid() != 0) {
    cases.push_back({"read-only directory",
                     [](FileSession& f) {
                       fs::create_directory(f.file("ro"));
                       write_file(f.file("ro/a.scr"), "old");
                       chmod(f.file("ro").c_str(), 0555);
                     },
                     // A new file there; a writable file there is saved in place.
                     "ro/b.scr", "Can't save: no permission"});
  }
  for (const SaveFailure& c : cases) {
    for (bool exit_save : {false, true}) {
      FileSession f;
      c.arrange(f);
      const std::string start = exit_save ? "<F10>n<Enter>" : "<F2><F2>";
      f.run(std::string("keep me") + start + c.file_name + "<Enter>more");
      EXPECT_FALSE(f.session.ended()) << c.name;
      ASSERT_FALSE(f.row22_at_pause.empty()) << c.name;
      EXPECT_EQ(f.row22_at_pause[0].substr(29, 3 + 27), "│" + padded(c.message).substr(0, 27))
          << c.name;
      EXPECT_EQ(f.attr_at_pause[0], 140) << c.name;  // blinking light red
      EXPECT_GE(f.services.slept, 2.5) << c.name;
      EXPECT_EQ(f.session.grid_row(1), padded("keep memore")) << c.name;
      EXPECT_FALSE(f.session.editor().exit_after_save) << c.name;
      if (fs::exists(f.file("pipe"))) {
        EXPECT_TRUE(fs::is_fifo(f.file("pipe"))) << c.name;
      }
      if (fs::exists(f.file("ro"))) {
        EXPECT_EQ(file_bytes(f.file("ro/a.scr")), "old");
        chmod(f.file("ro").c_str(), 0755);
      }
    }
  }
}

TEST(Save, AFileSizeLimitIsAFailureNotTheEnd) {
  FileSession f;
  write_file(f.file("big.scr"), "old");
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 100;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  f.run("x<F2><F2>big.scr<Enter>");
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(f.row22_at_pause.empty());
  EXPECT_NE(f.row22_at_pause[0].find("Can't save: file too large"), std::string::npos);
  EXPECT_EQ(file_bytes(f.file("big.scr")), "old");
  EXPECT_EQ(f.entries(), (std::vector<std::string>{"big.scr"}));
}

TEST(Load, FillsThePageAndPutsTheCursorHome) {
  FileSession f;
  write_file(f.file("in.txt"), "one\r\ntwo\nthree\r\n");
  f.run("old text<Down><Down><F2><F3>in.txt<Enter>");
  EXPECT_EQ(f.session.grid_row(1), padded("one"));
  EXPECT_EQ(f.session.grid_row(2), padded("two"));
  EXPECT_EQ(f.session.grid_row(3), padded("three"));
  EXPECT_EQ(f.session.grid_row(4), padded(""));
  EXPECT_EQ(f.session.screen_row(1), padded("one"));
  EXPECT_EQ(f.session.editor().cursor_row, 1);
  EXPECT_EQ(f.session.editor().cursor_col, 1);
  EXPECT_EQ(f.session.cursor_row(), 1);
  EXPECT_EQ(f.session.cursor_col(), 1);
  EXPECT_EQ(f.session.screen_row(25), kEditorLabels);
}

TEST(Load, RoundTripOfASavedPage) {
  FileSession f;
  f.run("█═╬<Esc><Up>last row<F2><F2>p.scr<Enter><F9><F2><F3>p.scr<Enter>");
  EXPECT_EQ(f.session.grid_row(1), padded("\xdb\xcd\xce\x1b"));
  EXPECT_EQ(f.session.grid_row(24), padded("    last row"));
}

// A name is typed as code page 437 characters; the file system knows it in UTF-8.
TEST(Load, TypedNamesWithAccentsNameTheFilesOfTheSystem) {
  FileSession f;
  write_file(f.file("café.txt"), "from the file\r\n");
  f.run("<F2><F3>café.txt<Enter>");
  EXPECT_EQ(f.session.grid_row(1), padded("from the file"));
  FileSession g;
  g.run("page<F2><F2>né.scr<Enter>");
  EXPECT_EQ(g.entries(), (std::vector<std::string>{"né.scr"}));
}

TEST(Load, MissingFileShowsTheMessageAndLeavesThePage) {
  FileSession f;
  f.run("page<F2><F3>none.scr<Enter>");
  ASSERT_EQ(f.row22_at_pause.size(), 1u);
  EXPECT_EQ(f.row22_at_pause[0].substr(29, 3 + 17), "│Non-Existant File");
  EXPECT_EQ(f.attr_at_pause[0], 140);
  EXPECT_EQ(f.session.bells(), 1);
  EXPECT_GE(f.services.slept, 2.5);
  EXPECT_LE(f.services.slept, 3.5);
  EXPECT_EQ(f.session.grid_row(1), padded("page"));
  EXPECT_EQ(f.session.editor().cursor_col, 1);
}

// A link that points nowhere names a file that does not exist; a loop of links names one that
// cannot be reached.
TEST(Load, ALinkThatPointsNowhereIsAMissingFile) {
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case c :
       {Case{"dangling", "Non-Existant File"}, Case{"loop", "Can't read: too many links"}}) {
    FileSession f;
    fs::create_symlink("gone.scr", f.file("dangling"));
    fs::create_symlink("loop", f.file("loop"));
    f.run(std::string("page<F2><F3>") + c.name + "<Enter>");
    ASSERT_EQ(f.row22_at_pause.size(), 1u) << c.name;
    EXPECT_EQ(f.row22_at_pause[0].substr(29, 3 + strlen(c.message)), std::string("│") + c.message)
        << c.name;
    EXPECT_EQ(f.session.grid_row(1), padded("page")) << c.name;
  }
}

TEST(Load, ADirectoryIsSaidSoAndLeavesThePage) {
  FileSession f;
  fs::create_directory(f.file("dir"));
  f.run("page<F2><F3>dir<Enter>");
  ASSERT_EQ(f.row22_at_pause.size(), 1u);
  EXPECT_NE(f.row22_at_pause[0].find("Can't read: is a directory"), std::string::npos);
  EXPECT_EQ(f.session.grid_row(1), padded("page"));
}

TEST(StartUpLoad, NameOnTheCommandLineIsLoadedOnceWithoutAsking) {
  FileSession f({"in.txt"});
  write_file(f.file("in.txt"), "from file\r\n");
  f.run("");
  EXPECT_EQ(f.session.grid_row(1), padded("from file"));
  EXPECT_EQ(f.session.screen_row(1), padded("from file"));
  EXPECT_EQ(f.session.screen_row(25), kEditorLabels);
  FileSession g({"in.txt", "", "other"});
  write_file(g.file("in.txt"), "from file\r\n");
  g.run("<F9>");
  EXPECT_EQ(g.session.grid_row(1), padded(""));  // F9 never loads again
}

TEST(StartUpLoad, MissingNameShowsTheMessageOverABlankPage) {
  FileSession f({"gone.scr"});
  f.run("typed");
  ASSERT_EQ(f.row22_at_pause.size(), 1u);
  EXPECT_EQ(f.row22_at_pause[0].substr(29, 3 + 17), "│Non-Existant File");
  EXPECT_EQ(f.session.grid_row(1), padded("typed"));
  EXPECT_EQ(f.session.screen_row(22), padded(""));
}

// Only a typed name is held to 12 characters: one from the command line is the system's own.
TEST(StartUpLoad, ANameOfAnyLengthIsLoaded) {
  TempDir outside;
  const fs::path deep = outside.path() / std::string(100, 'd') / std::string(120, 'n');
  fs::create_directories(deep.parent_path());
  write_file(deep, "deep\r\n");
  FileSession f({"much-too-long.scr"});
  write_file(f.file("much-too-long.scr"), "long name\r\n");
  f.run("");
  EXPECT_EQ(f.session.grid_row(1), padded("long name"));
  EXPECT_EQ(f.session.screen_row(25), kEditorLabels);  // no name was asked for
  FileSession g({deep.string()});
  g.run("");
  EXPECT_EQ(g.session.grid_row(1), padded("deep"));
  EXPECT_TRUE(g.row22_at_pause.empty());
}

// A file read as UTF-8 is written back as UTF-8 under its name; any other name is a new file.
TEST(Utf8Files, SavedInTheFormatTheyWereLoadedIn) {
  const std::string diagram = "╔══╗\n║ab║\n╚══╝\n";
  FileSession f;
  write_file(f.file("d.txt"), diagram);
  f.run(
      "<F2><F3>d.txt<Enter><F2><F2>d.txt<Enter><F2><F2>copy.scr<Enter><Down>x"
      "<F2><F2>d.txt<Enter>");
  EXPECT_EQ(f.session.grid_row(1), padded("\xC9\xCD\xCD\xBB"));
  EXPECT_EQ(file_bytes(f.file("copy.scr")), saved_page({"\xC9\xCD\xCD\xBB",
                                                        "\xBA"
                                                        "ab\xBA",
                                                        "\xC8\xCD\xCD\xBC"}));
  // Saved under another name in between, d.txt still takes its own format.
  EXPECT_EQ(file_bytes(f.file("d.txt")), "╔══╗\nxab║\n╚══╝\n");

  FileSession crlf;
  write_file(crlf.file("w.txt"), "│é│\r\n");
  crlf.run("<F2><F3>w.txt<Enter><F2><F2>w.txt<Enter>");
  EXPECT_EQ(file_bytes(crlf.file("w.txt")), "│é│\r\n");

  // A page of 24 lines of 80 characters, each ended by CR LF, comes back in that shape,
  // trailing blanks and all, also when its glyphs make it longer than the bytes a load keeps
  // whole.
  std::string full;
  for (int row = 0; row < 24; ++row) full += (row % 2 ? "═" : "│") + std::string(79, ' ') + "\r\n";
  FileSession wide;
  write_file(wide.file("wide.txt"), full);
  wide.run("<F2><F3>wide.txt<Enter><F2><F2>wide.txt<Enter>");
  EXPECT_EQ(file_bytes(wide.file("wide.txt")), full);
}

TEST(Utf8Files, WithTheUtf8OptionNewFilesAreUtf8WithLf) {
  FileSession f;
  program::write_new_files_in_utf8(f.session.app());
  write_file(f.file("old.scr"), "\xC9\xCD\xBB\r\n");
  f.run("<F2><F3>old.scr<Enter><F2><F2>new.txt<Enter><F2><F2>old.scr<Enter>");
  EXPECT_EQ(file_bytes(f.file("new.txt")), "╔═╗\n");
  EXPECT_EQ(file_bytes(f.file("old.scr")), saved_page({"\xC9\xCD\xBB"}));  // stays code page 437
}

// The keys that make the pen yellow on blue (0x1E), from the default pen.
const std::string kYellowOnBluePen =
    "<A-n><A-p><Right><Right><Right><Right><Right><Right><Right>"
    "<Down><Enter>";

// Colour files by their names: the page whole in .ans and .bin, and a text name that keeps no
// colours says so and never ends the program on it.
TEST(ColourFiles, SavedWholeOrSaidSo) {
  FileSession f;
  f.run("ab" + kYellowOnBluePen +
        "c<F2><F2>a.ans<Enter><F2><F2>b.BIN<Enter>"
        "<F2><F2>c.scr<Enter><F2><F3>a.ans<Enter>");
  ASSERT_EQ(f.row22_at_pause.size(), 1u);  // only the text name says anything
  EXPECT_NE(f.row22_at_pause[0].find("Saved; colours not kept"), std::string::npos);
  // The text file is what a page without colours gives, byte for byte.
  EXPECT_EQ(file_bytes(f.file("c.scr")), saved_page({"abc"}));
  std::string line_ends;
  for (int r = 2; r <= 24; ++r) line_ends += "\r\n";
  EXPECT_TRUE(file_bytes(f.file("a.ans"))
                  .starts_with("\x1b[0mab\x1b[1;33;44mc" + line_ends + "\x1b[0m\x1A"));
  EXPECT_EQ(file_bytes(f.file("b.BIN")).substr(0, 8), std::string("a\x07"
                                                                  "b\x07"
                                                                  "c\x1E \x07",
                                                                  8));
  // Loaded back: the cells and their colours.
  EXPECT_EQ(f.session.grid_row(1), padded("abc"));
  EXPECT_EQ(f.session.editor().screen.attr(1, 3), 0x1E);
  EXPECT_EQ(f.session.screen_attr(1, 3), 0x1E);
  EXPECT_EQ(f.session.editor().screen.attr(1, 2), editor::kDefaultAttribute);

  // Leaving through the exit question with a save that lost the colours stays in the editor.
  FileSession exit;
  exit.run(kYellowOnBluePen + "x<F10>N<Enter>x.scr<Enter>");
  EXPECT_FALSE(exit.session.ended());
  EXPECT_EQ(file_bytes(exit.file("x.scr")), saved_page({"x"}));
  FileSession exit_whole;
  exit_whole.run(kYellowOnBluePen + "x<F10>N<Enter>x.ans<Enter>");
  EXPECT_TRUE(exit_whole.session.ended());

  // The glyphs of the control bytes have no place in ANSI art: blanks, and said so.
  FileSession symbols;
  symbols.run("<Paste>♪</Paste><F2><F2>s.ans<Enter><F2><F2>s.bin<Enter>");
  EXPECT_EQ(symbols.session.grid(1, 1), '\r');
  ASSERT_EQ(symbols.row22_at_pause.size(), 1u);
  EXPECT_NE(symbols.row22_at_pause[0].find("Saved; 1 symbol blanked"), std::string::npos);
}

TEST(ColourFiles, ALoadSaysWhatThePageCouldNotTake) {
  FileSession f;
  std::string rows;
  for (int r = 1; r <= 30; ++r) rows += "\x1b[31mrow " + std::to_string(r) + "\r\n";
  write_file(f.file("long.ans"), rows);
  f.run("<F2><F3>long.ans<Enter>");
  ASSERT_EQ(f.row22_at_pause.size(), 1u);
  EXPECT_NE(f.row22_at_pause[0].find("Cut to 24 rows"), std::string::npos);
  EXPECT_EQ(f.session.grid_row(24), padded("row 24"));
  EXPECT_EQ(f.session.editor().screen.attr(24, 1), 0x04);
}

TEST(ExitSave, AnswersLeadIntoTheSave) {
  FileSession ends;
  ends.run("abc<F10>N<Enter>out.scr<Enter>");
  EXPECT_TRUE(ends.session.ended());
  EXPECT_EQ(file_bytes(ends.file("out.scr")), saved_page({"abc"}));
  EXPECT_EQ(ends.session.screen_row(1), padded(""));

  FileSession asks;
  asks.run("abc<F10>yes<Enter>");
  EXPECT_FALSE(asks.session.ended());
  EXPECT_EQ(asks.session.screen_row(22).substr(29, 3 + 9), "│Filename:");

  FileSession later;
  later.run("abc<F10>n<Enter><Enter><F2><F2>later.scr<Enter>x");
  EXPECT_FALSE(later.session.ended());
  EXPECT_TRUE(fs::exists(later.file("later.scr")));
  EXPECT_EQ(later.session.grid_row(1), padded("abcx"));
}

TEST(FileMenu, LabelsAndOnlyItsFiveKeys) {
  FileSession f;
  f.run("a<F2><F5><F6><F7><F8><F9><Right><C-w><A-Ins>");
  EXPECT_EQ(f.session.screen_row(25), kMenuLabels);
  EXPECT_EQ(f.session.grid_row(1), padded("a"));
  EXPECT_EQ(f.session.editor().cursor_col, 2);
  FileSession back;
  back.run("a<F2><F5><Right><F10>");
  EXPECT_EQ(back.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(back.session.editor().cursor_col, 2);  // the queued Right reached the editor as a key
  FileSession help;
  help.run("<F2><F1>x");
  EXPECT_EQ(help.session.screen_row(25), kMenuLabels);
}

TEST(FileMenu, KeysTypedWhileItWaitsStayQueued) {
  FileSession typed;
  typed.run("<F2>q<F10>");
  EXPECT_EQ(typed.session.grid_row(1), padded("q"));
  FileSession named;
  named.run("<F2>q<F2>");
  EXPECT_EQ(named.session.screen_row(22).substr(29, 3 + 10), "│Filename:q");
  FileSession given_up;
  given_up.run("<F2><F2><Enter>");
  EXPECT_EQ(given_up.session.screen_row(25), kEditorLabels);
}

TEST(FileMenu, KeysThatGraphicsOrLineDrawModeLeftOnSlots23To25DoNothingInIt) {
  struct Case {
    const char* name;
    std::string before_menu;
    std::string key;
  };
  const Case cases[] = {
      {"Alt+Del after graphics mode", "one<Enter>two<F8><Esc><Up>", "<A-Del>"},
      {"Ctrl+C after graphics mode", "one<Enter>two<F8><Esc><Up>", "<C-c>"},
      {"Ctrl+A after line draw mode", "one<Enter>two<F6><F10><Wait><Up>", "<C-a>"},
      {"Alt+R after line draw mode", "one<Enter>two<F6><F10><Wait><Up>", "<A-r>"},
  };
  for (const Case& c : cases) {
    FileSession before;
    before.run(c.before_menu);
    FileSession menu;
    menu.run(c.before_menu + "<F2>" + c.key);
    for (int row = 1; row <= 24; ++row) {
      EXPECT_EQ(menu.session.grid_row(row), before.session.grid_row(row)) << c.name << row;
      EXPECT_EQ(menu.session.screen_row(row), before.session.screen_row(row)) << c.name << row;
    }
    EXPECT_EQ(menu.session.screen_row(25), kMenuLabels) << c.name;
    // Once the menu has ended, the slots are as the mode left them.
    FileSession after;
    after.run(c.before_menu + "<F2><F10>");
    for (int slot = 23; slot <= 25; ++slot) {
      EXPECT_EQ(after.session.app().console.keyboard().slot(slot).enabled,
                before.session.app().console.keyboard().slot(slot).enabled)
          << c.name << slot;
    }
  }
}

// Rows 1 to 24 of the display as text, one per line, blanks at the ends left off.
std::string listing_picture(const Session& s) {
  std::string picture;
  for (int row = 1; row <= 24; ++row) {
    std::string text = s.screen_row(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    picture += text + "\n";
  }
  return picture;
}

TEST(DirectoryListing, EntriesSortedByNameInTheColumnsOfALongListing) {
  FileSession f;
  write_file(f.file("b.txt"), "12345");
  fs::create_directory(f.file("a-dir"));
  fs::create_symlink("b.txt", f.file("link"));
  write_file(f.file(".hidden"), "x");
  mkfifo(f.file("pipe").c_str(), 0640);
  chmod(f.file("b.txt").c_str(), 0604);
  f.run("page<F2><F4>");
  const std::regex row(
      R"(([-dlp][-rwxsStT]{9}) +\d+ \S+ +\S+ +(\d+) [A-Z][a-z][a-z] [ 1-3]\d (\d\d:\d\d| \d{4}) (.*?) *)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(f.session.screen_row(1), std::regex(R"(total \d+ *)")))
      << f.session.screen_row(1);
  struct Expected {
    const char* kind;
    const char* name;
  };
  const Expected rows[] = {
      {"d", "a-dir"}, {"-rw----r--", "b.txt"}, {"l", "link -> b.txt"}, {"prw-r-----", "pipe"}};
  for (int i = 0; i < 4; ++i) {
    const std::string text = f.session.screen_row(i + 2);
    ASSERT_TRUE(std::regex_match(text, m, row)) << text;
    EXPECT_EQ(m[1].str().rfind(rows[i].kind, 0), 0u) << text;
    EXPECT_EQ(m[4].str(), rows[i].name) << text;
  }
  const std::string file_row = f.session.screen_row(3);
  ASSERT_TRUE(std::regex_match(file_row, m, row));
  EXPECT_EQ(m[2].str(), "5");
  EXPECT_EQ(f.session.screen_row(6), padded(""));  // the hidden file is left out
  EXPECT_EQ(f.session.screen_row(24).substr(18, 34), "Press any key to return to Vistrel");
  EXPECT_EQ(f.session.screen_row(25), padded(""));
  EXPECT_EQ(f.session.grid_row(1), padded("page"));

  FileSession after;
  after.run("page<F2><F4>x");
  EXPECT_EQ(after.session.screen_row(1), padded("page"));
  EXPECT_EQ(after.session.screen_row(25), kMenuLabels);
  EXPECT_EQ(after.session.grid_row(1), padded("page"));  // the key ended the wait, not typed
}

// Bytes of a name are shown as their glyphs, the way every page text is, so a name that holds
// an escape sequence cannot drive the terminal; UTF-8 characters show as what they are.
TEST(DirectoryListing, NamesAreShownAsTheGlyphsOfTheirBytes) {
  FileSession f;
  const std::string name =
      "\x1b]0;title\x07"
      "caf\xc3\xa9-\xff-\xe2\x98\xba-\xe6\x97\xa5";
  write_file(f.file(name), "");
  f.run("<F2><F4>");
  const std::string row = f.session.screen_row(2);
  const std::string shown = "←]0;title•café-\u00a0-☺-";
  ASSERT_NE(row.find(shown), std::string::npos) << row;
  // A character code page 437 lacks shows as the glyphs of its bytes.
  EXPECT_NE(row.find(shown + "µùÑ"), std::string::npos) << row;
}

TEST(DirectoryListing, AScreenfulAtATimeAndEscEndsIt) {
  FileSession f;
  for (int i = 100; i < 150; ++i) write_file(f.file("entry-" + std::to_string(i)), "");
  // A name longer than a row goes on in the next row.
  write_file(f.file("zz-" + std::string(90, 'n')), "");
  f.run("<F2><F4>");
  FileSession& first = f;
  const std::string prompt = "-- More --  any key: next screen  Esc: end";
  EXPECT_EQ(first.session.screen_row(23), padded(prompt));
  EXPECT_EQ(first.session.screen_attr(23, 1), console::kReverseVideo);
  EXPECT_NE(first.session.screen_row(22).find("entry-120"), std::string::npos);
  EXPECT_EQ(first.session.screen_row(24), padded(""));

  struct Case {
    const char* keys;
    const char* row1;  // found in row 1
    bool waits_to_return;
  };
  const Case cases[] = {
      {"<F2><F4><F2>", "entry-121", false},  // a function key turns the page, opens nothing
      {"<F2><F4>x", "entry-121", false},
      {"<F2><F4>xx", "entry-143", true},  // the last screenful, under the wait message
      {"<F2><F4><Esc>", "total", true},   // Esc ends the listing where it is
      {"<F2><F4><WheelDown 5 5>", "entry-121", false},  // the wheel towards the user turns it
      {"<F2><F4><WheelUp 5 5><Click 5 5><Click 25 1>", "total", false},  // other reports do not
  };
  for (const Case& c : cases) {
    FileSession g;
    for (int i = 100; i < 150; ++i) write_file(g.file("entry-" + std::to_string(i)), "");
    write_file(g.file("zz-" + std::string(90, 'n')), "");
    g.run(c.keys);
    EXPECT_NE(g.session.screen_row(1).find(c.row1), std::string::npos)
        << c.keys << "\n"
        << listing_picture(g.session);
    const bool waits =
        g.session.screen_row(24).find("Press any key to return to Vistrel") != std::string::npos;
    EXPECT_EQ(waits, c.waits_to_return) << c.keys;
    EXPECT_EQ(g.entries().size(), 51u) << c.keys;  // nothing was saved
  }
  FileSession last;
  for (int i = 100; i < 150; ++i) write_file(last.file("entry-" + std::to_string(i)), "");
  write_file(last.file("zz-" + std::string(90, 'n')), "");
  last.run("<F2><F4>xx");
  const std::string picture = listing_picture(last.session);
  EXPECT_NE(last.session.screen_row(7).find("entry-149"), std::string::npos) << picture;
  EXPECT_NE(last.session.screen_row(8).find("zz-nnn"), std::string::npos) << picture;
  EXPECT_EQ(last.session.screen_row(9).substr(0, 13), "nnnnnnnnnnnnn") << picture;
  EXPECT_EQ(last.session.screen_row(10), padded("")) << picture;
}

// A folder whose listing does not fit in memory says so, and the page comes back unchanged.
struct OutOfMemoryServices : TestServices {
  using TestServices::TestServices;
  os::DirectoryListing list_directory() override { throw std::bad_alloc(); }
};

TEST(DirectoryListing, AListingTooLargeForMemorySaysSoAndTheProgramGoesOn) {
  TempDir dir;
  OutOfMemoryServices services(dir.path());
  Session listing({}, services);
  listing.run("page<F2><F4>");
  EXPECT_EQ(listing.screen_row(1),
            padded("Can't list this folder: too many files for the memory there is"));
  EXPECT_EQ(listing.screen_row(24).substr(18, 34), "Press any key to return to Vistrel");
  Session after({}, services);
  after.run("page<F2><F4>x<F10>more");
  EXPECT_FALSE(after.ended());
  EXPECT_EQ(after.grid_row(1).substr(0, 9), "pagemore ");
  EXPECT_EQ(after.screen_row(1).substr(0, 9), "pagemore ");
}

TEST(DirectoryListing, AFolderThatCannotBeReadSaysSo) {
  TempDir dir;
  TestServices services(dir.path() / "gone");
  Session s({}, services);
  s.run("page<F2><F4>");
  EXPECT_EQ(s.screen_row(1), padded("Can't read this folder: no such folder"));
  EXPECT_EQ(s.screen_row(24).substr(18, 34), "Press any key to return to Vistrel");
}

// A load reads no more of a file than the page can use, in either kind: a huge file without a
// line end (8 GiB, sparse) is not read to its end, and its start is kept.
TEST(LoadLimits, AHugeFileWithoutLineEndsIsReadOnlyAsFarAsThePageUses) {
  TempDir dir;
  const std::string path = (dir.path() / "huge.txt").string();
  write_file(path, "start");
  if (truncate(path.c_str(), off_t{8} << 30) != 0) GTEST_SKIP() << "no sparse files here";
  const os::LineLimits limits[] = {files::kScreenFileReadLimits, files::kColourFileReadLimits};
  for (const os::LineLimits& limit : limits) {
    test_support::FailingFileSystem system;
    std::string bytes;
    ASSERT_TRUE(os::read_file(system, path, bytes, limit).ok);
    EXPECT_EQ(bytes.substr(0, 5), "start");
    EXPECT_LE(bytes.size(), size_t{1} << 20);
    // Each read takes at most 8 KiB: the reads stop near the bound, far from the file's end.
    EXPECT_LE(system.count(os::FileSystem::Call::kRead), (1 << 20) / 8192 + 1);
  }
}

}  // namespace
