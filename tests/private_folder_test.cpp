// The user's own folders are trusted only when no one else controls them: owned by this user,
// writable by no one else, the folder above them too, links followed to what they name.
#include "os/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Another user's folder, made by the superuser; empty where the tests run as an ordinary user.
fs::path others_folder(const fs::path& under) {
  const fs::path folder = under / "theirs";
  fs::create_directory(folder);
  if (geteuid() != 0 || chown(folder.c_str(), 4321, 4321) != 0) return {};
  return folder;
}

TEST(PrivateFolder, OwnedByThisUserAndWritableByNoOneElse) {
  TempDir dir;
  os::PosixFileSystem real;
  const fs::path base = dir.path() / "state";
  fs::create_directory(base);
  chmod(base.c_str(), 0700);
  struct Case {
    const char* name;
    mode_t mode;
    bool is_private;
  };
  for (const Case c :
       {Case{"0700", 0700, true}, Case{"0755", 0755, true}, Case{"group may write", 0770, false},
        Case{"all may write", 0777, false}, Case{"sticky but all may write", 01777, false}}) {
    const fs::path folder = base / c.name;
    fs::create_directory(folder);
    chmod(folder.c_str(), c.mode);
    EXPECT_EQ(os::is_private_folder(real, folder), c.is_private) << c.name;
    EXPECT_EQ(os::make_private_folder(real, folder).ok, c.is_private) << c.name;
  }
  // The folder above counts too, and a missing folder is made private.
  chmod(base.c_str(), 0777);
  EXPECT_FALSE(os::is_private_folder(real, base / "0700"));
  chmod(base.c_str(), 0700);
  EXPECT_FALSE(os::is_private_folder(real, base / "new" / "vistrel"));
  EXPECT_TRUE(os::may_be_private_folder(real, base / "new" / "vistrel"));
  ASSERT_TRUE(os::make_private_folder(real, base / "new" / "vistrel").ok);
  EXPECT_TRUE(os::is_private_folder(real, base / "new" / "vistrel"));
  // A link to a folder of this user's own is that folder.
  fs::create_directory_symlink(base / "0700", base / "link");
  EXPECT_TRUE(os::is_private_folder(real, base / "link"));
}

TEST(PrivateFolder, ALinkToAnotherUsersFolderIsNeverTrusted) {
  TempDir dir;
  const fs::path theirs = others_folder(dir.path());
  if (theirs.empty()) GTEST_SKIP() << "only the superuser can make another user's folder";
  os::PosixFileSystem real;
  chmod(theirs.c_str(), 0700);
  fs::create_directory_symlink(theirs, dir.path() / "state");
  EXPECT_FALSE(os::is_private_folder(real, dir.path() / "state"));
  EXPECT_FALSE(os::may_be_private_folder(real, dir.path() / "state" / "vistrel"));
  const os::FileResult made = os::make_private_folder(real, dir.path() / "state" / "vistrel");
  EXPECT_FALSE(made.ok);
  EXPECT_EQ(made.reason, os::kUnsafeFolder);
}

}  // namespace
