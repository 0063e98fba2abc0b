// The rescue copy of the page: which folder, which name, never over a file or through a link,
// readable by its owner only, and nothing for a blank page.
#include "files/rescue_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "failing_file_system.h"
#include "files/colour_file.h"
#include "files/screen_format.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;
using Call = os::FileSystem::Call;
using test_support::TempDir;

using test_support::file_bytes;

std::tm noon() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;  // March
  t.tm_mday = 7;
  t.tm_hour = 12;
  t.tm_min = 5;
  t.tm_sec = 9;
  return t;
}

editor::Grid page_with(std::string_view text) {
  editor::Grid grid;
  for (size_t i = 0; i < text.size(); ++i) {
    grid.set(1, static_cast<int>(i) + 1, static_cast<uint8_t>(text[i]));
  }
  return grid;
}

struct Folders {
  TempDir dir;
  fs::path working() const { return dir.path() / "work"; }
  fs::path state() const { return dir.path() / "state" / "vistrel"; }
  files::RescueFolders folders() const { return {working().string(), state().string()}; }
  Folders() { fs::create_directory(working()); }
};

TEST(RescueFolders, WorkingDirectoryThenTheStateFolder) {
  EXPECT_EQ(files::rescue_folders("/w", "/s", "/h").state, "/s/vistrel");
  EXPECT_EQ(files::rescue_folders("/w", nullptr, "/h").state, "/h/.local/state/vistrel");
  EXPECT_EQ(files::rescue_folders("/w", "relative", "/h").state, "/h/.local/state/vistrel");
  EXPECT_EQ(files::rescue_folders("/w", nullptr, nullptr).state, "");
  EXPECT_EQ(files::rescue_folders("/w", nullptr, nullptr).working, "/w");
}

TEST(RescueCopy, ThePageGoesIntoTheWorkingDirectoryReadableByItsOwnerOnly) {
  Folders f;
  os::PosixFileSystem real;
  const editor::Grid page = page_with("work in progress");
  const files::RescueOutcome outcome = files::write_rescue_copy(real, page, f.folders(), noon());
  ASSERT_TRUE(outcome.written) << outcome.reason;
  const fs::path expected = f.working() / "vistrel-rescue-20240307-120509.scr";
  EXPECT_EQ(outcome.path, expected.string());
  EXPECT_EQ(file_bytes(expected), files::encode_screen(page));
  struct stat info {};
  ASSERT_EQ(stat(expected.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(outcome.message(), "vistrel: the page was saved as " + expected.string());
  EXPECT_FALSE(fs::exists(f.state()));

  // A second copy in the same second takes the next name; the first stays as it was.
  const files::RescueOutcome again =
      files::write_rescue_copy(real, page_with("later"), f.folders(), noon());
  ASSERT_TRUE(again.written);
  EXPECT_EQ(again.path, (f.working() / "vistrel-rescue-20240307-120509-2.scr").string());
  EXPECT_EQ(file_bytes(expected), files::encode_screen(page));
}

// A name already standing for something, a link included, is never written through.
TEST(RescueCopy, NeverOverAFileOrThroughALink) {
  Folders f;
  os::PosixFileSystem real;
  const fs::path victim = f.dir.path() / "victim";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, f.working() / "vistrel-rescue-20240307-120509.scr");
  fs::create_symlink(f.dir.path() / "nowhere",
                     f.working() / "vistrel-rescue-20240307-120509-2.scr");
  const files::RescueOutcome outcome =
      files::write_rescue_copy(real, page_with("x"), f.folders(), noon());
  ASSERT_TRUE(outcome.written);
  EXPECT_EQ(outcome.path, (f.working() / "vistrel-rescue-20240307-120509-3.scr").string());
  EXPECT_EQ(file_bytes(victim), "keep");
  EXPECT_FALSE(fs::exists(f.dir.path() / "nowhere"));
}

TEST(RescueCopy, TheStateFolderWhenTheWorkingDirectoryCannotTakeIt) {
  struct Case {
    const char* name;
    Call call;
    int error;
  };
  // The working directory may not be written to, or its write fails.
  for (const Case c :
       {Case{"not writable", Call::kAccess, EACCES}, Case{"disk full", Call::kWrite, ENOSPC}}) {
    Folders f;
    test_support::FailingFileSystem fs;
    fs.fail(c.call, c.error);
    const files::RescueOutcome outcome =
        files::write_rescue_copy(fs, page_with("x"), f.folders(), noon());
    ASSERT_TRUE(outcome.written) << c.name;
    EXPECT_EQ(outcome.path, (f.state() / "vistrel-rescue-20240307-120509.scr").string()) << c.name;
    struct stat info {};
    ASSERT_EQ(stat(f.state().c_str(), &info), 0) << c.name;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
    EXPECT_TRUE(fs::is_empty(f.working())) << c.name;  // the failed write left nothing
  }
  // Neither folder takes it: the message says why.
  Folders f;
  test_support::FailingFileSystem fs;
  fs.fail_always(Call::kCreate, EROFS);
  const files::RescueOutcome outcome =
      files::write_rescue_copy(fs, page_with("x"), f.folders(), noon());
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.message(), "vistrel: the page could not be saved: read-only disk");
}

