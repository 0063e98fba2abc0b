// Saves through the file system calls: the way each target is saved, and every failure of a
// call leaving the old file whole and nothing behind.
#include "os/file_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "failing_file_system.h"
#include "harness.h"
#include "os/save_temporaries.h"

namespace {

namespace fs = std::filesystem;
using Call = os::FileSystem::Call;
using os::SaveExtent;
using test_support::FailingFileSystem;
using test_support::TempDir;

using test_support::file_bytes;

void put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat info_of(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

// The three ways a file is saved, each set up on a directory holding a.scr.
enum class Way { kUnnamedFile, kHiddenFile, kInPlace };

const char* name_of(Way way) {
  switch (way) {
    case Way::kUnnamedFile:
      return "through an unnamed file";
    case Way::kHiddenFile:
      return "through a hidden file";
    case Way::kInPlace:
      return "in place";
  }
  return "";
}

struct Target {
  TempDir dir;
  FailingFileSystem fs;
  fs::path file() const { return dir.path() / "a.scr"; }
  explicit Target(Way way) {
    put(file(), "old bytes");
    chmod(file().c_str(), 0640);
    // A file system without unnamed files; a second link keeps the save in place.
    if (way == Way::kHiddenFile) fs.fail(Call::kCreate, EOPNOTSUPP);
    if (way == Way::kInPlace) fs::create_hard_link(file(), dir.path() / "b.scr");
  }
  os::FileResult save(const std::string& bytes) {
    return os::save_file(fs, file().string(), bytes);
  }
};

TEST(SaveFile, EachWayWritesTheBytesAndKeepsPermissions) {
  for (Way way : {Way::kUnnamedFile, Way::kHiddenFile, Way::kInPlace}) {
    Target t(way);
    const ino_t inode = info_of(t.file()).st_ino;
    const std::vector<std::string> before = names_in(t.dir.path());
    ASSERT_TRUE(t.save("new").ok) << name_of(way);
    EXPECT_EQ(file_bytes(t.file()), "new") << name_of(way);
    EXPECT_EQ(info_of(t.file()).st_mode & 07777, 0640u) << name_of(way);
    EXPECT_EQ(names_in(t.dir.path()), before) << name_of(way);
    // In place the file stays the one both names stand for.
    EXPECT_EQ(info_of(t.file()).st_ino == inode, way == Way::kInPlace) << name_of(way);
    if (way == Way::kInPlace) {
      EXPECT_EQ(file_bytes(t.dir.path() / "b.scr"), "new");
    }
    EXPECT_EQ(t.fs.count(Call::kRename), way == Way::kInPlace ? 0 : 1) << name_of(way);
  }
}

// Every call a save makes fails once, with the errors a full disk, a failing disk, a read-only
// mount, a file size limit or a move across file systems give: the save says why, the old file
// is as it was, and no file is left beside it.
TEST(SaveFile, AnyFailingCallLeavesTheOldFileWholeAndNothingBehind) {
  struct Fault {
    Call call;
    int error;
    const char* reason;
    int after = 0;  // calls of that kind that go through first
  };
  const std::vector<Fault> by_rename = {
      {Call::kCreate, ENOSPC, "disk full"},        {Call::kCreate, EACCES, "no permission"},
      {Call::kCreate, EROFS, "read-only disk"},    {Call::kWrite, ENOSPC, "disk full"},
      {Call::kWrite, EIO, "disk error"},           {Call::kWrite, EFBIG, "file too large"},
      {Call::kChangeMode, EPERM, "no permission"}, {Call::kSync, EIO, "disk error"},
      {Call::kClose, EIO, "disk error"},           {Call::kRename, EXDEV, "other disk"},
      {Call::kRename, EROFS, "read-only disk"},
  };
  // In place the backup of the old bytes is written and flushed (its create, write, sync, link
  // and close come first), then the file itself.
  const std::vector<Fault> in_place = {
      {Call::kOpen, EACCES, "no permission"}, {Call::kRead, EIO, "disk error"},
      {Call::kCreate, ENOSPC, "disk full"},   {Call::kWrite, ENOSPC, "disk full"},
      {Call::kSync, EIO, "disk error"},       {Call::kLink, ENOSPC, "disk full"},
      {Call::kClose, EIO, "disk error"},      {Call::kWrite, ENOSPC, "disk full", 1},
      {Call::kWrite, EIO, "disk error", 1},   {Call::kWrite, EFBIG, "file too large", 1},
      {Call::kTruncate, EIO, "disk error"},   {Call::kSync, EIO, "disk error", 2},
      {Call::kClose, EIO, "disk error", 2},
  };
  for (Way way : {Way::kUnnamedFile, Way::kHiddenFile, Way::kInPlace}) {
    std::vector<Fault> faults = way == Way::kInPlace ? in_place : by_rename;
    if (way == Way::kUnnamedFile) {
      faults.push_back({Call::kLink, ENOSPC, "disk full"});
      faults.push_back({Call::kLink, EXDEV, "other disk"});
    }
    for (const Fault& fault : faults) {
      Target t(way);
      const std::vector<std::string> before = names_in(t.dir.path());
      // The hidden way's first create is the unnamed one that is missing: fail the second.
      t.fs.fail(fault.call, fault.error,
                way == Way::kHiddenFile && fault.call == Call::kCreate ? 1 : fault.after);
      // Something longer than the old bytes, so a failure in the middle would show.
      const os::FileResult result = t.save(std::string(5000, 'n'));
      const std::string what = std::string(name_of(way)) + ", " + std::strerror(fault.error) +
                               " at call " + std::to_string(static_cast<int>(fault.call)) +
                               " after " + std::to_string(fault.after);
      EXPECT_FALSE(result.ok) << what;
      EXPECT_EQ(result.reason, fault.reason) << what;
      EXPECT_EQ(file_bytes(t.file()), "old bytes") << what;
      EXPECT_EQ(info_of(t.file()).st_mode & 07777, 0640u) << what;
      EXPECT_EQ(names_in(t.dir.path()), before) << what;
    }
  }
}

TEST(SaveFile, ATargetThisUserMayNotWriteIsRefusedAndLeftAlone) {
  // The permission test itself, as a user for whom a 0444 file is read-only gets it.
  TempDir dir;
  FailingFileSystem fs;
  put(dir.path() / "ro.scr", "old");
  fs.fail(Call::kAccess, EACCES);
  const os::FileResult result = os::save_file(fs, (dir.path() / "ro.scr").string(), "new");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "no permission");
  EXPECT_EQ(file_bytes(dir.path() / "ro.scr"), "old");
  EXPECT_EQ(fs.count(Call::kCreate) + fs.count(Call::kOpen) + fs.count(Call::kWrite), 0);
}

// A file with no write bit at all was made read-only by its owner: it is refused for every user,
// the superuser too, whom access(2) would let write it, whichever way it would be saved.
TEST(SaveFile, AFileWithoutAnyWriteBitIsRefusedEvenForTheSuperuser) {
  for (Way way : {Way::kUnnamedFile, Way::kHiddenFile, Way::kInPlace}) {
    for (const mode_t mode : {0444, 0400, 0555, 0000}) {
      Target t(way);
      chmod(t.file().c_str(), mode);
      const std::vector<std::string> before = names_in(t.dir.path());
      const os::FileResult result = t.save("new");
      EXPECT_FALSE(result.ok) << name_of(way) << " " << mode;
      EXPECT_EQ(result.reason, "read-only file") << name_of(way) << " " << mode;
      EXPECT_EQ(file_bytes(t.file()), "old bytes") << name_of(way) << " " << mode;
      EXPECT_EQ(info_of(t.file()).st_mode & 07777, mode) << name_of(way) << " " << mode;
      EXPECT_EQ(names_in(t.dir.path()), before) << name_of(way) << " " << mode;
    }
  }
  // One write bit is enough: the owner's alone, or the group's, is left to access(2).
  Target t(Way::kUnnamedFile);
  chmod(t.file().c_str(), 0464);
  const bool writable = access(t.file().c_str(), W_OK) == 0;
  EXPECT_EQ(t.save("new").ok, writable);
}

// The same with real permissions: a file made read-only is refused, a writable file in a
// read-only folder is saved in place.
TEST(SaveFile, ReadOnlyFileAndReadOnlyFolderOfAnOrdinaryUser) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  TempDir dir;
  os::PosixFileSystem real;
  put(dir.path() / "ro.scr", "old");
  chmod((dir.path() / "ro.scr").c_str(), 0444);
  EXPECT_EQ(os::save_file(real, (dir.path() / "ro.scr").string(), "new").reason, "read-only file");
  EXPECT_EQ(file_bytes(dir.path() / "ro.scr"), "old");

