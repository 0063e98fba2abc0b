// Block mode on key scripts: the corners, the selection shown, the commands at the page edges,
// carrying and putting down, leaving with nothing done, Clip and the block help.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "block_support.h"
#include "blocks/block_cells.h"
#include "blocks/clip_file.h"
#include "console/display.h"
#include "drawing_support.h"
#include "failing_file_system.h"
#include "harness.h"

namespace {

using test_support::go_to;
using test_support::padded;
using test_support::Session;
using test_support::times;

using test_support::kBlockLabels;
using test_support::kCarryLabels;
using test_support::kEditorLabels;
using test_support::kLetters;
using test_support::run_on_lettered_page;

using test_support::file_bytes;

// A lone corner leaves no trace on the page. One bell is the only sign of it, and the soft-key
// labels, the attributes and the typed text must all stay as they were.
TEST(Blocks, TheFirstAltBMarksACornerWithTheBellOnly) {
  Session s;
  s.run("ab<A-b>");
  EXPECT_EQ(s.bells(), 1);
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
  EXPECT_EQ(s.screen_attr(1, 1), console::kNormalAttribute);
  EXPECT_EQ(s.grid_row(1), padded("ab"));
}

TEST(Blocks, TheSecondAltBShowsTheBlockInReverseVideoWithItsKeys) {
  Session s;
  // Typing ends at (2,7), so the first corner is set at (1,5) and the second at (2,2). These are
  // the upper right and lower left corners, so the block (1,2)-(2,5) shows that corners may be
  // given in any order.
  s.run("abcdef<Enter>ghijkl<Up><Left><Left><A-b><Down><Left><Left><Left><A-b>");
  EXPECT_EQ(s.screen_row(25), kBlockLabels);
  // The loops run one row below the block and one column past it on either side, so a highlight
  // that is a cell too large fails as well as one that is too small.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 6; ++c) {
      const bool inside = r <= 2 && c >= 2 && c <= 5;
      ASSERT_EQ(s.screen_attr(r, c), inside ? console::kReverseVideo : console::kNormalAttribute)
          << r << "," << c;
    }
  }
  // Highlighting changes attributes only: the characters stay readable, and the cursor stays on
  // the corner marked last.
  EXPECT_EQ(s.screen_row(1), padded("abcdef"));
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_col(), 2);
  // Typed keys do nothing while the block is up.
  Session typed;
  typed.run("abc<A-b><Left><A-b>xy<Ins><Wait>");
  EXPECT_EQ(typed.grid_row(1), padded("abc"));
}

struct CommandCase {
  const char* name;
  std::string keys;                               // from a lettered page with the cursor at (1,1)
  std::vector<std::pair<int, std::string>> rows;  // rows expected, others unchanged
  // Where the cursor must end, for the editor and the terminal alike. Erase and Fill leave it on
  // the second corner, while Copy and Move leave it where the block's upper left cell was last put
  // down.
  int cursor_row, cursor_col;
};

