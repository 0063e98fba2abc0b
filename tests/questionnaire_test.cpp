// The Programmer's Interface on key scripts: the questions, the file name, the output file and
// the mode's own keys.
#include <gtest/gtest.h>

#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::padded;
using test_support::ProgramRun;
using test_support::ProgramServices;
using test_support::TempDir;

using test_support::kEditorLabels;
// Ten slots of eight columns fill the 80-column row. The preset screen shows the same row with
// slot 2 blank, so this text also tells the two screens apart.
const std::string kModeLabels =
    "1Help   2Preset 3       4       5       6       7       8       9       10Main  ";

using test_support::answers;

// Typing this leaves the cursor on row 2, column 8: two blanks and five letters fill columns 1 to
// 7. The leading blanks are there to show that they survive into the file.
const std::string kPage = "Hello<Enter>  World";
// The file name is left out so that a test can add its own. The first "y" is what makes the mode
// ask for the start number and the increment; after an "n" there, the next two answers must be
// dropped or the rest slip out of step.
const std::string kWorkedAnswers = answers({"y", "100", "10", "y", "Put(^,1,", ")", "0", "y", "y"});
// The "^" of the begin text becomes the row number with a blank before it, so "Put(^,1," turns
// into "Put( 1,1," and then "Put( 2,1,". Blanks after the text are dropped, blanks before it are
// kept, and the last line ends in CR LF too.
const std::string kWorkedOutput = " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  World\")\r\n";