  fs::create_directory(dir.path() / "ro");
  put(dir.path() / "ro" / "a.scr", "old");
  chmod((dir.path() / "ro").c_str(), 0555);
  const os::FileResult result = os::save_file(real, (dir.path() / "ro" / "a.scr").string(), "new");
  chmod((dir.path() / "ro").c_str(), 0755);
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(file_bytes(dir.path() / "ro" / "a.scr"), "new");
}

// A writable file stays where it is and keeps its name when the folder cannot take a new file,
// and when the new file could not be given the old one's owner and group.
TEST(SaveFile, InPlaceWhenTheFolderOrTheOwnerForbidsANewFile) {
  struct Case {
    const char* name;
    Call call;
    int after;  // the target's access test comes first, the folder's second
  };
  for (const Case c : {Case{"folder not writable", Call::kAccess, 1},
                       Case{"owner cannot be kept", Call::kChangeOwner, 0}}) {
    TempDir dir;
    FailingFileSystem fs;
    const fs::path file = dir.path() / "a.scr";
    put(file, "old bytes that are longer");
    const ino_t inode = info_of(file).st_ino;
    fs.fail(c.call, c.call == Call::kAccess ? EACCES : EPERM, c.after);
    ASSERT_TRUE(os::save_file(fs, file.string(), "new").ok) << c.name;
    EXPECT_EQ(file_bytes(file), "new") << c.name;
    EXPECT_EQ(info_of(file).st_ino, inode) << c.name;
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.scr"}) << c.name;
  }
}

