// The presets file at start-up and the preset screen on key scripts: save, use, the list, and
// what is asked again.
#include <gtest/gtest.h>

#include "programmer/preset_record.h"
#include "programmer_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::padded;
using test_support::ProgramRun;
using test_support::ProgramServices;
using test_support::put_file;
using test_support::TempDir;

using test_support::kEditorLabels;

using test_support::answers;

// These nine answers stop short of the file name question, so a script that uses them goes on
// either with a name or with F2 to reach the presets.
const std::string kWorkedAnswers = answers({"y", "100", "10", "y", "Put(^,1,", ")", "0", "y", "y"});
const std::string kOpenPresets = "<F4><F2><Enter>";

// Columns 2 to 50 of a list row as bytes.
std::string list_row(const test_support::Session& s, int row) {
  // Columns 2 to 50 make 49 characters, which is why the expected rows below are cut with
  // substr(0, 49).
  std::string text;
  for (int c = 2; c <= 50; ++c) text += static_cast<char>(s.screen_char(row, c));
  return text;
}

// The order of the members matters: services is built from dir.path(), so dir has to be declared
// first, and it is also destroyed last.
struct Fixture {
  TempDir dir;
  ProgramServices services{dir.path()};
  fs::path presets() const { return dir.path() / "bin" / "PRESETS.VR"; }
};

TEST(Presets, FirstStartCreatesTheFileAndListsTenEmptyPresets) {
  Fixture f;
  ProgramRun p(f.services);
  p.run(kOpenPresets);
  EXPECT_EQ(file_bytes(f.presets()), std::string(1770, '\0'));
  // Preset n stands on row n + 6, so the list fills rows 7 to 16. The number is not right-aligned:
  // 9 gives " 9) " and 10 gives " 10) ", one column wider.
  for (int n = 1; n <= 10; ++n) {
    const std::string number = n < 10 ? " " + std::to_string(n) : " 10";
    EXPECT_EQ(list_row(p.session, n + 6), padded(number + ") ").substr(0, 49)) << n;
    EXPECT_EQ(p.session.screen_attr(n + 6, 2), 30) << n;
  }
}

TEST(Presets, OldVersionKeepsTheFileInTheCurrentDirectory) {
  Fixture f;
  // With major version 2 the path is the bare name PRESETS.VR, so the file lands in the working
  // directory, dir, and not in bin beside the program.
  f.services.dos_major = 2;
  ProgramRun p(f.services);
  p.run("<Esc>");  // the notice about the old version
  EXPECT_EQ(file_bytes(f.dir.path() / "PRESETS.VR"), std::string(1770, '\0'));
  EXPECT_FALSE(fs::exists(f.presets()));
}

TEST(Presets, SaveFromTheFileNameQuestionThenUseInTheNextRun) {
  Fixture f;
  {
    ProgramRun p(f.services);
    // F2 is pressed in place of the Enter that would have accepted OUT.BAS, so the settings are
    // complete but no output is written. S3 then picks saving and record 3.
    p.run("<F4>" + kWorkedAnswers + "OUT.BAS<F2><Enter>S3<Enter>Screens for menus<Enter>");
    EXPECT_FALSE(fs::exists(f.dir.path() / "OUT.BAS"));  // a save writes no output
    EXPECT_EQ(p.session.screen_row(25), kEditorLabels);
    EXPECT_EQ(p.session.screen_row(9), padded(""));  // the page is back
  }
  const std::string file = file_bytes(f.presets());
  ASSERT_EQ(file.size(), 1770u);
  const programmer::PresetRecord expected = test_support::worked_preset("Screens for menus");
  // A record is 177 bytes, so preset 3 starts at 2 * 177 = 354 and ends before 531. The two checks
  // after this one show that its neighbours keep their zeros.
  EXPECT_EQ(file.substr(354, 177), programmer::encode_preset(expected));
  EXPECT_EQ(file.substr(0, 354), std::string(354, '\0'));
  EXPECT_EQ(file.substr(531), std::string(1770 - 531, '\0'));

  // Each ProgramRun is a new session on the same directory, so the description and the settings
  // can only come from the file. Using a preset skips the questions and asks just for the output
  // name.
  ProgramRun second(f.services);
  second.run("Hello<Enter>  World" + kOpenPresets);
  EXPECT_EQ(list_row(second.session, 9), padded(" 3) Screens for menus").substr(0, 49));
  ProgramRun third(f.services);
  third.run("Hello<Enter>  World" + kOpenPresets + "U3<Enter>OUT.BAS<Enter>");
  // The caret in the begin text becomes the row number in two places, " 1" and " 2". Trimming acts
  // on the right only, so the blanks before World stay.
  EXPECT_EQ(file_bytes(f.dir.path() / "OUT.BAS"),
            " 100 Put( 1,1,\"Hello\")\r\n 110 Put( 2,1,\"  World\")\r\n");
  EXPECT_EQ(third.session.screen_row(25), kEditorLabels);
}

