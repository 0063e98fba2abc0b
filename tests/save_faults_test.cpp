// The three saves of the program (a screen file, the Programmer's Interface output and a
// preset) under failing file system calls: the failure is shown, the old file is whole, nothing
// is left beside it and the program goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "failing_file_system.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using Call = os::FileSystem::Call;
using test_support::file_bytes;
using test_support::padded;
using test_support::ProgramRun;
using test_support::ProgramServices;
using test_support::put_file;
using test_support::TempDir;

using test_support::kEditorLabels;

using test_support::answers;
const std::string kAnswers = answers({"n", "n", "", "", "0", "n", "n"});

// Every name under dir, folders included, to show that nothing was left behind.
std::vector<std::string> all_names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    names.push_back(fs::relative(e.path(), dir));
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Saver {
  const char* name;
  const char* file;    // under the working directory
  std::string script;  // ends with "!" typed after the program is back in the editor
  int message_row;
};

TEST(SaveFaults, EachSaveShowsTheFailureKeepsTheOldFileAndGoesOn) {
  const Saver savers[] = {
      {"screen file", "PAGE.SCR", "page<F2><F2>PAGE.SCR<Enter>!", 22},
      {"output file", "OUT.BAS", "page<F4>" + kAnswers + "OUT.BAS<Enter>!", 21},
      {"preset", "bin/PRESETS.VR", "page<F4>" + kAnswers + "OUT.BAS<F2><Enter>S3<Enter>d<Enter>!",
       21},
  };
  struct Fault {
    Call call;
    int error;
    const char* message;
  };
  const Fault faults[] = {
      {Call::kCreate, ENOSPC, "Can't save: disk full"},
      {Call::kCreate, EROFS, "Can't save: read-only disk"},
      {Call::kWrite, EFBIG, "Can't save: file too large"},
      {Call::kSync, EIO, "Can't save: disk error"},
      {Call::kLink, EACCES, "Can't save: no permission"},
      {Call::kRename, EXDEV, "Can't save: other disk"},
  };
  for (const Saver& saver : savers) {
    for (const Fault& fault : faults) {
      TempDir dir;
      test_support::FailingFileSystem fs;
      ProgramServices services(dir.path(), fs);
      // Made beforehand, so that start-up does not make it (and meet the failure) first.
      put_file(dir.path() / "bin" / "PRESETS.VR", std::string(1770, 'p'));
      put_file(dir.path() / saver.file, "old");
      const std::vector<std::string> before = all_names(dir.path());
      fs.fail(fault.call, fault.error);
      ProgramRun p(services);
      std::vector<std::string> shown;
      services.on_sleep = [&] {
        if (shown.empty()) shown.push_back(p.session.screen_row(saver.message_row));
      };
      p.run(saver.script);
      const std::string what = std::string(saver.name) + ": " + fault.message;
      ASSERT_EQ(shown.size(), 1u) << what;
      EXPECT_NE(shown[0].find(std::string("│") + fault.message), std::string::npos) << what << "\n"
                                                                                    << shown[0];
      EXPECT_EQ(file_bytes(dir.path() / saver.file), "old") << what;
      EXPECT_EQ(all_names(dir.path()), before) << what;
      EXPECT_FALSE(p.session.ended()) << what;
      EXPECT_EQ(p.session.screen_row(25), kEditorLabels) << what;
      EXPECT_EQ(p.session.grid_row(1), padded("page!")) << what;
    }
  }
}

}  // namespace