TEST(SaveFile, ANewFileIsOwnedByWhoeverSavesAnOldOneKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to someone else";
  TempDir dir;
  os::PosixFileSystem real;
  const fs::path file = dir.path() / "theirs.scr";
  put(file, "old");
  ASSERT_EQ(chown(file.c_str(), 4321, 8765), 0);
  ASSERT_TRUE(os::save_file(real, file.string(), "new").ok);
  EXPECT_EQ(file_bytes(file), "new");
  EXPECT_EQ(info_of(file).st_uid, 4321u);
  EXPECT_EQ(info_of(file).st_gid, 8765u);
}

// While the new bytes are written and flushed, an unnamed file has no name a kill could leave
// behind; only where the file system lacks unnamed files is a hidden one seen meanwhile.
TEST(SaveFile, NothingIsNamedWhileTheNewFileIsWritten) {
  for (bool unnamed_files : {true, false}) {
    TempDir dir;
    FailingFileSystem fs;
    if (!unnamed_files) fs.fail(Call::kCreate, EOPNOTSUPP);
    std::vector<std::string> while_flushing;
    fs.before_call = [&](Call call) {
      if (call == Call::kSync && while_flushing.empty()) while_flushing = names_in(dir.path());
    };
    put(dir.path() / "a.scr", "old");
    ASSERT_TRUE(os::save_file(fs, (dir.path() / "a.scr").string(), "new").ok);
    ASSERT_FALSE(while_flushing.empty());
    EXPECT_EQ(while_flushing.size(), unnamed_files ? 1u : 2u);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.scr"});
  }
  // A new file made through an unnamed one is linked under its name directly.
  TempDir dir;
  FailingFileSystem fs;
  ASSERT_TRUE(os::save_file(fs, (dir.path() / "new.scr").string(), "new").ok);
  EXPECT_EQ(file_bytes(dir.path() / "new.scr"), "new");
  EXPECT_EQ(fs.count(Call::kRename), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info_of(dir.path() / "new.scr").st_mode & 07777, 0666u & ~mask);
}