TEST(Presets, SavedFromTheFirstQuestionHoldsResetFlagsAndKeptValues) {
  Fixture f;
  ProgramRun p(f.services);
  // The first F4 writes O.BAS and leaves its settings behind. The second F4 goes to the presets
  // before any question is answered: the flags have been reset by then, while the texts, the
  // increment and the advanced start number remain.
  p.run("x<F4>" + kWorkedAnswers + "O.BAS<Enter><Wait><F4>" + "<F2><Enter>s1<Enter>kept<Enter>");
  const programmer::PresetRecord r =
      programmer::decode_preset(file_bytes(f.presets()).substr(0, 177));
  EXPECT_EQ(r.description, "kept" + std::string(36, ' '));
  EXPECT_EQ(r.number_lines, 0);
  EXPECT_EQ(r.right_trim, 0);
  EXPECT_EQ(r.quoted, 0);
  EXPECT_EQ(r.active_area_only, 0);
  EXPECT_EQ(r.offset, 0);
  EXPECT_EQ(r.start_text, " 110 ");  // one line was written from 100
  EXPECT_EQ(r.increment, 10);
  // Texts come back from the record filled with blanks to their fixed width: 8 + 52 = 60 here, 1 +
  // 59 = 60 for the end text, and 4 + 36 = 40 for the description.
  EXPECT_EQ(r.begin_text, "Put(^,1," + std::string(52, ' '));
  EXPECT_EQ(r.end_text, ")" + std::string(59, ' '));
  // Saving also updates the list in memory, where preset n has index n - 1.
  EXPECT_EQ(p.session.app().state.programmer.presets.descriptions[0], r.description);
}

TEST(Presets, FiveDigitStartNumberKeepsItsFirstFourDigits) {
  Fixture f;
  {
    ProgramRun p(f.services);
    p.run("<F4>" + answers({"y", "12345", "1", "y", "", "", "0", "n", "y"}) +
          "<F2><Enter>S10<Enter>" + std::string(40, 'd') + "cut off<Enter>");
  }
  // Record 10 starts at 9 * 177 = 1593. Its description field takes 40 characters, so "cut off" is
  // dropped.
  EXPECT_EQ(file_bytes(f.presets()).substr(1593, 40), std::string(40, 'd'));
  // The flag takes two bytes, low byte first. The explicit length 2 keeps the zero byte in the
  // expected string.
  EXPECT_EQ(file_bytes(f.presets()).substr(1593 + 40, 2), std::string("\1\0", 2));
  // The start text follows at 40 + 2 = 42 and holds five characters, one of them the leading
  // blank, so " 12345" is stored as " 1234".
  EXPECT_EQ(file_bytes(f.presets()).substr(1593 + 42, 5), " 1234");
  ProgramRun p(f.services);
  p.run("a<Enter>b" + kOpenPresets + "u10<Enter>N.TXT<Enter>");
  EXPECT_EQ(file_bytes(f.dir.path() / "N.TXT"), " 1234 a\r\n 1235 b\r\n");
}