// Names in the directory other than the program's own folder.
std::vector<std::string> outputs(const fs::path& dir) {
  // Looks at one level and keeps bare names. Directory iteration has no fixed order, hence the
  // sort before a caller compares the list.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() != "bin") names.push_back(e.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The directory must be declared before the services, because members are initialised in that
// order and the services take its path. A new Fixture for a run keeps files of an earlier run out
// of its listing.
struct Fixture {
  TempDir dir;
  ProgramServices services{dir.path()};
};

TEST(Questionnaire, WorkedExampleWritesTheFileAndTheNumbersCarryOver) {
  Fixture f;
  ProgramRun p(f.services);
  p.run(kPage + "<F4>" + kWorkedAnswers + answers({"OUT.BAS"}));
  EXPECT_EQ(file_bytes(f.dir.path() / "OUT.BAS"), kWorkedOutput);
  const programmer::OutputSettings& out = p.session.app().state.programmer.output;
  // Two rows were written at 100 and 110, so the next free number is 100 + 2 * 10 = 120. The text
  // form carries a leading blank where a negative number has its sign.
  EXPECT_EQ(out.start_number, 120);
  EXPECT_EQ(out.start_text, " 120");
  // Back in the editor: its keys, the page, the block cursor where it was.
  EXPECT_EQ(p.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(p.session.screen_row(1), padded("Hello"));
  EXPECT_EQ(p.session.screen_row(5), padded(""));
  EXPECT_EQ(p.session.cursor_row(), 2);
  EXPECT_EQ(p.session.cursor_col(), 8);
  EXPECT_EQ(p.session.display().cursor().start, 0);
  // The question window painted this part of row 5 with attribute 30; 7 shows that its colour has
  // gone along with its text.
  EXPECT_EQ(p.session.screen_attr(5, 10), 7);
  EXPECT_TRUE(p.session.display().key_labels_shown());

  // The next F4 keeps the start number, start text and increment it is not asked for.
  Fixture g;
  ProgramRun q(g.services);
  // Both saves belong to one script, so the second set of questions starts from the settings the
  // first one left. The "n" to numbering skips two questions, which is why fewer answers follow,
  // and the second "n" keeps the trailing blanks.
  q.run(kPage + "<F4>" + kWorkedAnswers + answers({"OUT.BAS"}) + "<Wait><F4>" +
        answers({"n", "n", "", "", "0", "n", "y", "TWO.BAS"}));
  EXPECT_EQ(file_bytes(g.dir.path() / "TWO.BAS"),
            padded("Hello") + "\r\n" + padded("  World") + "\r\n");
  // The start moves on by the rows written even when the lines carry no numbers: 120 + 2 * 10 =
  // 140.
  EXPECT_EQ(q.session.app().state.programmer.output.start_text, " 140");
  EXPECT_EQ(q.session.app().state.programmer.output.increment, 10);
}

// The screen holds one byte for a character, while the name on disk must be the UTF-8 one, so the
// accented letter has to be converted on its way to the file system.
TEST(Output, TypedNameWithAnAccentNamesTheFileOfTheSystem) {
  Fixture f;
  ProgramRun p(f.services);
  p.run(kPage + "<F4>" + kWorkedAnswers + answers({"écran.bas"}));
  EXPECT_EQ(file_bytes(f.dir.path() / "écran.bas"), kWorkedOutput);
}

TEST(Questionnaire, WindowLabelsAndCursor) {
  Fixture f;
  ProgramRun p(f.services);
  // In the editor F9 clears the page and Up moves the cursor. Pressed before the answer, they must
  // change neither the question nor the page behind it.
  p.run("keep<F4><F9><Up>y<Enter>");
  auto& s = p.session;
  EXPECT_NE(s.screen_row(1).find("Programmer's Interface"), std::string::npos);
  EXPECT_EQ(s.screen_row(3).substr(s.screen_row(3).find("NOTE")),
            "NOTE: You must press <ENTER> after pressing one of the Function keys. <sigh>║");
  // 186 is the double vertical line in code page 437.
  EXPECT_EQ(s.screen_char(5, 3), 186);  // the double frame is at column 3
  EXPECT_EQ(s.screen_char(5, 5), 'N');
  // The question has 19 characters from column 5 to 23, so the echo starts at 24. In the same way
  // "Start Number:" fills 30 to 42 and leaves the cursor at 43.
  EXPECT_EQ(s.screen_char(5, 24), 'y');
  EXPECT_EQ(s.screen_char(5, 30), 'S');  // "Start Number:"
  // 30 is 1 * 16 + 14: background blue, foreground yellow.
  EXPECT_EQ(s.screen_attr(5, 5), 30);
  EXPECT_EQ(s.screen_attr(5, 24), 30);  // the echo in yellow on blue
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_col(), 43);
  EXPECT_EQ(s.display().cursor().start, 7);
  EXPECT_EQ(s.display().cursor().stop, 7);
  EXPECT_EQ(s.screen_row(25), kModeLabels);
  // The editor's keys do nothing while the mode is open.
  EXPECT_EQ(p.session.grid_row(1), padded("keep"));
  EXPECT_EQ(p.session.editor().cursor_row, 1);
}

TEST(Questionnaire, OnlyYCountsAsYes) {
  struct Case {
    const char* answer;
    bool yes;
  };
  // Leading blanks and enclosing quotes are taken off before the comparison, and either case will
  // do. Anything else, "yes" included, counts as no and is not asked again.
  const Case cases[] = {{"y", true}, {"Y", true},  {"  y", true},  {"yes", false},
                        {"", false}, {"n", false}, {"\"y\"", true}};
  for (const Case& c : cases) {
    Fixture f;
    ProgramRun p(f.services);
    p.run(std::string("<F4>") + c.answer + "<Enter>");
    const std::string row5 = p.session.screen_row(5);
    EXPECT_EQ(row5.find("Start Number:") != std::string::npos, c.yes) << c.answer;
    // After a yes the next question continues on row 5; after a no the numbering questions are
    // skipped and the cursor drops to row 6.
    EXPECT_EQ(p.session.cursor_row(), c.yes ? 5 : 6) << c.answer;
    EXPECT_EQ(p.session.app().state.programmer.output.number_lines, c.yes ? 1 : 0) << c.answer;
  }
  // Number lines answered no: the numbers are neither asked nor written.
  Fixture f;
  ProgramRun p(f.services);
  // "yes" counts as no here, so "Y" already answers the question after the numbering ones and
  // drops the trailing blanks: the row comes out as "[x]", not as 80 columns between brackets.
  p.run("x<F4>" + answers({"yes", "Y", "[", "]", "0", "n", "y", "A.TXT"}));
  EXPECT_EQ(file_bytes(f.dir.path() / "A.TXT"), "[x]\r\n");
}

TEST(Questionnaire, BadNumbersAreAskedAgain) {
  Fixture f;
  ProgramRun p(f.services);
  // "abc" is no number and 40000 lies beyond a signed 16-bit integer; both are refused with a
  // message of their own, on rows 6 and 8. The third answer is taken, and its sign stands where "
  // 120" has a blank.
  p.run("<F4>" + answers({"y", "abc", "40000", "-7"}));
  const programmer::OutputSettings& out = p.session.app().state.programmer.output;
  EXPECT_EQ(out.start_number, -7);
  EXPECT_EQ(out.start_text, "-7");
  EXPECT_EQ(p.session.screen_row(6).substr(0, 15), "Redo from start");
  EXPECT_EQ(p.session.screen_row(8).substr(0, 15), "Redo from start");
  EXPECT_EQ(p.session.cursor_row(), 5);  // on to "Increment:"
  EXPECT_EQ(p.session.cursor_col(), 60);
}

TEST(Questionnaire, LongNameAskedAgainInGreyEmptyNameWritesNothing) {
  Fixture f;
  ProgramRun p(f.services);
  // Nine characters before the dot are one too many; the last run of this test shows that eight
  // are accepted.
  p.run("<F4>" + answers({"n", "n", "", "", "0", "n", "n", "ABCDEFGHI.BAS"}));
  auto& s = p.session;
  // Lengths here are in bytes: the frame character takes three in UTF-8 and "Filename:" nine.
  EXPECT_EQ(s.screen_row(21).substr(s.screen_row(21).find("│"), 3 + 9), "│Filename:");
  for (int c = 30; c <= 58; ++c) {
    EXPECT_EQ(s.screen_attr(20, c), 7) << c;
    EXPECT_EQ(s.screen_attr(22, c), 7) << c;
  }
  EXPECT_EQ(s.cursor_row(), 21);
  // The frame is at column 30 and the prompt fills 31 to 39, so the emptied name field begins at
  // 40.
  EXPECT_EQ(s.cursor_col(), 40);
  EXPECT_EQ(s.display().cursor().start, 6);
  EXPECT_TRUE(outputs(f.dir.path()).empty());

  Fixture g;
  ProgramRun q(g.services);
  // The empty name ends the mode, so "typed" must land on the page and not in another prompt.
  q.run("<F4>" + answers({"n", "n", "", "", "0", "n", "n", "ABCDEFGHI.BAS", ""}) + "typed");
  EXPECT_TRUE(outputs(g.dir.path()).empty());
  EXPECT_EQ(q.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(q.session.grid_row(1), padded("typed"));

  Fixture h;
  ProgramRun r(h.services);
  r.run("<F4>" + answers({"n", "n", "", "", "0", "n", "n", "ABCDEFGH.BAS"}));
  EXPECT_EQ(outputs(h.dir.path()), std::vector<std::string>{"ABCDEFGH.BAS"});
}

TEST(Questionnaire, MainKeyAtAnyQuestionReturnsWithNothingWritten) {
  struct Case {
    const char* name;
    std::string script;
  };
  const Case cases[] = {
      {"first question", "<F4>y<F10><Enter>"},
      {"start number", "<F4>y<Enter>55<F10><Enter>"},
      {"begin text", "<F4>" + answers({"n", "n"}) + "abc<F10><Enter>"},
      {"file name", "<F4>" + answers({"n", "n", "", "", "0", "n", "n"}) + "OUT.BAS<F10><Enter>"},
  };
  for (const Case& c : cases) {
    Fixture f;
    ProgramRun p(f.services);
    // F10 takes effect when Enter ends the answer. The "!" then lands right after "page", which
    // shows that the editor has its keys and its cursor back.
    p.run("page" + c.script + "!");
    EXPECT_TRUE(outputs(f.dir.path()).empty()) << c.name;
    EXPECT_EQ(p.session.screen_row(25), kEditorLabels) << c.name;
    EXPECT_EQ(p.session.screen_row(1), padded("page!")) << c.name;
    EXPECT_EQ(p.session.screen_row(5), padded("")) << c.name;
    EXPECT_EQ(p.session.display().cursor().start, 0) << c.name;
  }
  // A number answered with F10 pending is stored, the start text is left as it was.
  Fixture f;
  ProgramRun p(f.services);
  p.run("<F4>y<Enter>55<F10><Enter>");
  EXPECT_EQ(p.session.app().state.programmer.output.start_number, 55);
  // An ordinary answer sets the number and its text together, as -7 and "-7" do above; leaving
  // with F10 sets the number alone.
  EXPECT_EQ(p.session.app().state.programmer.output.start_text, "");
  // And a text is stored too.
  Fixture g;
  ProgramRun q(g.services);
  q.run("<F4>" + answers({"n", "n"}) + "abc<F10><Enter>");
  EXPECT_EQ(q.session.app().state.programmer.output.begin_text, "abc");
}

const std::string kThroughHelp = "<Esc><Esc><Esc>";  // a key for each of the three help pages

TEST(Questionnaire, HelpKeyShowsTheHelpThenStartsTheQuestionsAgain) {
  Fixture f;
  ProgramRun p(f.services);
  p.run("x<F4>" + answers({"y", "5"}) + "7<F1><Enter>");
  auto& s = p.session;
  EXPECT_EQ(s.app().state.programmer.output.increment, 7);  // stored before the help came
  EXPECT_NE(s.screen_row(1).find("Programmer's Interface Help"), std::string::npos);
  EXPECT_FALSE(s.display().key_labels_shown());

  Fixture g;
  ProgramRun q(g.services);
  // The increment was being asked when F1 was pressed, yet the return is to the first question,
  // with row 5 cleared of what stood after it.
  q.run("x<F4>" + answers({"y", "5"}) + "7<F1><Enter>" + kThroughHelp);
  EXPECT_EQ(q.session.screen_row(5).find("Start Number"), std::string::npos);
  EXPECT_NE(q.session.screen_row(5).find("Number Lines (y/n):"), std::string::npos);
  EXPECT_EQ(q.session.cursor_row(), 5);
  EXPECT_EQ(q.session.cursor_col(), 24);
  EXPECT_EQ(q.session.screen_row(25), kModeLabels);
  // The "y" had set this to 1, so starting over also resets it.
  EXPECT_EQ(q.session.app().state.programmer.output.number_lines, 0);

  Fixture h;
  ProgramRun r(h.services);
  r.run("x<F4>" + answers({"y", "5"}) + "7<F1><Enter>" + kThroughHelp +
        answers({"y", "1", "1", "y", "", "", "0", "n", "y", "H.TXT"}));
  EXPECT_EQ(file_bytes(h.dir.path() / "H.TXT"), " 1 x\r\n");
}

TEST(Questionnaire, ModeKeysDuringTheHelp) {
  // F1 shows the help again from its first page, F2 opens the presets, F10 leaves the mode.
  Fixture f;
  ProgramRun p(f.services);
  // Inside the help the function keys act without Enter. The pages shown are 1, then 2 after Esc,
  // 1 again after F1, and 2 after the last Esc.
  p.run("<F4><F1><Enter><Esc><F1><Esc>");
  EXPECT_NE(p.session.screen_row(24).find("Press any key for next page"), std::string::npos);
  // Page 2 again, not page 3.
  EXPECT_NE(p.session.screen_row(3).find("Offset from top"), std::string::npos);
  Fixture g;
  ProgramRun q(g.services);
  q.run("<F4><F1><Enter><Esc><F2>");
  EXPECT_NE(q.session.screen_row(1).find("Programmer's Interface, Presets"), std::string::npos);
  Fixture h;
  ProgramRun r(h.services);
  r.run("page<F4><F1><Enter><F10>");
  EXPECT_EQ(r.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(r.session.screen_row(1), padded("page"));
}

TEST(Questionnaire, PresetKeyDuringTheFirstQuestionOpensThePresetScreen) {
  Fixture f;
  ProgramRun p(f.services);
  p.run("<F4>y<F2><Enter>");
  auto& s = p.session;
  EXPECT_NE(s.screen_row(1).find("Programmer's Interface, Presets"), std::string::npos);
  EXPECT_NE(s.screen_row(5).find(" <S>ave current settings as a Preset, <U>se a preset: "),
            std::string::npos);
  EXPECT_EQ(s.screen_char(5, 4), '<');
  EXPECT_EQ(s.cursor_row(), 5);
  // The text from "<" at column 4 to the last colon has 52 characters and ends at column 55, so
  // the cursor waits at 56.
  EXPECT_EQ(s.cursor_col(), 56);
  EXPECT_EQ(s.screen_row(25),
            "1Help   2       3       4       5       6       7       8       9       10Main  ");
  EXPECT_EQ(s.app().state.programmer.output.number_lines, 0);  // the answer was not looked at
}

TEST(Output, FailureIsShownAndNothingMovesOn) {
  struct Case {
    const char* name;
    const char* file;
    const char* message;
  };
  // The "bin" folder is already in the directory, so naming it as the output file asks for a save
  // over a folder.
  const Case cases[] = {
      {"missing directory", "nodir/a.bas", "Can't save: no such folder"},
      {"a directory", "bin", "Can't save: is a directory"},
  };
  for (const Case& c : cases) {
    Fixture f;
    ProgramRun p(f.services);
    p.run(kPage + "<F4>" + kWorkedAnswers + answers({c.file}) + "!");
    ASSERT_EQ(p.prompt_at_pause.size(), 1u) << c.name;
    // Skips the three bytes of the frame and compares the 27 columns inside it, padding included,
    // so leftovers of the typed name would show up as a difference.
    EXPECT_EQ(p.prompt_at_pause[0].substr(p.prompt_at_pause[0].find("│") + 3, 27),
              padded(c.message).substr(0, 27))
        << c.name;
    // 140 is 128 for blinking plus 12 for light red.
    EXPECT_EQ(p.attr_at_pause[0], 140) << c.name;  // blinking light red
    EXPECT_EQ(p.session.bells(), 1) << c.name;
    EXPECT_GE(p.services.slept, 2.5) << c.name;
    EXPECT_EQ(outputs(f.dir.path()), std::vector<std::string>{}) << c.name;
    // After a successful save this would be 120; a failed one must not use up the numbers.
    EXPECT_EQ(p.session.app().state.programmer.output.start_number, 100) << c.name;
    EXPECT_EQ(p.session.screen_row(25), kEditorLabels) << c.name;
    EXPECT_EQ(p.session.grid_row(2), padded("  World!")) << c.name;
  }
}

// Records what the prompt line showed when the output file was saved.
class WatchedSave : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  // Reads the screen before handing the save on, since the message is gone once the run is over.
  // The name test keeps saves of other files from overwriting what was recorded.
  os::FileResult save_file(std::string_view name, std::string_view bytes) override {
    if (watch != nullptr && name == "OUT.BAS") {
      prompt = watch->screen_row(21);
      attr = watch->screen_attr(21, 31);
      cursor_visible = watch->display().cursor().visible;
    }
    return ProgramServices::save_file(name, bytes);
  }
  // Not owned. It stays null until the session exists, and saves made before that are passed on
  // unrecorded.
  const test_support::Session* watch = nullptr;
  std::string prompt;
  uint8_t attr = 0;
  // Starts as true so that the test's check for a hidden cursor fails if no save was seen.
  bool cursor_visible = true;
};

TEST(Output, ReplacesAnExistingFileAndShowsSavingMeanwhile) {
  TempDir dir;
  WatchedSave services(dir.path());
  // Far longer than the new output, so a save that wrote over the start without replacing the
  // whole would leave a tail of "o".
  test_support::put_file(dir.path() / "OUT.BAS", std::string(5000, 'o'));
  ProgramRun p(services);
  // The run needs the services to be built, so the pointer back to its session can be set only
  // afterwards, and must be set before the script runs.
  services.watch = &p.session;
  p.run(kPage + "<F4>" + kWorkedAnswers + answers({"OUT.BAS"}));
  EXPECT_EQ(file_bytes(dir.path() / "OUT.BAS"), kWorkedOutput);
  // Also shows that no temporary file stays beside the output.
  EXPECT_EQ(outputs(dir.path()), std::vector<std::string>{"OUT.BAS"});
  // "Saving  :" is padded to the nine characters of "Filename:", so the name keeps its place on
  // the row.
  EXPECT_EQ(services.prompt.substr(services.prompt.find("│") + 3, 16), "Saving  :OUT.BAS");
  EXPECT_EQ(services.attr, 12);  // light red on black
  EXPECT_FALSE(services.cursor_visible);
  // An empty active area makes an empty file.
  Fixture g;
  ProgramRun q(g.services);
  q.run("<F4>" + answers({"n", "n", "", "", "0", "n", "y", "EMPTY"}));
  // Stops the test here if the file is missing, because file_size would throw.
  ASSERT_TRUE(fs::exists(g.dir.path() / "EMPTY"));
  EXPECT_EQ(fs::file_size(g.dir.path() / "EMPTY"), 0u);
}

}  // namespace