// A kill before any one of the calls of a save in place leaves the old file, the new file, or
// the old bytes whole in a backup (beside the file, or in the state folder when the file's
// folder cannot take one): never a file half old and half new with no copy of the old.
TEST(SaveFile, AKillAtAnyCallInPlaceLeavesAWholeCopy) {
  struct Killed {};
  const std::string old_bytes = "old bytes, longer than the new ones";
  for (bool folder_writable : {true, false}) {
    for (int kill_at = 0;; ++kill_at) {
      Target t(Way::kInPlace);
      TempDir state;
      put(t.file(), old_bytes);
      if (!folder_writable) {
        t.fs.fail(Call::kAccess, EACCES, 1);  // the folder, for a new file
        t.fs.fail(Call::kAccess, EACCES, 2);  // and for the backup
      }
      int calls = 0;
      t.fs.before_call = [&](Call) {
        if (calls++ == kill_at) throw Killed{};
      };
      bool killed = false;
      try {
        os::save_file(t.fs, t.file().string(), "new", SaveExtent::kWholeFile,
                      (state.path() / "vistrel").string());
      } catch (const Killed&) {
        killed = true;
      }
      const std::string now = file_bytes(t.file());
      std::vector<fs::path> backups;
      for (const fs::path& folder : {t.dir.path(), state.path() / "vistrel"}) {
        if (!fs::exists(folder)) continue;
        for (const std::string& name : names_in(folder)) {
          if (name != "a.scr" && name != "b.scr") backups.push_back(folder / name);
        }
      }
      const std::string at = (folder_writable ? "beside" : "in the state folder") +
                             std::string(", killed at call ") + std::to_string(kill_at);
      if (!killed) {
        EXPECT_EQ(now, "new") << at;
        EXPECT_TRUE(backups.empty()) << at;
        break;
      }
      if (now == old_bytes || now == "new") continue;
      ASSERT_EQ(backups.size(), 1u) << at << ": the file holds \"" << now << "\"";
      EXPECT_EQ(backups[0].parent_path(), folder_writable ? t.dir.path() : state.path() / "vistrel")
          << at;
      EXPECT_EQ(backups[0].filename(), "a.scr.vistrel-backup") << at;
      EXPECT_EQ(file_bytes(backups[0]), old_bytes) << at;
      EXPECT_EQ(info_of(backups[0]).st_mode & 07777, 0600u) << at;
    }
  }
}

// A save in place whose folder cannot take a backup keeps it in the state folder only when that
// is this user's own: else the save is refused and the file not touched.
TEST(SaveFile, InPlaceABackupFolderThatIsNotThisUsersOwnIsRefused) {
  Target t(Way::kInPlace);
  TempDir state;
  chmod(state.path().c_str(), 0777);
  t.fs.fail(Call::kAccess, EACCES, 1);  // the folder, for a new file
  t.fs.fail(Call::kAccess, EACCES, 2);  // and for the backup
  const os::FileResult result = os::save_file(
      t.fs, t.file().string(), "new", SaveExtent::kWholeFile, (state.path() / "vistrel").string());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "unsafe folder");
  EXPECT_EQ(file_bytes(t.file()), "old bytes");
  EXPECT_EQ(t.fs.count(Call::kWrite), 0);
}

// A process number no process has now: a child's that has ended.
pid_t ended_process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save killed between naming its new file and renaming it over the target leaves a hidden
// file; the next save in that folder removes it once its process is gone and it is a minute old,
// and leaves alone what may still be written and what is not this program's.
TEST(SaveFile, AHiddenFileAKilledSaveLeftGoesWithTheNextSave) {
  struct Killed {};
  for (Way way : {Way::kUnnamedFile, Way::kHiddenFile}) {
    Target t(way);
    t.fs.before_call = [&](Call call) {
      if (call == Call::kRename) throw Killed{};
    };
    EXPECT_THROW(t.save("new"), Killed) << name_of(way);
    t.fs.before_call = nullptr;
    std::vector<std::string> left;
    for (const std::string& name : names_in(t.dir.path())) {
      if (name != "a.scr" && name != "b.scr") left.push_back(name);
    }
    ASSERT_EQ(left.size(), 1u) << name_of(way);
    EXPECT_EQ(os::temporary_owner(left[0]), getpid()) << left[0];

    // As a program that was killed leaves it: its process gone, changed long ago.
    const pid_t gone = ended_process();
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const fs::path stale = t.dir.path() / os::temporary_name("a.scr", gone, "abc123");
    fs::rename(t.dir.path() / left[0], stale);
    fs::last_write_time(stale, long_ago);
    const fs::path young = t.dir.path() / os::temporary_name("other.scr", gone, "young1");
    put(young, "being written");
    const fs::path running = t.dir.path() / os::temporary_name("other.scr", getpid(), "alive1");
    put(running, "being written");
    fs::last_write_time(running, long_ago);
    const fs::path not_ours = t.dir.path() / ".a.scr.vistrel-backup";
    put(not_ours, "kept");
    fs::last_write_time(not_ours, long_ago);

    ASSERT_TRUE(t.save("newer").ok) << name_of(way);
    EXPECT_FALSE(fs::exists(stale)) << name_of(way);
    EXPECT_TRUE(fs::exists(young)) << name_of(way);
    EXPECT_TRUE(fs::exists(running)) << name_of(way);
    EXPECT_TRUE(fs::exists(not_ours)) << name_of(way);
    EXPECT_EQ(file_bytes(t.file()), "newer") << name_of(way);
  }
}