TEST(Blocks, EachCommandAtThePageEdgesNeverWritesOutsideThePage) {
  const std::string bottom_right = go_to(23, 79) + "<A-b><Down><Right><A-b>";  // (23,79)-(24,80)
  const std::string top_left = "<A-b><Right><Right><Down><A-b>";               // (1,1)-(2,3)
  const std::string a80(80, 'a'), b80(80, 'b'), w80(80, 'w'), x80(80, 'x');
  // Carrying starts with the cursor on the block's upper left cell, not on the second corner, so
  // 23 Downs from row 1 reach row 24 and 78 Rights from column 1 reach column 79, where two of the
  // three columns still fit. Copy goes on carrying after Enter and needs Esc to end, but Move ends
  // with Enter. The move by one cell shows that the old place is blanked before the block is
  // written: row 1 becomes a blank and then "aaa", which blanking afterwards would wipe out in
  // columns 2 and 3.
  const CommandCase cases[] = {
      {"erase the bottom right corner",
       bottom_right + "<F4>",
       {{23, w80.substr(0, 78) + "  "}, {24, x80.substr(0, 78) + "  "}},
       24,
       80},
      {"fill the top left corner",
       top_left + "<F5>%",
       {{1, "%%%" + a80.substr(3)}, {2, "%%%" + b80.substr(3)}},
       2,
       3},
      {"copy carried past row 24 is cut at the soft-key row",
       top_left + "<F2>" + times(23, "<Down>") + "<Enter><Esc>",
       {{24, "aaa" + x80.substr(3)}},
       24,
       1},
      {"copy carried past column 80 is cut",
       top_left + "<F2><Down><Down>" + times(78, "<Right>") + "<Enter><Esc>",
       {{3, std::string(78, 'c') + "aa"}, {4, std::string(78, 'd') + "bb"}},
       3,
       79},
      {"move leaves blanks behind",
       top_left + "<F3><Down><Down><Enter>",
       {{1, "   " + a80.substr(3)},
        {2, "   " + b80.substr(3)},
        {3, "aaa" + std::string(77, 'c')},
        {4, "bbb" + std::string(77, 'd')}},
       3,
       1},
      {"move over itself by one cell",
       top_left + "<F3><Right><Enter>",
       {{1, " aaa" + a80.substr(4)}, {2, " bbb" + b80.substr(4)}},
       1,
       2},
      {"move past the corner keeps what fits",
       bottom_right + "<F3><Right><Enter>",
       {{23, w80.substr(0, 78) + " w"}, {24, x80.substr(0, 78) + " x"}},
       23,
       80},
  };
  for (const CommandCase& c : cases) {
    Session s({kLetters});
    run_on_lettered_page(s, c.keys);
    // Rows that a case does not name are expected to keep their own letters, so a stray write
    // anywhere on the page is caught. The text is plain ASCII, so the grid's bytes and the
    // screen's UTF-8 can be compared with the same string.
    for (int r = 1; r <= 24; ++r) {
      const std::string expected = test_support::expected_lettered_row(r, c.rows);
      ASSERT_EQ(s.grid_row(r), expected) << c.name << ", row " << r;
      ASSERT_EQ(s.screen_row(r), expected) << c.name << ", row " << r;
      // Column 1 belongs to the block in the cases that start from the top left corner, so this
      // shows that no reverse video is left behind once the command is over.
      ASSERT_EQ(s.screen_attr(r, 1), console::kNormalAttribute) << c.name;
    }
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.name;
    EXPECT_EQ(s.editor().cursor_row, c.cursor_row) << c.name;
    EXPECT_EQ(s.editor().cursor_col, c.cursor_col) << c.name;
    EXPECT_EQ(s.cursor_row(), c.cursor_row) << c.name;
    EXPECT_EQ(s.cursor_col(), c.cursor_col) << c.name;
  }
}

TEST(Blocks, FillingTheWholePageCornerToCorner) {
  Session s({kLetters});
  // Left from (1,1) wraps round to (24,80), which makes the second corner the opposite end of the
  // page with a single key.
  run_on_lettered_page(s, "<A-b><Left><A-b><F5>=");
  for (int r = 1; r <= 24; ++r) ASSERT_EQ(s.grid_row(r), std::string(80, '=')) << r;
  EXPECT_EQ(s.screen_row(24), std::string(80, '='));
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
}

TEST(Blocks, ACarriedBlockIsShownOverThePageAndNeverOverTheSoftKeyRow) {
  Session s({kLetters});
  // The block (1,1)-(2,2) is lifted from its upper left cell, so 23 Downs and one Right put that
  // cell at (24,2).
  run_on_lettered_page(s, "<A-b><Right><Down><A-b><F3>" + times(23, "<Down>") + "<Right>");
  EXPECT_EQ(s.screen_row(25), kCarryLabels);
  // The block's first row stands at (24, 2); its second row would be row 25.
  EXPECT_EQ(s.screen_row(24), "x" + std::string("aa") + std::string(77, 'x'));
  EXPECT_EQ(s.screen_attr(24, 2), console::kReverseVideo);
  EXPECT_EQ(s.screen_attr(24, 4), console::kNormalAttribute);
  // Moving lifts the block: its cells show blank where it was.
  EXPECT_EQ(s.screen_row(1), "  " + std::string(78, 'a'));
  // The grid still has its letters while the screen shows blanks: a move changes the page only
  // when the block is put down, which is what lets Esc drop it without any repair.
  EXPECT_EQ(s.grid_row(1), std::string(80, 'a'));
  EXPECT_EQ(s.cursor_row(), 24);
  EXPECT_EQ(s.cursor_col(), 2);
}