TEST(Presets, NeverSavedPresetGivesEmptyTextsAndZeros) {
  Fixture f;
  ProgramRun p(f.services);
  // The first output sets every answer to something other than its zero or empty value, so
  // anything preset 7 failed to overwrite would show in PLAIN.TXT or in the settings checked
  // below.
  p.run("ab<F4>" + answers({"y", "5", "5", "y", "BEGIN", "END", "3", "y", "y", "ONE.TXT"}) +
        "<Wait>" + kOpenPresets + "U7<Enter>PLAIN.TXT<Enter>");
  // With all flags zero there is no numbering, trimming or limit to the active area, so all 24
  // rows are written at full width, blank ones included.
  std::string expected = padded("ab") + "\r\n";
  for (int r = 2; r <= 24; ++r) expected += padded("") + "\r\n";
  EXPECT_EQ(file_bytes(f.dir.path() / "PLAIN.TXT"), expected);
  const programmer::OutputSettings& out = p.session.app().state.programmer.output;
  EXPECT_EQ(out.start_text, " 0");  // zero after 24 lines of increment 0
  EXPECT_EQ(out.begin_text, "");
  EXPECT_EQ(out.end_text, "");
}

TEST(Presets, OnlySAndUChooseAndNumbersOutsideOneToTenAreAskedAgain) {
  Fixture f;
  ProgramRun p(f.services);
  // None of these keys is a choice, so the cursor still waits at the same place on row 5.
  p.run(kOpenPresets + "xq1<F2><Enter> ");
  EXPECT_NE(p.session.screen_row(5).find("<S>ave current"), std::string::npos);
  EXPECT_EQ(p.session.cursor_row(), 5);
  EXPECT_EQ(p.session.cursor_col(), 56);

  struct Case {
    const char* choice;
    const char* question;
    int answer_col;
  };
  // The answer column is the length of the question plus 4: 39 + 4 = 43 for saving and 18 + 4 = 22
  // for using.
  const Case cases[] = {{"s", "Save current settings as preset Number:", 43},
                        {"S", "Save current settings as preset Number:", 43},
                        {"u", "Use preset Number:", 22},
                        {"U", "Use preset Number:", 22}};
  for (const Case& c : cases) {
    Fixture g;
    ProgramRun q(g.services);
    q.run(kOpenPresets + c.choice + answers({"0", "11", "-1"}));
    const std::string row5 = q.session.screen_row(5);
    EXPECT_NE(row5.find(c.question), std::string::npos) << c.choice;
    EXPECT_EQ(row5.find("<S>ave"), std::string::npos) << c.choice;  // 60 blanks first
    EXPECT_EQ(q.session.cursor_row(), 5) << c.choice;
    EXPECT_EQ(q.session.cursor_col(), c.answer_col) << c.choice;
    EXPECT_EQ(q.session.screen_row(17).find("Description"), std::string::npos) << c.choice;
  }
  Fixture h;
  ProgramRun r(h.services);
  // The refused 11 leaves the question open, and the 10 after it is accepted as the upper limit.
  // Only then does the description field appear, 40 underscores wide.
  r.run(kOpenPresets + "s" + answers({"11", "10"}));
  EXPECT_NE(r.session.screen_row(17).find("Description:" + std::string(40, '_')),
            std::string::npos);
  EXPECT_EQ(r.session.cursor_row(), 17);
  EXPECT_EQ(r.session.cursor_col(), 16);
}

