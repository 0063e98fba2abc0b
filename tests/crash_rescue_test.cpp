// The rescue copy a crash handler writes: the same page and name rule as the ordinary one, and
// the date worked out without the time zone files.
#include "files/crash_rescue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "files/screen_format.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::TempDir;

// Writes rescue copies into temporary folders and checks their names, bytes and permissions, and
// compares the date arithmetic with gmtime_r. Directory order is unspecified, so the listing is
// sorted before tests index into it; with equal stems, .bin then comes before .scr. Each rescue is
// given two places, and the second is tried when the first does not exist.
std::vector<fs::path> names_in(const fs::path& dir) {
  std::vector<fs::path> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CrashRescue, TheDateIsTheOneGmtimeGives) {
  // The negative value needs division that rounds down: -86401 is day -2 plus 86399 seconds, not
  // day -1 with a negative time.
  for (long long seconds : {0LL, 951782400LL, 951868799LL, 1709813109LL, 4102444800LL, -86401LL}) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm expected{};
    gmtime_r(&t, &expected);
    const std::tm civil = files::civil_time(seconds);
    EXPECT_EQ(civil.tm_year, expected.tm_year) << seconds;
    EXPECT_EQ(civil.tm_mon, expected.tm_mon) << seconds;
    EXPECT_EQ(civil.tm_mday, expected.tm_mday) << seconds;
    EXPECT_EQ(civil.tm_hour, expected.tm_hour) << seconds;
    EXPECT_EQ(civil.tm_min, expected.tm_min) << seconds;
    EXPECT_EQ(civil.tm_sec, expected.tm_sec) << seconds;
  }
}

TEST(CrashRescue, WritesThePageAndItsColoursAsTheOrdinaryCopyDoes) {
  TempDir dir;
  editor::Grid page;
  page.set(1, 1, 'A');
  page.put(2, 3, editor::PageCell{'B', 0x1e});
  const files::CrashRescue rescue(page, {dir.path().string(), {}}, 0);
  ASSERT_TRUE(rescue.write());
  const std::vector<fs::path> names = names_in(dir.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].extension(), ".bin");
  EXPECT_EQ(names[1].extension(), ".scr");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(names[1].string().rfind("vistrel-rescue-", 0), 0u);
  EXPECT_EQ(names[0].stem(), names[1].stem());
  EXPECT_EQ(file_bytes(dir.path() / names[1]), files::encode_screen(page));
  const std::string cells = file_bytes(dir.path() / names[0]);
  ASSERT_EQ(cells.size(), 3840u);
  // Each cell is a character byte followed by its colour byte, 160 bytes a row. Row 2, column 3 is
  // therefore at 160 + 2 * 2 = 164, and the whole page takes 24 * 160 = 3840.
  EXPECT_EQ(cells.substr(160 + 4, 2), "B\x1e");
  struct stat info {};
  ASSERT_EQ(stat((dir.path() / names[1]).c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  // A second copy in the same second takes the next name.
  ASSERT_TRUE(rescue.write());
  EXPECT_EQ(names_in(dir.path()).size(), 4u);
}

TEST(CrashRescue, ABlankPageWritesNothingAndAFolderThatIsGoneGivesWayToAPrivateState) {
  TempDir dir;
  editor::Grid page;
  const files::CrashRescue blank(page, {dir.path().string(), {}}, 0);
  EXPECT_FALSE(blank.write());
  EXPECT_TRUE(fs::is_empty(dir.path()));
  page.set(5, 5, 'x');
  const fs::path state = dir.path() / "state" / "vistrel";
  // Neither the first folder nor the parent of the second exists, so the write has to create both
  // levels of the state path.
  const files::CrashRescue rescue(page, {(dir.path() / "gone").string(), state.string()}, 3600);
  ASSERT_TRUE(rescue.write());
  ASSERT_EQ(names_in(state).size(), 1u);
  struct stat info {};
  ASSERT_EQ(stat(state.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  // A state folder under one that others may write in is not used.
  const fs::path open = dir.path() / "open";
  fs::create_directory(open);
  // The mode given at creation is cut down by the umask; chmod sets it exactly, so others really
  // can write here.
  chmod(open.c_str(), 0777);
  const files::CrashRescue unsafe(page,
                                  {(dir.path() / "gone").string(), (open / "vistrel").string()}, 0);
  EXPECT_FALSE(unsafe.write());
  // Refusing before or after making the folder are both accepted, as long as no file is left in
  // it.
  EXPECT_TRUE(!fs::exists(open / "vistrel") || fs::is_empty(open / "vistrel"));
}

}  // namespace
