// What reaches the terminal outside the idle wait: the status word before a file is written or
// read, and the whole repaint that the Redraw keys ask for.
#include <gtest/gtest.h>

#include <functional>

#include "programmer_support.h"

namespace {

using test_support::ProgramServices;
using test_support::Session;
using test_support::TempDir;

// Services that note what the terminal showed when a file save or read began.
class WatchedServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  os::FileResult save_file(std::string_view name, std::string_view bytes) override {
    if (on_file_work) on_file_work();
    return ProgramServices::save_file(name, bytes);
  }
  os::FileResult read_file(std::string_view name, std::string& out,
                           os::LineLimits limits) override {
    if (on_file_work) on_file_work();
    return ProgramServices::read_file(name, out, limits);
  }
  std::function<void()> on_file_work;
};

// Save, load and the Programmer's Interface output each show their word on the terminal before
// the file work starts, so it is seen while the work runs, however long it takes.
TEST(Presenting, TheStatusWordIsOnTheTerminalWhileTheFileWorkRuns) {
  struct Case {
    const char* what;
    std::string script;
    int row;
    std::string word;
  };
  const Case cases[] = {
      {"save", "page<F2><F2>PAGE.SCR<Enter>", 22, "Saving  "},
      {"load", "page<F2><F2>PAGE.SCR<Enter><Wait><F2><F3>PAGE.SCR<Enter>", 22, "Reading "},
      {"output",
       "page<F4>y<Enter>100<Enter>10<Enter>y<Enter>Put(^,1,<Enter>)<Enter>0<Enter>y<Enter>"
       "y<Enter>OUT.BAS<Enter>",
       21, "Saving  "},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WatchedServices services(dir.path());
    Session session({}, services);
    std::vector<std::string> shown;
    services.on_file_work = [&] {
      std::string word;
      if (const std::optional<console::Display>& presented = session.presented()) {
        for (int col = 31; col <= 38; ++col) word += char(presented->cell(c.row, col).ch);
      }
      shown.push_back(word);
    };
    session.run(c.script);
    ASSERT_FALSE(shown.empty()) << c.what;
    EXPECT_EQ(shown.back(), c.word) << c.what;
  }
}

// F7, and F4 in line draw mode, make the terminal send every cell again; the redraws that end
// a mode or take the ruler off go through the usual comparison.
TEST(Presenting, OnlyTheRedrawKeysRepaintTheWholeTerminal) {
  struct Case {
    std::string script;
    int repaints;
  };
  for (const Case& c :
       {Case{"text<F7>", 1}, Case{"<F6><F4><F4>", 2}, Case{"<F7><F6><F10><Wait>", 1},
        Case{"<A-R><A-R>", 0}, Case{"<F8><Esc><Wait>", 0}}) {
    Session session;
    session.run(c.script);
    EXPECT_EQ(session.repaints(), c.repaints) << c.script;
  }
}

}  // namespace