TEST(SaveFile, OnlyTheNamesOfTheProgramsTemporariesHaveAnOwner) {
  EXPECT_EQ(os::temporary_owner(os::temporary_name("a.scr", 4242, "x1y2z3")), 4242);
  EXPECT_EQ(os::temporary_owner(os::temporary_name(".vistrel-1-abcdef", 7, "abcdef")), 7);
  for (const char* name :
       {"a.scr", ".a.scr.abcdef", ".a.scr.vistrel-42-abc", ".a.scr.vistrel--abcdef",
        ".a.scr.vistrel-4x2-abcdef", ".a.scr.vistrel-42-abc/ef", "a.scr.vistrel-42-abcdef",
        ".a.scr.vistrel-backup"}) {
    EXPECT_FALSE(os::temporary_owner(name).has_value()) << name;
  }
}

// Saving only the start keeps the rest through a small buffer; holes stay holes.
TEST(SaveFile, SavingTheStartKeepsTheRestOfALargeSparseFile) {
  for (Way way : {Way::kUnnamedFile, Way::kInPlace}) {
    Target t(way);
    const off_t size = 64 << 20;
    {
      std::ofstream out(t.file(), std::ios::binary | std::ios::trunc);
      out << "head";
      out.seekp(size - 4);
      out << "tail";
    }
    ASSERT_TRUE(os::save_file(t.fs, t.file().string(), "HEAD!", SaveExtent::kStart).ok);
    std::ifstream in(t.file(), std::ios::binary);
    char start[6] = {};
    in.read(start, 5);
    EXPECT_STREQ(start, "HEAD!") << name_of(way);
    in.seekg(size - 4);
    char end[5] = {};
    in.read(end, 4);
    EXPECT_STREQ(end, "tail") << name_of(way);
    const struct stat info = info_of(t.file());
    EXPECT_EQ(info.st_size, size) << name_of(way);
    EXPECT_LT(info.st_blocks * 512, 1 << 20) << name_of(way);  // not filled in on disk
  }
  // A failure in place puts back the old start and the old length.
  Target t(Way::kInPlace);
  t.fs.fail(Call::kSync, EIO);
  EXPECT_FALSE(os::save_file(t.fs, t.file().string(), std::string(20, 'n'), SaveExtent::kStart).ok);
  EXPECT_EQ(file_bytes(t.file()), "old bytes");
}

// Two programs change the file's start at once: the second waits for the first, and reads what
// the first saved, so neither change is lost.
TEST(UpdateFileStart, ASecondUpdateWaitsForTheFirstAndKeepsItsChange) {
  TempDir dir;
  const fs::path file = dir.path() / "records";
  put(file, "....tail");
  FailingFileSystem first_fs;
  FailingFileSystem second_fs;
  std::atomic<bool> first_has_read{false};
  std::atomic<bool> second_done{false};
  std::atomic<bool> second_locking{false};
  second_fs.before_call = [&](Call call) {
    if (call == Call::kLock) second_locking = true;
  };
  std::thread second;
  const os::FileResult first =
      os::update_file_start(first_fs, file.string(), 4, [&](std::string& start) {
        first_has_read = true;
        second = std::thread([&] {
          os::update_file_start(second_fs, file.string(), 4, [](std::string& s) {
            s[1] = 'B';
            return true;
          });
          second_done = true;
        });
        // Without a lock the second update would now run to its end on the old bytes.
        while (!second_locking && !second_done) std::this_thread::yield();
        start[0] = 'A';
        return true;
      });
  second.join();
  EXPECT_TRUE(first.ok);
  EXPECT_TRUE(first_has_read);
  EXPECT_EQ(file_bytes(file), "AB..tail");
}

TEST(UpdateFileStart, AMissingFileStartsEmptyAndALockThatIsHeldIsAFailure) {
  TempDir dir;
  FailingFileSystem fs;
  const fs::path file = dir.path() / "records";
  ASSERT_TRUE(os::update_file_start(fs, file.string(), 4, [](std::string& s) {
                EXPECT_TRUE(s.empty());
                s = "new!";
                return true;
              }).ok);
  EXPECT_EQ(file_bytes(file), "new!");
  fs.fail(Call::kLock, EWOULDBLOCK);
  const os::FileResult held =
      os::update_file_start(fs, file.string(), 4, [](std::string&) { return true; });
  EXPECT_EQ(held.reason, "file in use");
  EXPECT_EQ(file_bytes(file), "new!");
}

}  // namespace
