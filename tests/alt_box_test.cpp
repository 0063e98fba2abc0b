// The AltBox screen on key scripts: the two screens as pictures, the eight styles, the
// user-defined entry and the way back to the editor.
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "harness.h"

namespace {

using test_support::padded;
using test_support::Session;

using test_support::go_to;
using test_support::move_by;
using test_support::screen_line;
using test_support::times;

// An Alt+Home box from (3, 5) to (6, 12), from the top left corner of the page.
const std::string kSpecialBox = go_to(3, 5) + "<A-Home>" + move_by(3, 7) + "<PgDn>";

// One Enter for each of the six entries, which completes the user-defined screen and returns to
// the editor.
const std::string kSixEnters = "<Enter><Enter><Enter><Enter><Enter><Enter>";

// The display rows 1 to 25 with trailing blanks left off.
std::vector<std::string> picture_of(const Session& s) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 25; ++r) {
    // Trimming byte by byte cannot split a box character, because no byte of a multi-byte UTF-8
    // sequence equals a space. A wholly blank row becomes an empty string, the form the expected
    // pictures use.
    std::string row = s.screen_row(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

// Fills up with empty strings so that a picture can leave out its blank last rows. A list longer
// than count would lose its end, so count has to stay at the 25 rows that picture_of returns.
std::vector<std::string> with_blank_rows_to(std::vector<std::string> rows, size_t count) {
  rows.resize(count);
  return rows;
}

// Twenty rows are written out and five blank ones added, so row 25 is expected to be empty as
// well: the soft key labels are gone while this screen is up.
const std::vector<std::string> kSelectionScreen = with_blank_rows_to(
    {
        "",
        "                            ┌─────────────────────┐",
        "                            │Special Box Selection│",
        "                            └─────────────────────┘",
        "",
        "",
        "",
        "",
        "         ╔║╗      ╒═╕      ╓─╖     ███     ░░░     ▓▓▓     ╬═╬     ┼─┼",
        "         ═ ═      │ │      ║ ║     █ █     ░ ░     ▓ ▓     ║ ║     │ │",
        "         ╚║╝      ╘═╛      ╙─╜     ███     ░░░     ▓▓▓     ╬═╬     ┼─┼",
        "",
        "          1        2        3       4       5       6       7       8",
        "",
        "",
        "          ╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗                         ╔≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╗",
        "          ║ User Defined ║                         ║ Return to Main ║",
        "          ╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝                         ╚≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡≡╝",
        "",
        "                  9                                         X",
    },
    25);

// Each key in the table stands beside the character it gives, whose code is the key's own plus
// 128: A is 65 and gives 193, ┴. The doubled backslash in the last row is one column on the
// screen.
const std::vector<std::string> kUserEntryScreen = with_blank_rows_to(
    {
        "│ A┴ │ M═ │ Y┘ │ kδ │ w≈ │ 8╕ │ -¡ │ :║ │",
        "│    │    │    │    │    │    │    │    │╔═════════════════════════════════╗",
        "│ B┬ │ N╬ │ Z┌ │ l∞ │ x° │ 9╣ │ _▀ │ ;╗ │║ User Defined Box Entry Graphics ║",
        "│    │    │    │    │    │    │    │    │╚═════════════════════════════════╝",
        "│ C├ │ O╧ │ aß │ mφ │ y∙ │ !í │ +½ │    │",
        "│    │    │    │    │    │    │    │    │",
        "│ D─ │ P╨ │ bΓ │ nε │ z· │ @└ │ =╜ │ 'º │",
        "│    │    │    │    │    │    │    │    │",
        "│ E┼ │ Q╤ │ cπ │ o∩ │ 0░ │ #ú │ ~■ │ <╝ │",
        "│    │    │    │    │    │    │    │    │ Draw Your Box Here. Press <ENTER>",
        "│ F╞ │ R╥ │ dΣ │ p≡ │ 1▒ │ $ñ │ `α │ ,¼ │ When Done with EACH Choice.",
        "│    │    │    │    │    │    │    │    │",
        "│ G╟ │ S╙ │ eσ │ q± │ 2▓ │ %Ñ │ {√ │ >╛ │  UL:",
        "│    │    │    │    │    │    │    │    │  UR:",
        "│ H╚ │ T╘ │ fµ │ r≥ │ 3│ │ ^▐ │ [█ │ .« │  LL:",
        "│    │    │    │    │    │    │    │    │  LR:",
        "│ I╔ │ U╒ │ gτ │ s≤ │ 4┤ │ &ª │ }² │ ?┐ │  VS:",
        "│    │    │    │    │    │    │    │    │  HS:",
        "│ J╩ │ V╓ │ hΦ │ t⌠ │ 5╡ │ *¬ │ ]▌ │ /» │",
        "│    │    │    │    │    │    │    │    │  UL,UR = Upper Corners",
        "│ K╦ │ W╫ │ iΘ │ u⌡ │ 6╢ │ (¿ │ |ⁿ │    │  LL,LR = Lower Corners",
        "│    │    │    │    │    │    │    │    │  VS = Vertical Side",
        "│ L╠ │ X╪ │ jΩ │ v÷ │ 7╖ │ )⌐ │ \\▄ │    │  HS = Horizontal Side",
    },
    25);

using test_support::kEditorLabels;

// The six entries of the special box: upper left, upper right, lower left, lower right,
// vertical side, horizontal side; 0 stands for an empty entry.
std::array<int, 6> entries_of(Session& s) {
  // Reads the chosen characters from the application's state, so a test can check a choice without
  // drawing a box.
  std::array<int, 6> out{};
  const auto& box = s.app().state.drawing.special_box.entries;
  for (size_t i = 0; i < 6; ++i) out[i] = box[i] ? *box[i] : 0;
  return out;
}

// The text typed first must not show through: the expected row 1 is blank although the page holds
// abc there.
TEST(AltBoxScreen, ScreenPicture) {
  Session s;
  s.run("abc<F3>");
  EXPECT_EQ(picture_of(s), kSelectionScreen);
  EXPECT_FALSE(s.display().cursor().visible);
  EXPECT_FALSE(s.display().key_labels_shown());
}

TEST(AltBoxScreen, UserDefinedEntryPicture) {
  Session s;
  s.run("<F3>9");
  EXPECT_EQ(picture_of(s), kUserEntryScreen);
  // Row 13 is the UL: line and its colon stands in column 46, so the first character goes in
  // column 47. The position is checked although the cursor is hidden.
  EXPECT_EQ(s.cursor_row(), 13);
  EXPECT_EQ(s.cursor_col(), 47);
  EXPECT_FALSE(s.display().cursor().visible);
}

// Tests one box cell by cell, so that a mix-up between the six entries and the places they are
// drawn in shows up.
TEST(AltBoxScreen, StyleTwoDrawsItsBox) {
  Session s;
  s.run("<F3>2" + kSpecialBox);
  EXPECT_EQ(s.grid(3, 5), 213);
  EXPECT_EQ(s.grid(3, 12), 184);
  EXPECT_EQ(s.grid(6, 5), 212);
  EXPECT_EQ(s.grid(6, 12), 190);
  // Columns 6 to 11 lie strictly between the corners at 5 and 12; rows 4 and 5 below do the same
  // for the sides.
  for (int c = 6; c <= 11; ++c) {
    EXPECT_EQ(s.grid(3, c), 205) << c;
    EXPECT_EQ(s.grid(6, c), 205) << c;
  }
  for (int r = 4; r <= 5; ++r) {
    EXPECT_EQ(s.grid(r, 5), 179) << r;
    EXPECT_EQ(s.grid(r, 12), 179) << r;
  }
  EXPECT_EQ(s.screen_char(3, 5), 213);
}

TEST(AltBoxScreen, EveryStyleKey) {
  // Each row is in the order of entries_of: four corners, vertical side, horizontal side. Row 0
  // belongs to key 1, hence the key - 1 below.
  const std::array<int, 6> styles[] = {
      {201, 187, 200, 188, 205, 186}, {213, 184, 212, 190, 179, 205},
      {214, 183, 211, 189, 186, 196}, {219, 219, 219, 219, 219, 219},
      {176, 176, 176, 176, 176, 176}, {178, 178, 178, 178, 178, 178},
      {206, 206, 206, 206, 186, 205}, {197, 197, 197, 197, 179, 196},
  };
  for (int key = 1; key <= 8; ++key) {
    // A new session for each key: a key that did nothing would leave zeros here, not the style of
    // the key before it.
    Session s;
    s.run("<F3>" + std::to_string(key));
    EXPECT_EQ(entries_of(s), styles[key - 1]) << key;
  }
}

// Code 186 is the upright double line and 205 the level one, yet the edges are expected in 186 and
// the sides in 205. The sample for key 1 in kSelectionScreen shows the same, so the picture and
// the drawn box have to change together.
TEST(AltBoxScreen, StyleOneHasItsSidesAndEdgesSwapped) {
  Session s;
  s.run("<F3>1" + kSpecialBox);
  EXPECT_EQ(s.grid(3, 5), 201);
  EXPECT_EQ(s.grid(3, 8), 186);   // top edge
  EXPECT_EQ(s.grid(6, 8), 186);   // bottom edge
  EXPECT_EQ(s.grid(4, 5), 205);   // left side
  EXPECT_EQ(s.grid(5, 12), 205);  // right side
}

TEST(AltBoxScreen, LeavingRedrawsThePageAndBringsTheEditorKeysBack) {
  // A style key closes the screen just as x and X do, so 4 has to pass the same checks.
  for (const char* leave : {"x", "X", "4"}) {
    Session s;
    s.run(std::string("hello<F3>") + leave);
    EXPECT_EQ(s.screen_row(1), padded("hello")) << leave;
    // Blank rows down to 24 prove that nothing of the selection picture is left behind.
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(s.screen_row(r), padded("")) << leave;
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << leave;
    EXPECT_EQ(s.cursor_row(), 1) << leave;
    EXPECT_EQ(s.cursor_col(), 6) << leave;
    EXPECT_TRUE(s.display().cursor().visible) << leave;
    // Ctrl+A is an editor key: after it the ! lands on column 5, over the o of hello. Had the
    // editor's keys not come back, the row would not read hell!.
    Session t;
    t.run(std::string("hello<F3>") + leave + "<C-a>!");
    EXPECT_EQ(t.grid_row(1), padded("hell!")) << leave;
  }
}

TEST(AltBoxScreen, XKeepsTheStyleChosenBefore) {
  Session s;
  // Style 3 is chosen on the first visit; the second and third leave by x and X. The box drawn
  // afterwards must still start with 214, the upper left corner of style 3.
  s.run("<F3>3<F3>x<F3>X" + kSpecialBox);
  EXPECT_EQ(entries_of(s), (std::array<int, 6>{214, 183, 211, 189, 186, 196}));
  EXPECT_EQ(s.grid(3, 5), 214);
}

TEST(AltBoxScreen, OtherKeysAreIgnoredAndTheScreenWaits) {
  Session s;
  s.run("<F3>0q ,<BS><Enter><Esc><F1><F3><F9><F10><Up><Left><Down><Right><A-Home><C-c><A-C>");
  EXPECT_EQ(picture_of(s), kSelectionScreen);
  // All six still empty: no ignored key chose a style, and none is set before the first choice.
  EXPECT_EQ(entries_of(s), (std::array<int, 6>{}));
  EXPECT_FALSE(s.ended());
  // The same kind of keys followed by 2, to show that the screen was still listening and had not
  // merely stopped.
  Session t;
  t.run("<F3>0q<F1><F10><Up><A-Home>2");
  EXPECT_EQ(entries_of(t), (std::array<int, 6>{213, 184, 212, 190, 179, 205}));
  EXPECT_EQ(t.screen_row(25), kEditorLabels);
}

TEST(AltBoxScreen, KeysLeftOnTheHighSlotsDoNotRunWhileTheScreenIsUp) {
  // Graphics mode leaves Ctrl+C, Alt+Del and Alt+Ins on slots 23 to 25.
  Session s;
  s.run("<F8><Esc>ab<Enter>cd<Up><F3><C-c><A-Del><A-Ins>");
  EXPECT_EQ(picture_of(s), kSelectionScreen);
  Session t;
  // The last Alt+Del comes after x, in the editor, and deletes row 1, which moves cd up. Had the
  // Alt+Del pressed on the screen been run or kept for later, a second row would have gone and cd
  // with it.
  t.run("<F8><Esc>ab<Enter>cd<Up><F3><C-c><A-Del><A-Ins>x<A-Del>");
  EXPECT_EQ(t.grid_row(1), padded("cd"));
  EXPECT_EQ(t.grid_row(2), padded(""));
}

struct EntryCase {
  const char* name;
  // Typed from a fresh session, so the entry character starts out empty in every case.
  std::string keys;
  // In the order of entries_of, with 0 for an entry left empty.
  std::array<int, 6> entries;
};

TEST(UserDefinedEntry, EachEntryTakesTheLastKeyBeforeEnter) {
  // The character stays in hand from one entry to the next and from one visit to the next, until
  // another key replaces it. Esc is 27 and gives 155; arrows and function keys give 128. In the
  // case carried between visits the first Enter takes the old 254, then 0, code 48, gives 176 for
  // the other five, and the last Enter is left for the editor.
  const EntryCase cases[] = {
      {"A then five Enters", "<F3>9A" + kSixEnters, {193, 193, 193, 193, 193, 193}},
      {"six Enters at the first visit", "<F3>9" + kSixEnters, {0, 0, 0, 0, 0, 0}},
      {"B C Enter", "<F3>9BC" + kSixEnters, {195, 195, 195, 195, 195, 195}},
      {"a key per entry",
       "<F3>9A<Enter>B<Enter>C<Enter>D<Enter>E<Enter>F<Enter>",
       {193, 194, 195, 196, 197, 198}},
      {"Esc", "<F3>9<Esc>" + kSixEnters, {155, 155, 155, 155, 155, 155}},
      {"arrow", "<F3>9<Right>" + kSixEnters, {128, 128, 128, 128, 128, 128}},
      {"function key", "<F3>9<F1>" + kSixEnters, {128, 128, 128, 128, 128, 128}},
      {"keys of 128 and more are passed over",
       "<F3>9~Ç" + kSixEnters,
       {254, 254, 254, 254, 254, 254}},
      {"carried between visits",
       "<F3>9~" + kSixEnters + "<F3>9<Enter>0" + kSixEnters,
       {254, 176, 176, 176, 176, 176}},
      {"F9 keeps the style", "<F3>2<F9>", {213, 184, 212, 190, 179, 205}},
      {"F9 keeps the entry character",
       "<F3>9~" + kSixEnters + "<F9><F3>9" + kSixEnters,
       {254, 254, 254, 254, 254, 254}},
  };
  for (const EntryCase& c : cases) {
    Session s;
    s.run(c.keys);
    EXPECT_EQ(entries_of(s), c.entries) << c.name;
    // The editor's labels show that the entry screen closed by itself after its sixth Enter.
    EXPECT_EQ(s.screen_row(25), kEditorLabels) << c.name;
  }
}

// Stops in the middle of an entry, before its Enter, to see what is shown while the choice is
// still open.
TEST(UserDefinedEntry, ShowsTheEntryCharacterAsKeysArrive) {
  Session s;
  s.run("<F3>9A<Enter>BC");
  EXPECT_EQ(s.screen_char(13, 47), 193);
  // C has replaced B in the same cell: 67 + 128 = 195. Row 15 stays blank because its entry has
  // not been reached.
  EXPECT_EQ(s.screen_char(14, 47), 195);
  EXPECT_EQ(s.screen_char(15, 47), ' ');
  Session t;
  t.run("<F3>9<Esc>");
  EXPECT_EQ(t.screen_char(13, 47), 155);
  Session u;
  u.run("<F3>9<Up>");
  EXPECT_EQ(u.screen_char(13, 47), 128);
}

TEST(UserDefinedEntry, EmptyEntriesLeaveTheirCellsAlone) {
  Session s;
  // At the first visit the two upper corners stay empty; the other four become 193.
  s.run(go_to(3, 5) + "xxxxxxxx<F3>9<Enter><Enter>A<Enter><Enter><Enter><Enter>" +
        times(8, "<Left>") + "<A-Home>" + move_by(3, 7) + "<PgDn>");
  // The corners at columns 5 and 12 keep their x, while the top edge overwrites the six between
  // them with 193, written \xc1.
  EXPECT_EQ(s.grid_row(3), padded("    x\xc1\xc1\xc1\xc1\xc1\xc1x"));
  EXPECT_EQ(s.grid_row(4), padded("    \xc1      \xc1"));
  EXPECT_EQ(s.grid_row(6), padded("    \xc1\xc1\xc1\xc1\xc1\xc1\xc1\xc1"));
  // The grid holds single bytes and the screen row is compared as text, so the same 193 is written
  // as ┴ here.
  EXPECT_EQ(s.screen_row(3), screen_line("    x┴┴┴┴┴┴x"));
}

}  // namespace