TEST(RescueCopy, TheMessageShowsAFolderNameSafely) {
  const files::RescueOutcome outcome{true, "/home/a\x1B]0;x\x07/vistrel-rescue.scr", ""};
  EXPECT_EQ(outcome.message(),
            "vistrel: the page was saved as /home/a\\x1B]0;x\\x07/vistrel-rescue.scr");
}

// A page with colours keeps them in binary text beside the text copy; a taken colour name moves
// both on to the next free pair.
TEST(RescueCopy, ColoursGoIntoABinaryTextFileBeside) {
  Folders f;
  os::PosixFileSystem real;
  editor::Grid page;
  page.put(3, 4, editor::PageCell{' ', 0x40});  // a coloured blank is work too
  std::ofstream(f.working() / "vistrel-rescue-20240307-120509.bin") << "keep";
  const files::RescueOutcome outcome = files::write_rescue_copy(real, page, f.folders(), noon());
  ASSERT_TRUE(outcome.written) << outcome.reason;
  const fs::path text = f.working() / "vistrel-rescue-20240307-120509-2.scr";
  const fs::path colours = f.working() / "vistrel-rescue-20240307-120509-2.bin";
  EXPECT_EQ(outcome.path, text.string());
  EXPECT_EQ(outcome.colour_path, colours.string());
  EXPECT_EQ(file_bytes(text), files::encode_screen(page));
  editor::Grid back;
  files::read_colour_file(file_bytes(colours), files::ColourFileKind::kBin, back);
  EXPECT_EQ(back, page);
  EXPECT_FALSE(fs::exists(f.working() / "vistrel-rescue-20240307-120509.scr"));
  EXPECT_EQ(outcome.message(), "vistrel: the page was saved as " + text.string() +
                                   ", with its colours as " + colours.string());
}

TEST(RescueCopy, ABlankPageWritesNothing) {
  Folders f;
  test_support::FailingFileSystem fs;
  const files::RescueOutcome outcome =
      files::write_rescue_copy(fs, editor::Grid{}, f.folders(), noon());
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.message(), "");
  EXPECT_EQ(fs.count(Call::kCreate), 0);
  EXPECT_TRUE(fs::is_empty(f.working()));
}

// A state folder that is a link to another user's folder, or that others may write in, is never
// written into; the message says which folder was not used.
TEST(RescueCopy, AStateFolderThatIsNotThisUsersOwnIsNotUsed) {
  TempDir dir;
  os::PosixFileSystem real;
  const fs::path open_to_all = dir.path() / "open";
  fs::create_directory(open_to_all);
  chmod(open_to_all.c_str(), 0777);
  std::vector<fs::path> states = {open_to_all / "vistrel"};
  const fs::path theirs = dir.path() / "theirs";
  fs::create_directory(theirs);
  if (geteuid() == 0 && chown(theirs.c_str(), 4321, 4321) == 0) {
    fs::create_directory_symlink(theirs, dir.path() / "linked");
    states.push_back(dir.path() / "linked" / "vistrel");
  }
  for (const fs::path& state : states) {
    const files::RescueOutcome outcome = files::write_rescue_copy(
        real, page_with("work"), {(dir.path() / "gone").string(), state.string()}, noon());
    EXPECT_FALSE(outcome.written) << state;
    EXPECT_NE(outcome.message().find("not used: " + state.string()), std::string::npos)
        << outcome.message();
    EXPECT_TRUE(!fs::exists(state) || fs::is_empty(state)) << state;
  }
  EXPECT_TRUE(fs::is_empty(theirs));
}

// F9 clears the page but the undo history still holds the design: the rescue copy keeps the last
// page that was not blank. A page with work on it is kept as it is, and a page that was never
// anything but blank stays blank.
TEST(RescueCopy, ABlankPageWithChangesInTheUndoHistoryKeepsTheLastPageThatWasNot) {
  struct Case {
    const char* name;
    std::string script;
    std::string first_row;  // of the page to rescue
  };
  const Case cases[] = {
      {"cleared with F9", "design<Enter>more<F9>", "design"},
      {"cleared, then erased again", "one<F9>two<BS><BS><BS>", "t"},
      {"work on the page", "design<F9>new", "new"},
      {"never anything", "", ""},
  };
  for (const Case& c : cases) {
    test_support::Session s;
    s.run(c.script);
    const editor::Grid page = files::page_to_rescue(s.editor().screen, s.app().state.undo);
    EXPECT_EQ(page.row_text(1), c.first_row + std::string(80 - c.first_row.size(), ' ')) << c.name;
  }
}

}  // namespace
