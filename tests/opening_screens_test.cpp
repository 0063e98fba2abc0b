// The title page, the distribution notice and the DOS version notice at start-up.
#include "help/opening_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness.h"

namespace {

using test_support::padded;
using test_support::screen_picture;
using test_support::Session;

// A picture as the test writes it: the raw string begins with a line break.
std::string picture(std::string_view drawn) {
  // Cuts one character without looking at it, so a drawing has to start on the line below R"pic(.
  // Text begun on the same line would lose its first character, and an empty view would make
  // substr throw std::out_of_range.
  return std::string(drawn.substr(1));
}

// Two sessions start the same way and differ by one key: with an empty script the title page is
// still up, and with a single x the notice has taken its place. Separate sessions let each page be
// compared as the state in which a script ended.
TEST(OpeningPages, TitlePageThenDistributionNotice) {
  Session title;
  // keep_opening_pages has to come before run, because the pages belong to start-up. Other tests
  // leave it out, and their first key goes straight to the editor; here the first two keys would
  // be spent on the pages.
  title.keep_opening_pages().run("");
  // The picture has 50 lines: the 25 screen rows as text, then 25 lines of marks for the same
  // rows. Here the marks cover rows 1 to 21 from column 3 on, which is the box, while the prompt
  // in row 24 has none. A change to either half fails the comparison.
  EXPECT_EQ(screen_picture(title.display()), picture(R"pic(
  ╔════════════════════════════════════════════════════════════════════════════╗
  ║                                                                            ║
  ║                       ╔══════════════════════╗                             ║
  ║                       ║Vistrel - Version 2.89║                             ║
  ║                       ╚══════════════════════╝                             ║
  ║                                                                            ║
  ║                                                                            ║
  ║                                                                            ║
  ║                                                                            ║
  ║         `The Quality of a Program is Judged by its Opening Screen'         ║
  ║                                                                            ║
  ║                                                   Anonymous                ║
  ║                                                                            ║
  ║                                                                            ║
  ║                                                                            ║
  ║                          ╒════════════════════════╕                        ║
  ║                          │ Free and open source   │                        ║
  ║                          │                        │                        ║
  ║                          │      MIT licence       │                        ║
  ║                          ╘════════════════════════╛                        ║
  ╚════════════════════════════════════════════════════════════════════════════╝


                          Press any key for next page

..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY




)pic"));

  Session notice;
  // The x ends the title page and is gone: it appears nowhere in the picture below, and the notice
  // stays up because no second key follows.
  notice.keep_opening_pages().run("x");
  // Same layout as the title picture, with 25 rows of text above 25 rows of marks. Both pages put
  // the same prompt in row 24, so it is the text in the box that tells them apart.
  EXPECT_EQ(screen_picture(notice.display()), picture(R"pic(
  ╔════════════════════════════════════════════════════════════════════════════╗
  ║                                                                            ║
  ║  Vistrel is free, open-source software for designing text-mode screens.    ║
  ║                                                                            ║
  ║  It is distributed under the MIT licence. You may use it, copy it, change  ║
  ║  it and pass it on, on its own or in other work, free of charge, as long   ║
  ║  as the copyright notice and the licence text go with every copy.          ║
  ║                                                                            ║
  ║  The program comes with no warranty of any kind. Its source code, the      ║
  ║  full licence text and the notes for building it live in the project's     ║
  ║  public repository.                                                        ║
  ║                                                                            ║
  ║                          ┌──────────────────────┐                          ║
  ║                          │ Bug reports, ideas:  │                          ║
  ║                          │ open an issue in the │                          ║
  ║                          │  public repository.  │                          ║
  ║                          └──────────────────────┘                          ║
  ║                                                                            ║
  ║  Share it freely: every copy you pass on carries the same licence.         ║
  ║  Thank you for using Vistrel!                                              ║
  ╚════════════════════════════════════════════════════════════════════════════╝


                          Press any key for next page

..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY




)pic"));
}

// Uses the two keys that would be easiest to notice if they leaked through: in the editor F1 opens
// the help pages and F10 asks the exit question. Either one reaching the editor would keep the a
// from landing on an ordinary page.
TEST(OpeningPages, AnyKeyEndsAPageAndIsUsedUpWhole) {
  // No trapped key is set up yet: F1 and F10 each end a page, and do nothing else.
  Session s;
  // Three keys for two pages: F1 ends the title page, F10 ends the distribution notice, and the a
  // is the first key the editor gets, so it lands at row 1, column 1.
  s.keep_opening_pages().run("<F1><F10>a");
  // The grid is what the page holds and the screen row is what a person sees. Checking both shows
  // that the a was stored and drawn, with nothing of the opening pages left in that row.
  EXPECT_EQ(s.grid_row(1), padded("a"));
  EXPECT_EQ(s.screen_row(1), padded("a"));
  // The first label reads Help once the editor has set up its soft keys, so start-up went on to
  // the end after the second page.
  EXPECT_EQ(s.display().key_label(1), "Help");
  // F10 must not have counted as a request to leave the program.
  EXPECT_FALSE(s.ended());
}

// The system's services reporting a DOS version before 3, in a working directory of the test's:
// below version 3 the presets file is made in the working directory.
class OldDos : public os::SystemServices {
 public:
  using SystemServices::SystemServices;
  // Both numbers go back through the reference parameters, so an override has to set the two of
  // them; the caller gets no other result to look at.
  void dos_version(int16_t& major, int16_t& minor) override {
    // Any major number below 3 would bring up the notice; 2 is also the value looked for in the
    // program's state at the end of the test.
    major = 2;
    minor = 11;
  }
};

// The first session stops with the notice on the screen, the second ends it with a key and looks
// at what follows. Neither calls keep_opening_pages, so this notice does not depend on the opening
// pages being kept.
TEST(DosVersionNotice, ShownBeforeVersion3AndEndedByAnyKey) {
  // Declared first so that it is destroyed last: locals go in reverse order, and the services and
  // sessions below work with this directory until they end.
  test_support::TempDir dir;
  OldDos services(dir.path());
  // Handing in the services makes start-up ask OldDos for the version instead of the session's
  // default services.
  Session s({}, services);
  // With an empty script no key ends the notice, so it is still up when run returns.
  s.run("");
  // The box stands in rows 6 to 12 and the prompt in row 14. The lower 25 lines are all empty,
  // unlike those of the opening pages, so this notice must be drawn without marks.
  EXPECT_EQ(screen_picture(s.display()), picture(R"pic(





      ╔══════════════════════════════════════════════════════════════════╗
      ║Greetings,                                                        ║
      ║  I'm sorry to have to tell you this, but the ability to find the ║
      ║  PRESETS.VR file requires that you be using DOS version 3.x      ║
      ║  Since you are not running this version of DOS, Vistrel          ║
      ║  will attempt to find the PRESETS file in your current directory.║
      ╚══════════════════════════════════════════════════════════════════╝

                          Press any key to continue




































)pic"));

  // A fresh services object and session repeat the start-up from the beginning, since the first
  // session has already run its script. The directory is shared.
  OldDos old(dir.path());
  Session after({}, old);
  // F1 is the telling choice of key: if it were passed on after ending the notice, a help page
  // would fill the rows that are expected blank below.
  after.run("<F1>");
  // Stops at row 24 because row 25 holds the soft-key labels and is not blank in the editor. The
  // row number is added to the message, as a failure in a loop would not show which row differed.
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(after.screen_row(row), padded("")) << row;
  EXPECT_EQ(after.display().key_label(1), "Help");  // F1 ended the notice, no help came up
  // The major number reported by dos_version stays in the program's state after the notice has
  // gone.
  EXPECT_EQ(after.app().state.dos_major, 2);
}

}  // namespace
