// The OS routines: Split path, File exists, the program's file name, the lock states, and their
// use at start-up.
#include "os/services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/keyboard_status.h"
#include "harness.h"
#include "os/split_path.h"

namespace {

using os::SystemServices;
using test_support::TempDir;

struct Split {
  std::string drive, directory, name;
  int16_t drive_length = -1, directory_length = -1, name_length = -1;
};

// Splits into buffers of the given lengths, filled with '#', and keeps what the lengths say.
Split split(std::string_view path, size_t directory_buffer = 64, size_t name_buffer = 12) {
  Split s;
  std::string drive(1, '#');
  std::string directory(directory_buffer, '#');
  std::string name(name_buffer, '#');
  os::split_path(path, drive, s.drive_length, directory, s.directory_length, name, s.name_length);
  EXPECT_EQ(drive.size(), 1u);
  EXPECT_EQ(directory.size(), directory_buffer);
  EXPECT_EQ(name.size(), name_buffer);
  // Past what was written, the buffers are as they were.
  EXPECT_EQ(directory.find_first_not_of(
                '#', static_cast<size_t>(std::max<int16_t>(s.directory_length, 0))),
            std::string::npos);
  s.drive = drive.substr(0, static_cast<size_t>(std::max<int16_t>(s.drive_length, 0)));
  s.directory = directory.substr(0, static_cast<size_t>(std::max<int16_t>(s.directory_length, 0)));
  s.name = name.substr(0, static_cast<size_t>(std::max<int16_t>(s.name_length, 0)));
  return s;
}

TEST(SplitPath, DriveStylePathsAndPathsOfThisSystem) {
  struct Case {
    const char* path;
    const char* drive;
    const char* directory;
    const char* name;
  };
  const Case cases[] = {
      {R"(C:\TOOLS\EDIT.EXE)", "C", R"(\TOOLS)", "EDIT.EXE"},
      {R"(C:\A\B\EDIT.EXE)", "C", R"(\A\B)", "EDIT.EXE"},
      {R"(C:\EDIT.EXE)", "C", R"(\)", "EDIT.EXE"},
      {R"(C:EDIT.EXE)", "C", "", "EDIT.EXE"},
      {R"(\TOOLS\EDIT.EXE)", "", R"(\TOOLS)", "EDIT.EXE"},
      {R"(\EDIT.EXE)", "", R"(\)", "EDIT.EXE"},
      {R"(TOOLS\EDIT.EXE)", "", "TOOLS", "EDIT.EXE"},
      {"EDIT.EXE", "", "", "EDIT.EXE"},
      {R"(C:\TOOLS\)", "C", R"(\TOOLS)", ""},
      {R"(C:\UTIL\EDITOR.EXE)", "C", R"(\UTIL)", "EDITOR.EXE"},
      {":EDIT.EXE", "", "", "EDIT.EXE"},
      {"/usr/local/bin/vistrel", "", "/usr/local/bin", "vistrel"},
      {"/vistrel", "", "/", "vistrel"},
      {"bin/vistrel", "", "bin", "vistrel"},
      {"/opt/tools/", "", "/opt/tools", ""},
      {"/home/a:b/c\\d/vistrel", "", "/home/a:b/c\\d", "vistrel"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const Split s = split(c.path);
    EXPECT_EQ(s.drive, c.drive) << c.path;
    EXPECT_EQ(s.directory, c.directory) << c.path;
    EXPECT_EQ(s.name, c.name) << c.path;
    EXPECT_EQ(s.drive_length, static_cast<int16_t>(std::string(c.drive).size())) << c.path;
  }
}

TEST(SplitPath, PartLongerThanItsBufferWritesNothing) {
  for (const char* path : {"/usr/bin/vistrel_tests_binary", "/a/b/c/d/e/f/g/vistrel"}) {
    const Split s = split(path, 12, 12);
    EXPECT_EQ(s.drive_length, 0) << path;
    EXPECT_EQ(s.directory_length, 0) << path;
    EXPECT_EQ(s.name_length, 0) << path;
  }
  // Buffers as long as the path always fit.
  const std::string long_path = "/" + std::string(70, 'd') + "/vistrel";
  const Split s = split(long_path, long_path.size(), long_path.size());
  EXPECT_EQ(s.directory, "/" + std::string(70, 'd'));
  EXPECT_EQ(s.name, "vistrel");
}

void touch(const std::filesystem::path& path) {
  std::ofstream(path) << "x";
}

TEST(FileExists, OnlyFilesThatOpenForReading) {
  TempDir dir;
  SystemServices services(dir.path());
  touch(dir.path() / "SCREEN.TXT");
  std::filesystem::create_directory(dir.path() / "sub");
  ASSERT_EQ(mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  const std::string long_name(100, 'n');
  touch(dir.path() / long_name.substr(0, 79));
  struct Case {
    std::string name;
    int16_t result;
  };
  const Case cases[] = {
      {"", 0},
      {"SCREEN.TXT", -1},
      {(dir.path() / "SCREEN.TXT").string(), -1},
      {"screen.txt", 0},  // names keep their case on this system
      {"MISSING.TXT", 0},
      {"nodir/SCREEN.TXT", 0},
      {"SCREEN.TXT/x", 0},  // a file is no directory
      {"sub", 0},           // a directory is not a file to load
      {"pipe", 0},          // nor is a pipe, and testing it must not wait for a writer
      {long_name, -1},      // only the first 79 characters count
      {long_name.substr(0, 80), -1},
      {long_name.substr(0, 78), 0},
      {std::string("SCREEN.TXT\0junk", 15), -1},  // the name ends at its first 0 character
      {std::string("\0SCREEN.TXT", 11), 0},
  };
  for (const Case& c : cases) {
    int16_t result = 5;
    services.file_exists(c.name, result);
    EXPECT_EQ(result, c.result) << c.name;
  }
}

// A load reads a file line by line only as far as it uses it: a huge file without line ends
// must not be held in memory whole, and a saved page, whose cells may hold byte 10, comes back
// byte for byte.
TEST(ReadFile, KeepsOnlyTheStartOfEachLineOfTheLinesAsked) {
  TempDir dir;
  SystemServices services(dir.path());
  std::ofstream(dir.path() / "long.txt") << std::string(3'000'000, 'z') << "\r\nnext\n";
  std::string out;
  ASSERT_TRUE(services.read_file("long.txt", out, {24, 80}).ok);
  EXPECT_EQ(out, std::string(80, 'z') + "\r\nnext\n");

  // Lines that end with a CR alone count as lines: the read stops after the second.
  std::ofstream(dir.path() / "cr.txt") << "one\rtwo\r" << std::string(100000, 'x');
  ASSERT_TRUE(services.read_file("cr.txt", out, {2, 80}).ok);
  EXPECT_EQ(out, "one\rtwo\r");

  // The first bytes asked for are kept whole, line ends in them or not.
  std::string page;
  for (int row = 1; row <= 24; ++row) page += std::string(80, row == 3 ? '\n' : 'p') + "\r\n";
  std::ofstream(dir.path() / "page.scr") << page << "more";
  ASSERT_TRUE(services.read_file("page.scr", out, {24, 80, page.size() + 1}).ok);
  EXPECT_EQ(out, page + "m");
}

// A save into a working folder that another program has deleted says so, not "no permission"
// (what the system's error would give), both for the editor's saves and a command's output.
TEST(SaveFile, AWorkingFolderThatWasDeletedIsItsOwnReason) {
  const std::filesystem::path back = std::filesystem::current_path();
  std::filesystem::path gone;
  {
    TempDir dir;
    gone = dir.path() / "gone";
    std::filesystem::create_directory(gone);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    std::filesystem::remove(gone);
    SystemServices services;
    const os::FileResult saved = services.save_file("page.scr", "text");
    const os::FileResult written = services.write_output_file("out.txt", "text");
    ASSERT_EQ(chdir(back.c_str()), 0);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, "folder deleted");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason, "folder deleted");
  }
  // A folder that is there keeps the system's reason.
  SystemServices services;
  EXPECT_EQ(services.save_file("/proc/no-such-folder/page.scr", "x").reason, "no such folder");
}

TEST(FileExists, UnreadableFileIsNotThere) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  TempDir dir;
  SystemServices services(dir.path());
  touch(dir.path() / "LOCKED.TXT");
  std::filesystem::permissions(dir.path() / "LOCKED.TXT", std::filesystem::perms::none);
  int16_t result = 5;
  services.file_exists("LOCKED.TXT", result);
  EXPECT_EQ(result, 0);
}