TEST(Blocks, EscOrF10PutNothingDownAndGiveTheEditorBack) {
  // The endings leave from each stage: carrying a copy, carrying a move, the block just selected,
  // and the fill prompt. Esc at the fill prompt only goes back to the block, so that script needs
  // F10 as well to reach the editor, whereas Esc while carrying leaves block mode at once.
  const char* const endings[] = {"<F2><Down><Esc>", "<F3><Down><F10>", "<Esc>",
                                 "<F10>",           "<F5><Esc><F10>",  "<F3><Esc>"};
  for (const char* ending : endings) {
    Session s({kLetters});
    run_on_lettered_page(s, "<A-b><Right><Down><A-b>" + std::string(ending) + "<Wait>z");
    EXPECT_EQ(s.grid_row(1), std::string(80, 'a')) << ending;
    // The z lands at (2,2), the second corner, so the cursor goes back there even from a carry
    // that had moved it elsewhere. It also proves that typing reaches the editor again.
    EXPECT_EQ(s.grid_row(2), "bz" + std::string(78, 'b')) << ending;
    EXPECT_EQ(s.grid_row(3), std::string(80, 'c')) << ending;
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << ending;
    EXPECT_EQ(s.screen_attr(1, 2), console::kNormalAttribute) << ending;
  }
}

TEST(Blocks, FillTakesAKeyThatTypesACharacter) {
  Session s;
  // The cursor stands at (1,4) after the text, so the block is columns 2 to 4: the two letters
  // "bc" and the blank after them.
  s.run("abc<A-b><Left><Left><A-b><F5>");
  EXPECT_NE(s.screen_row(22).find("Fill with which key?"), std::string::npos) << s.screen_row(22);
  Session refused;
  // Enter, Tab, F1, Up and the double quote are each refused with a bell and leave the prompt
  // waiting, so the asterisk after them still fills the block.
  refused.run("abc<A-b><Left><Left><A-b><F5><Enter><Tab><F1><Up><Click 3 3>\"*");
  // The first corner, five keys that are no character; a click is passed over.
  EXPECT_EQ(refused.bells(), 1 + 5);
  EXPECT_EQ(refused.grid_row(1), padded("a***"));
  Session graphics;
  // In graphics mode the prompt takes F3 as the character that key types, not as the block command
  // Move.
  graphics.run("<F8>abc<A-b><Left><Left><A-b><F5><F3>");
  EXPECT_EQ(graphics.grid_row(1), padded("a\xc0\xc0\xc0"));
}

TEST(Blocks, ClipSendsTheBlockToTheClipboardAndTheBlockFile) {
  Session s;
  // The corners are (2,3) and (1,1). The second row is one letter shorter than the block is wide,
  // so its trailing blank must be kept, and each row, the last one too, ends in a newline. The
  // text leaves as UTF-8, not as the grid's code page 437 bytes.
  s.run("Ab═d<Enter>ef<A-b><Up><Left><Left><A-b><F6>");
  const std::string text = "Ab═\nef \n";
  ASSERT_EQ(s.clipboard().size(), 1u);
  EXPECT_EQ(s.clipboard()[0], text);
  EXPECT_EQ(file_bytes(s.clip_file()), text);
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
  // Clip changes no cell, so undo takes back the typing before it.
  Session undone;
  // Had Clip added a step to the undo history, Alt+Z would take back that step and "Ab" would
  // still be on the page.
  undone.run("Ab<Right><A-b><A-b><F6><A-z>");
  EXPECT_EQ(undone.grid_row(1), padded(""));
}

