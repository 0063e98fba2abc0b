// Where the presets file lies, and reading, creating and saving its records.
#include "programmer/presets_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "failing_file_system.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using namespace programmer;
using test_support::file_bytes;
using test_support::ProgramServices;
using test_support::put_file;
using test_support::TempDir;

TEST(PresetsPath, BesideTheProgram) {
  struct Case {
    const char* drive;
    const char* directory;
    const char* path;
  };
  const Case cases[] = {
      {"C", R"(\TOOLS)", R"(C:\TOOLS\PRESETS.VR)"},
      {"C", R"(\)", R"(C:\PRESETS.VR)"},  // the root's backslash is not doubled
      {"", R"(\TOOLS)", R"(\TOOLS\PRESETS.VR)"},
      {"", "/usr/local/bin", "/usr/local/bin/PRESETS.VR"},
      {"", "/", "/PRESETS.VR"},
  };
  for (const Case& c : cases) EXPECT_EQ(presets_path_beside(c.drive, c.directory), c.path);
}

TEST(PresetsPath, ConfigHome) {
  EXPECT_EQ(config_home("/x/conf", "/home/u"), "/x/conf");
  EXPECT_EQ(config_home(nullptr, "/home/u"), "/home/u/.config");
  EXPECT_EQ(config_home("", "/home/u"), "/home/u/.config");
  EXPECT_EQ(config_home("relative", "/home/u"), "/home/u/.config");
  EXPECT_EQ(config_home(nullptr, nullptr), "");
  EXPECT_EQ(config_home(nullptr, ""), "");
}

struct Located {
  TempDir dir;
  ProgramServices services{dir.path()};
  fs::path config() const { return dir.path() / "config"; }
  std::string locate(int16_t major = 5) {
    return locate_presets_file(services, major, config().string());
  }
};

TEST(PresetsPath, ProgramDirectoryOrThePerUserFolder) {
  Located writable;
  EXPECT_EQ(writable.locate(), (writable.dir.path() / "bin" / "PRESETS.VR").string());
  EXPECT_FALSE(fs::exists(writable.config()));

  Located old_version;
  EXPECT_EQ(old_version.locate(2), "PRESETS.VR");

  // A directory that cannot take a new file: the presets go to the per-user folder, made now.
  Located missing;
  missing.services.program = missing.dir.path() / "gone" / "vistrel";
  EXPECT_EQ(missing.locate(), (missing.config() / "vistrel" / "PRESETS.VR").string());
  EXPECT_TRUE(fs::is_directory(missing.config() / "vistrel"));

  // A program name that does not fit the 80-character buffer is not known.
  Located long_name;
  long_name.services.program = long_name.dir.path() / "bin" / std::string(80, 'v');
  EXPECT_EQ(long_name.locate(), (long_name.config() / "vistrel" / "PRESETS.VR").string());

  Located no_home;
  no_home.services.program = no_home.dir.path() / "gone" / "vistrel";
  EXPECT_EQ(locate_presets_file(no_home.services, 5, ""), "PRESETS.VR");
}

// A run that only reads the presets finds the same path and makes no folder for it.
// A config folder that others may write in is not used: the presets stay in the working folder.
TEST(PresetsPath, AConfigFolderThatIsNotThisUsersOwnIsNotUsed) {
  Located open;
  open.services.program = open.dir.path() / "gone" / "vistrel";
  fs::create_directory(open.config());
  chmod(open.config().c_str(), 0777);
  EXPECT_EQ(open.locate(), "PRESETS.VR");
  EXPECT_FALSE(fs::exists(open.config() / "vistrel"));
  const PresetsLocation found = find_presets_file(open.services, 5, open.config().string());
  EXPECT_EQ(found.path, "PRESETS.VR");
  EXPECT_EQ(found.looked.back(), "PRESETS.VR");
}

TEST(PresetsPath, FindingMakesNothing) {
  Located missing;
  missing.services.program = missing.dir.path() / "gone" / "vistrel";
  const PresetsLocation found = find_presets_file(missing.services, 5, missing.config().string());
  EXPECT_EQ(found.path, (missing.config() / "vistrel" / "PRESETS.VR").string());
  EXPECT_EQ(found.folder, (missing.config() / "vistrel").string());
  EXPECT_FALSE(fs::exists(missing.config()));
  EXPECT_EQ(missing.locate(), found.path);
  Located beside;
  EXPECT_EQ(find_presets_file(beside.services, 5, beside.config().string()).folder, "");
}