TEST(ProgramFileName, RunningExecutableWithItsCaseKept) {
  SystemServices services;
  const std::string own = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string buffer(own.size() + 5, '#');
  int16_t length = -1;
  services.program_file_name(buffer, length);
  ASSERT_EQ(length, static_cast<int16_t>(own.size()));
  EXPECT_EQ(buffer, own + "#####");

  // Cut to fit, the name would point elsewhere: it is reported as not known instead.
  std::string short_buffer(own.size() - 1, '#');
  services.program_file_name(short_buffer, length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(short_buffer, std::string(own.size() - 1, '#'));
}

TEST(DosVersion, ReportsAVersionWithTheFullBehaviour) {
  SystemServices services;
  int16_t major = 0;
  int16_t minor = -1;
  services.dos_version(major, minor);
  EXPECT_GE(major, 3);
  EXPECT_GE(minor, 0);
}

TEST(KeyboardStatus, ToggleSetterKeepsShiftCtrlAltAndSetsTheLocks) {
  struct Case {
    uint8_t before;
    int16_t insert, caps, num, scroll;
    uint8_t after;
  };
  const Case cases[] = {
      {0x63, 0, 0, 0, 0, 0x03},  // Caps Lock and Num Lock on, Shift held: locks off, Shift kept
      {0xFF, 0, 0, 0, 0, 0x0F}, {0x00, 1, 1, 1, 1, 0xF0},
      {0x0C, 1, 0, 1, 0, 0xAC}, {0x90, 0, -1, 0, 7, 0x50},  // any flag that is not 0 switches on
  };
  for (const Case& c : cases) {
    console::KeyboardStatus status(c.before);
    status.set_toggles(c.insert, c.caps, c.num, c.scroll);
    EXPECT_EQ(status.byte(), c.after) << int{c.before};
  }
  SystemServices services;
  services.keyboard_toggle_setter(0, 1, 0, 1);
  EXPECT_EQ(services.keyboard_status().byte(), 0x50);
}

// The system's services with an old version and a record of the toggle setter's calls.
class OldDos : public SystemServices {
 public:
  using SystemServices::SystemServices;
  void dos_version(int16_t& major, int16_t& minor) override {
    major = 2;
    minor = 10;
  }
  void keyboard_toggle_setter(int16_t insert, int16_t caps, int16_t num, int16_t scroll) override {
    ++toggle_calls;
    flags_on = insert != 0 || caps != 0 || num != 0 || scroll != 0;
    SystemServices::keyboard_toggle_setter(insert, caps, num, scroll);
  }
  int toggle_calls = 0;
  bool flags_on = true;
};

TEST(StartUp, SwitchesTheLocksOffReadsTheVersionAndSetsTheVideoPage) {
  TempDir dir;
  OldDos services(dir.path());
  services.SystemServices::keyboard_toggle_setter(1, 1, 1, 0);
  test_support::Session s({}, services);
  s.run("x<F9>");  // x ends the version notice; a restart at Initialise does not run start-up again
  EXPECT_EQ(services.toggle_calls, 1);
  EXPECT_FALSE(services.flags_on);
  EXPECT_EQ(services.keyboard_status().byte(), 0);
  EXPECT_EQ(s.app().state.dos_major, 2);
  EXPECT_EQ(s.app().state.window.display_page, 0);
  EXPECT_EQ(s.app().state.window.fast, 1);

  test_support::Session on_linux;
  on_linux.run("");
  EXPECT_GE(on_linux.app().state.dos_major, 3);
}

}  // namespace