// The block file is its owner's alone, a new one and one an older version left readable to all.
TEST(Blocks, TheClipFileIsReadableByItsOwnerOnly) {
  for (const bool existed : {false, true}) {
    Session s;
    const std::filesystem::path file = s.clip_file();
    if (existed) {
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << "old";
      ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    }
    s.run("ab<A-b><Left><Left><A-b><F6>");
    EXPECT_EQ(file_bytes(file), "ab \n") << existed;
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission bits with the set-id and sticky
    // ones, so the mode must match exactly.
    EXPECT_EQ(info.st_mode & 07777, 0600u) << existed;
    ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
    // The folder's mode is checked only when the program made the folder itself. In the other case
    // the test made it, with whatever mode the umask gave.
    if (!existed) {
      EXPECT_EQ(info.st_mode & 07777, 0700u);
    }
  }
}

// A state folder that others may write in, or that leads to one, is not trusted with the block.
TEST(Blocks, TheClipFileGoesIntoNoFolderOthersCanWriteIn) {
  Session s;
  const std::filesystem::path file = s.clip_file();
  std::filesystem::create_directories(file.parent_path());
  // The mode is set with chmod because the umask would cut it down if it were asked for when the
  // folder is made.
  ASSERT_EQ(chmod(file.parent_path().c_str(), 0777), 0);
  s.run("ab<A-b><Left><Left><A-b><F6>");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(s.clipboard().size(), 1u) << "the terminal's clipboard has it all the same";
}

TEST(Blocks, AClipFileThatCannotBeWrittenIsSaidSo) {
  test_support::TempDir dir;
  test_support::TestServices services(dir.path());
  Session s({}, services);
  std::string shown_at_pause;
  // The message is on screen only during the pause, so the hook copies row 22 from inside the
  // sleep. By the time run returns, the row is blank again.
  services.on_sleep = [&] { shown_at_pause = s.screen_row(22); };
  // No folder can be made under /proc, even by root, so the write fails whoever runs the test.
  s.app().state.blocks.clip_file = "/proc/vistrel-no-such/clip.txt";
  s.run("ab<A-b><A-b><F6>");
  EXPECT_EQ(s.clipboard().size(), 1u);
  EXPECT_NE(shown_at_pause.find("Can't save: "), std::string::npos) << shown_at_pause;
  EXPECT_EQ(s.screen_row(22), padded(""));
  EXPECT_EQ(s.screen_row(25), kEditorLabels);
}