TEST(PresetsPath, ReadOnlyProgramDirectory) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  Located read_only;
  fs::permissions(read_only.dir.path() / "bin", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(read_only.locate(), (read_only.config() / "vistrel" / "PRESETS.VR").string());
  // A file already there is used, for reading its presets and writing them back.
  fs::permissions(read_only.dir.path() / "bin", fs::perms::owner_all);
  put_file(read_only.dir.path() / "bin" / "PRESETS.VR", "");
  fs::permissions(read_only.dir.path() / "bin", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(read_only.locate(), (read_only.dir.path() / "bin" / "PRESETS.VR").string());
  fs::permissions(read_only.dir.path() / "bin", fs::perms::owner_all);
}

TEST(PresetsFile, CreatedOnlyWhenNothingIsThere) {
  Located l;
  const std::string path = (l.dir.path() / "PRESETS.VR").string();
  ASSERT_TRUE(create_presets_file(l.services, path).ok);
  EXPECT_EQ(file_bytes(path), std::string(1770, '\0'));
  put_file(path, "short");
  ASSERT_TRUE(create_presets_file(l.services, path).ok);
  EXPECT_EQ(file_bytes(path), "short");
}

TEST(PresetsFile, ShortFilesReadAsZerosLongerFilesKeepTheirTail) {
  Located l;
  const std::string path = (l.dir.path() / "PRESETS.VR").string();
  std::string bytes;
  ASSERT_TRUE(read_presets_file(l.services, path, bytes).ok);  // missing: all zeros
  EXPECT_EQ(bytes, std::string(1770, '\0'));

  put_file(path, "abc");
  ASSERT_TRUE(read_presets_file(l.services, path, bytes).ok);
  EXPECT_EQ(bytes, "abc" + std::string(1767, '\0'));
  const std::string record(177, 'r');
  ASSERT_TRUE(save_preset_record(l.services, path, 2, record).ok);
  EXPECT_EQ(file_bytes(path), "abc" + std::string(174, '\0') + record + std::string(1416, '\0'));

  const std::string tail(300, 't');
  put_file(path, std::string(1770, 'o') + tail);
  ASSERT_TRUE(save_preset_record(l.services, path, 10, record).ok);
  EXPECT_EQ(file_bytes(path), std::string(1593, 'o') + record + tail);
  EXPECT_EQ(preset_bytes(file_bytes(path), 10), record);
  // The whole file was replaced: no temporary file is left beside it.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(l.dir.path())) ++entries;
  EXPECT_EQ(entries, 2u);  // bin and PRESETS.VR
}

TEST(PresetsFile, AFileThatCannotBeReadIsNotOverwritten) {
  Located l;
  fs::create_directory(l.dir.path() / "PRESETS.VR");
  const std::string path = (l.dir.path() / "PRESETS.VR").string();
  std::string bytes;
  EXPECT_FALSE(read_presets_file(l.services, path, bytes).ok);
  const os::FileResult saved = save_preset_record(l.services, path, 1, std::string(177, 'x'));
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.reason, "is a directory");
  EXPECT_TRUE(fs::is_directory(path));
}

// A large presets file is never read whole: only the ten records, and a save copies the rest
// through a small buffer, keeping it sparse.
TEST(PresetsFile, OnlyTheTenRecordsAreReadOfALargeFile) {
  TempDir dir;
  test_support::FailingFileSystem fs;
  ProgramServices services(dir.path(), fs);
  const fs::path path = dir.path() / "PRESETS.VR";
  const off_t size = off_t{1} << 30;
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(1770, 'o');
    out.seekp(size - 4);
    out << "tail";
  }
  std::string bytes;
  ASSERT_TRUE(read_presets_file(services, path.string(), bytes).ok);
  EXPECT_EQ(bytes, std::string(1770, 'o'));
  EXPECT_EQ(fs.count(os::FileSystem::Call::kRead), 1);

  ASSERT_TRUE(save_preset_record(services, path.string(), 2, std::string(177, 'r')).ok);
  std::ifstream in(path, std::ios::binary);
  std::string start(1770, ' ');
  in.read(start.data(), 1770);
  EXPECT_EQ(start, std::string(177, 'o') + std::string(177, 'r') + std::string(1416, 'o'));
  in.seekg(size - 4);
  std::string end(4, ' ');
  in.read(end.data(), 4);
  EXPECT_EQ(end, "tail");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, size);
  EXPECT_LT(info.st_blocks * 512, 1 << 20);
}

}  // namespace