TEST(Presets, HelpAndMainStayActiveOnThePresetScreen) {
  Fixture f;
  ProgramRun p(f.services);
  p.run("x" + kOpenPresets + "<F10>");
  EXPECT_EQ(p.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(p.session.screen_row(1), padded("x"));
  EXPECT_EQ(file_bytes(f.presets()), std::string(1770, '\0'));

  Fixture g;
  ProgramRun q(g.services);
  // The 2 is typed but help is opened before Enter confirms it, and the script ends back at the
  // first question with nothing saved.
  q.run(kOpenPresets + "s2<F1><Enter><Esc><Esc><Esc>");
  EXPECT_NE(q.session.screen_row(5).find("Number Lines (y/n):"), std::string::npos);
  EXPECT_EQ(q.session.screen_row(25),
            "1Help   2Preset 3       4       5       6       7       8       9       10Main  ");
  EXPECT_EQ(q.session.cursor_col(), 24);
  EXPECT_EQ(file_bytes(g.presets()), std::string(1770, '\0'));

  // During the description too.
  Fixture h;
  ProgramRun r(h.services);
  // F10 drops the half-typed description, so the Enter after it reaches the editor and does not
  // complete the save.
  r.run(kOpenPresets + "s2<Enter>desc<F10><Enter>");
  EXPECT_EQ(r.session.screen_row(25), kEditorLabels);
  EXPECT_EQ(file_bytes(h.presets()), std::string(1770, '\0'));
}

TEST(Presets, DescriptionsAsReadWithZeroBytesShownAsBlanks) {
  Fixture f;
  std::string file(100, '\0');  // a short file: the rest reads as zeros, nothing is rewritten
  file.replace(0, 5, std::string("a\0b  ", 5));
  // The file has to be there before the program starts, so that start-up finds it and leaves its
  // 100 bytes alone.
  put_file(f.presets(), file);
  ProgramRun p(f.services);
  p.run(kOpenPresets);
  EXPECT_EQ(list_row(p.session, 7), padded(" 1) a b").substr(0, 49));
  // The row starts at column 2 with " 1) a", which puts the a in column 6 and the zero byte in
  // column 7.
  EXPECT_EQ(p.session.screen_char(7, 7), ' ');
  EXPECT_EQ(file_bytes(f.presets()), file);
  // Blanks replace zero bytes on the screen only; the list in memory keeps the 40 bytes as read.
  EXPECT_EQ(p.session.app().state.programmer.presets.descriptions[0],
            std::string("a\0b  ", 5) + std::string(35, '\0'));
}

TEST(Presets, FailuresAreShownAndTheEditorComesBack) {
  struct Case {
    const char* name;
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"save", "S4<Enter>d<Enter>", "Can't save: is a directory"},
      {"use", "U4<Enter>", "Can't read: is a directory"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // A directory under the file's name makes reading and saving fail even for the superuser, whom
    // file permissions would not stop.
    fs::create_directory(f.presets());
    ProgramRun p(f.services);
    p.run("x" + kOpenPresets + c.script + "OUT.BAS<Enter>");
    // This must be an ASSERT, because the checks below index the first recorded pause.
    ASSERT_EQ(p.prompt_at_pause.size(), 1u) << c.name;
    EXPECT_NE(p.prompt_at_pause[0].find(c.message), std::string::npos) << c.name;
    EXPECT_EQ(p.attr_at_pause[0], 140) << c.name;
    EXPECT_EQ(p.session.bells(), 1) << c.name;
    EXPECT_EQ(p.session.screen_row(25), kEditorLabels) << c.name;
    // No output file: the name typed afterwards went into the page.
    EXPECT_FALSE(fs::exists(f.dir.path() / "OUT.BAS")) << c.name;
    EXPECT_EQ(p.session.grid_row(1), padded("xOUT.BAS")) << c.name;
    // Index 3 is preset 4: a failed save must not leave the new description in the list.
    EXPECT_EQ(p.session.app().state.programmer.presets.descriptions[3], std::string(40, '\0'))
        << c.name;
  }
}

}  // namespace