// A symbolic link where the block file goes is replaced by the new file: what it points to, a
// file or nothing, is left as it was.
TEST(Blocks, ALinkInTheClipFilesPlaceIsReplacedNotFollowed) {
  for (const bool target_exists : {true, false}) {
    test_support::TempDir elsewhere;
    const std::filesystem::path target = elsewhere.path() / "notes.txt";
    if (target_exists) {
      test_support::put_file(target, "keep");
      ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    }
    Session s;
    const std::filesystem::path file = s.clip_file();
    std::filesystem::create_directories(file.parent_path());
    // The folder is closed to others explicitly, since a loose umask could leave it open to
    // writing, and then the block would be refused before the link was ever met.
    ASSERT_EQ(chmod(file.parent_path().c_str(), 0700), 0);
    std::filesystem::create_symlink(target, file);
    s.run("ab<A-b><Left><Left><A-b><F6>");
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << target_exists;
    EXPECT_EQ(file_bytes(file), "ab \n") << target_exists;
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << target_exists;
    // A dangling link must not bring its target into being, so a target that was absent has to be
    // absent still.
    EXPECT_EQ(std::filesystem::exists(target), target_exists);
    if (target_exists) {
      EXPECT_EQ(file_bytes(target), "keep");
      ASSERT_EQ(stat(target.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0644u);
    }
  }
}

// A block file that cannot be written says why, in the prompt box, and the old one stays whole.
TEST(Blocks, AClipFileThatCannotBeWrittenSaysWhy) {
  using Call = os::FileSystem::Call;
  struct Case {
    Call call;
    int error;
    const char* reason;
  };
  // The cases fail at different stages of saving: making the file, writing, syncing and renaming.
  // ENOSPC and EDQUOT share one message, since a used-up quota is a full disk to the user.
  const Case cases[] = {
      {Call::kWrite, ENOSPC, "Can't save: disk full"},
      {Call::kSync, EIO, "Can't save: disk error"},
      {Call::kCreate, EDQUOT, "Can't save: disk full"},
      {Call::kRename, EROFS, "Can't save: read-only disk"},
  };
  for (const Case& c : cases) {
    test_support::TempDir dir;
    test_support::FailingFileSystem fs;
    test_support::TestServices services(dir.path(), fs);
    // Made beforehand, so that start-up makes no file and meets no failure.
    test_support::put_file(services.program_directory() / "PRESETS.VR", std::string(1770, 'p'));
    Session s({}, services);
    const std::filesystem::path file = s.clip_file();
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(chmod(file.parent_path().c_str(), 0700), 0);
    test_support::put_file(file, "old");
    std::string shown;
    services.on_sleep = [&] {
      // Only the first pause is kept, so a later one cannot overwrite the message.
      if (shown.empty()) shown = s.screen_row(22);
    };
    fs.fail_always(c.call, c.error);
    s.run("ab<A-b><Left><Left><A-b><F6>");
    EXPECT_NE(shown.find(c.reason), std::string::npos) << c.reason << ": " << shown;
    // The old text survives a failure at any of these stages because the new text is not written
    // over the file in place; the rename comes last.
    EXPECT_EQ(file_bytes(file), "old") << c.reason;
    EXPECT_EQ(s.clipboard().size(), 1u) << c.reason;
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.reason;
  }
}

TEST(Blocks, ClipFileLiesInTheStateFolder) {
  // An absolute state folder is used as it is. A null or relative one falls back to .local/state
  // under the home folder, and with neither there is no path at all, only an empty string.
  EXPECT_EQ(blocks::clip_file_path("/x/state", "/home/u"), "/x/state/vistrel/clip.txt");
  EXPECT_EQ(blocks::clip_file_path(nullptr, "/home/u"), "/home/u/.local/state/vistrel/clip.txt");
  EXPECT_EQ(blocks::clip_file_path("relative", "/home/u"), "/home/u/.local/state/vistrel/clip.txt");
  EXPECT_EQ(blocks::clip_file_path(nullptr, nullptr), "");
}

TEST(Blocks, TheHelpPageAndBackToTheBlock) {
  Session s;
  s.run("abc<A-b><Left><A-b><F1>");
  EXPECT_NE(s.screen_row(3).find("Block Help"), std::string::npos) << s.screen_row(3);
  EXPECT_NE(s.screen_row(9).find("F2 = Copy the block."), std::string::npos) << s.screen_row(9);
  Session back;
  back.run("abc<A-b><Left><A-b><F1><Esc>");
  EXPECT_EQ(back.screen_row(25), kBlockLabels);
  EXPECT_EQ(back.screen_attr(1, 3), console::kReverseVideo);
  EXPECT_EQ(back.screen_attr(1, 1), console::kNormalAttribute);
  Session carried;
  // Esc closes the help page but not the carry. The block is "c" and a blank, picked up at (1,3);
  // one Left and Enter put it at (1,2), which turns "abc" into "ac". A lost carry would leave
  // "abc".
  carried.run("abc<A-b><Left><A-b><F2><F1><Esc><Left><Enter>");
  EXPECT_EQ(carried.grid_row(1), padded("ac"));
}

TEST(Blocks, InGraphicsModeTheSetKeysComeBackAfterwards) {
  Session s;
  // While the block is up F4 erases, but afterwards F1 types its graphics character again. Erasing
  // leaves the cursor at (1,2), so the character stands right after the "a".
  s.run("<F8>ab<A-b><Left><A-b><F4><Wait><F1>");
  EXPECT_EQ(s.grid_row(1), padded("a\xda"));
  EXPECT_EQ(s.display().key_label(1), "  \xda  ");
}

}  // namespace
