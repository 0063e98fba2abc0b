// The help screens: each page as the user sees it, and how each help gives the screen and the
// keys back to the mode that called it.
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/pc_key.h"
#include "harness.h"
#include "key_script.h"

namespace {

using test_support::screen_picture;
using test_support::Session;

// A picture as the test writes it: the raw string begins with a line break.
std::string picture(std::string_view drawn) {
  // Dropping that line break lets the drawing start at the left margin of the source. The closing
  // delimiter stands on a line of its own, so a drawing ends with a line break just as
  // screen_picture's last row does. The string must hold at least one character, because substr(1)
  // on an empty view throws.
  return std::string(drawn.substr(1));
}

// Text on row 1, in columns 79 and 80 of row 5 and on rows 22 and 23, where the first page of
// the main help leaves the editor screen in view; the cursor ends at (23, 21).
const std::string kEditorPage =
    "abc<Down><Down><Down><Down><Down><Left><Left><Left><Left><Left>yz"
    "<Up><Up><Up><Up><Up><Up><Up><Up>under the page<Down>row 23";

// Slots 1 to 25, an x for each enabled one.
TEST(MainHelp, FirstPageOverTheEditorScreenSecondOnAClearedOne) {
  // The two pages need two sessions, since run() may be called once per session. The first script
  // stops at the wait of page 1 and the second at the wait of page 2, so the display is read while
  // the page is still up.
  Session first;
  // No key follows F1, so the wait of the first page finds nothing to read. ScriptEnd then unwinds
  // out of the program into run(), and the display keeps the page as it stood at that moment.
  first.run(kEditorPage + "<F1>");
  // The box takes columns 4 to 78, which is why abc is seen to its left on row 1 and yz to its
  // right on row 5. Rows 22 and 23 still show the editor's text, and the prompt on row 24 is grey
  // on black, so its attribute line is empty.
  EXPECT_EQ(screen_picture(first.display()), picture(R"pic(
abc╔[Main Help #1]════════╤════════════════════════╤═════════════════════════╗
   ║ << Function Keys >>  │ << Cursor Movement >>  │   << Intersections >>   ║
   ╟──────────────────────┼────────────────────────┼─────────────────────────╢
   ║ F1 = Help            │ Arrow keys, INSERT,    │ F5 starts intersection  ║
   ║ F2 = File Menu       │ DELETE, TAB and        │ mode. The next key      ║yz
   ║ F3 = Alternate Box   │ BACKSPACE work as      │ typed gives the kind    ║
   ║ F4 = Programmer Menu │ marked on the keys.    │ of junction placed at   ║
   ║ F5 = Intersections   │ CTRL+A Erases left     │ the cursor.             ║
   ║ F6 = Line Draw       │ CTRL+S Erases right    │                         ║
   ║ F7 = Redraw Screen   │ CTRL+W Erases up       │ Valid keys are:         ║
   ║ F8 = Graphics/Text   │ CTRL+Z Erases down     │  a,A,s,S,w,W,z,Z,x,X    ║
   ║ F9 = Clear Screen    │                        │                         ║
   ║ F10 = Exit Program   │                        │ Lower case = single,    ║
   ╟──────────────────────┴────────────────────────┤ upper case = double;    ║
   ║ The ruler line (ALT+R) is non-destructive: it │ X is a four-way cross.  ║
   ║ goes away on a redraw, another ALT+R, or a    │ A, S, W, Z lie like a   ║
   ║ line insert or delete. It is never saved, and │ diamond: W top, A left, ║
   ║ whatever lies under it stays in the screen.   │ S right and Z bottom.   ║
   ║                                               │                         ║
   ╚═══════════════════════════════════════════════╧═════════════════════════╝
                          Drawn using Vistrel
under the page
              row 23
                          Press any key for next page
1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
...YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY



.RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR
)pic"));

  Session second;
  // The x ends the wait of page 1 and is used up by it, which leaves the script empty at the wait
  // of page 2.
  second.run(kEditorPage + "<F1>x");
  // Nothing of the editor's text may be left here: abc would show in column 1 of row 1, yz at the
  // right edge of row 5, and the other two texts on rows 22 and 23. The soft-key line on row 25 is
  // the same as on page 1.
  EXPECT_EQ(screen_picture(second.display()), picture(R"pic(

 ╔[Main Help #2]══════════════════╤═══════╤═══════════════════════════════╗
 ║                                │ Boxes │                               ║
 ║                                └───────┘                               ║
 ║  <HOME> (-) marks the first corner of a single line box.               ║
 ║  <CTRL>+<HOME> (=) marks the first corner of a double line box.        ║
 ║  <ALT>+<HOME> marks the first corner of a special box.                 ║
 ║  <PGDN> marks the opposite corner of all boxes and draws the box.      ║
 ║  The special box is set up in the AltBox screen (F3).                  ║
 ╠════════════════════════════════════════════════════════════════════════╣
 ║                            «« Centering »»                             ║
 ║  <ALT>+'C'  centres the screen contents horizontally.                  ║
 ║  <CTRL>+'C' centres the current line.                                  ║
 ║  <ALT>+'V'  centres the screen contents vertically.                    ║
 ╠════════════════════════════════════════════════════════════════════════╣
 ║                              ΦΦ Misc. ΦΦ                               ║
 ║  <ALT>+<INS> inserts a line at the cursor.                             ║
 ║  <ALT>+<DEL> deletes the current line.                                 ║
 ║  <ALT>+'R'   pops up a ruler on the current line.                      ║
 ║                                                                        ║
 ║  All toggle keys change their labels to show what pressing them will   ║
 ║  do, not their current function.                                       ║
 ╚════════════════════════════════════════════════════════════════════════╝
                  Press any key to return to Vistrel
1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit

.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY

.RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR
)pic"));
}

// A session that types the same page and never opens the help is the reference. Comparing with it
// covers glyphs, attributes, cursor and page grid without writing the editor screen out a second
// time.
TEST(MainHelp, GivesTheEditorBackAsItWas) {
  Session before;
  before.run(kEditorPage);
  Session s;
  // The main help has two pages, so two keys are needed to get out of it: x ends the first wait
  // and y the second. With one key fewer the picture would be that of page 2.
  s.run(kEditorPage + "<F1>xy");
  EXPECT_EQ(screen_picture(s.display()), screen_picture(before.display()));
  EXPECT_EQ(s.display().cursor(), before.display().cursor());
  // The position follows from the script. After yz fills columns 79 and 80 of row 5 the cursor is
  // at (6, 1); eight Ups go through row 1 to row 24 and on to row 22. The 14 characters of "under
  // the page" lead to column 15, Down goes to row 23, and the six characters of "row 23" leave the
  // cursor in column 21.
  EXPECT_EQ(s.display().cursor(), (console::Cursor{23, 21, true, 0, 7}));
  // The editor has slots 1 to 22 enabled and 23 to 25 not. This is written out and not taken from
  // the other session, so a change in the editor's own slots shows up here too.
  EXPECT_EQ(s.enabled_slots(), "xxxxxxxxxxxxxxxxxxxxxx...");
  // The grid is the stored page and the display is what is shown, so equal pictures do not prove
  // an equal page. The 24 rows are the page without the soft-key line.
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(s.grid_row(row), before.grid_row(row)) << row;

  // The two keys that end the pages are thrown away; the keys after them reach the editor,
  // a trapped one included.
  Session typed;
  // If either wait let its key through, row 1 would begin with x or y. Finding q alone in column 1
  // shows that both keys were used up and that the third one was not.
  typed.run("<F1>xyq");
  EXPECT_EQ(typed.grid_row(1), test_support::padded("q"));
  Session menu;
  // Label 2 reads File in the editor and Save in the file menu. Seeing Save therefore proves that
  // F2 was acted on as a trapped key once the help was left, and so that its slot works again.
  menu.run("<F1>xy<F2>");
  EXPECT_EQ(menu.display().key_label(2), "Save");
}

// Each case runs the same script twice: once with function keys ending the waits and once with
// plain letters. A letter has no command attached in a help page, so any difference between the
// two sessions is something that the function key did besides ending the wait.
TEST(HelpWaits, AFunctionKeyEndsTheWaitAndDoesNothingElse) {
  // The two scripts of a case must differ in nothing but the keys that end the waits. The name
  // goes into the failure messages, since the loop runs all cases from the same lines.
  struct Case {
    const char* name;
    std::string with_function_keys;
    std::string with_letters;
  };
  // The keys are chosen so that a leak would leave a trace. F9 and F10 stand for clearing the
  // screen and leaving the program in the editor, and F2 for saving in the file menu. F3 would
  // lower the pen in line draw, and the Right after it would then draw instead of just moving the
  // cursor.
  const Case cases[] = {
      {"main help, F9 and F10", "abc<F1><F9><F10>d", "abc<F1>xxd"},
      {"file help, F2", "abc<F2><F1><F2>", "abc<F2><F1>x"},
      {"line draw help, F3", "abc<F6><F1><F3><Right>", "abc<F6><F1>x<Right>"},
  };
  for (const Case& c : cases) {
    Session keys;
    keys.run(c.with_function_keys);
    Session letters;
    letters.run(c.with_letters);
    // The picture takes in the soft-key line as well, so a key that switched menus or turned a
    // toggle label would be noticed here even when the page itself did not change.
    EXPECT_EQ(screen_picture(keys.display()), screen_picture(letters.display())) << c.name;
    for (int row = 1; row <= 24; ++row) {
      // The grid is checked besides the picture because a command could alter the stored page
      // while the screen in front of it still looks right.
      EXPECT_EQ(keys.grid_row(row), letters.grid_row(row)) << c.name << " row " << row;
    }
    EXPECT_EQ(keys.display().cursor(), letters.display().cursor()) << c.name;
    EXPECT_EQ(keys.enabled_slots(), letters.enabled_slots()) << c.name;
    // ended() turns true when program::run returns. It must stay false in the F10 case above all,
    // as F10 is the editor's key for leaving the program.
    EXPECT_FALSE(keys.ended()) << c.name;
  }
}

// Slots 23 to 25 are not among the function keys, so they need a test of their own. Going into
// graphics mode with F8 and out again with Esc comes before the help, and then Alt+Del and Alt+Ins
// are used as the keys that end its two waits.
TEST(MainHelp, KeysGraphicsModeLeftOnSlots23To25EndItsWaits) {
  // Up brings the cursor from row 2 to row 1, the row that holds "one". An Alt+Del that still
  // deleted lines would therefore remove that text, and an Alt+Ins would push it down, so either
  // leak can be seen in the grid.
  const std::string graphics_used = "one<Enter>two<F8><Esc><Up>";
  Session before;
  before.run(graphics_used);
  Session s;
  s.run(graphics_used + "<F1><A-Del>");
  // screen_row gives UTF-8, so find counts bytes and not columns. The one character before the
  // corner is a blank of one byte, and offset 1 thus means that the box starts in column 2.
  EXPECT_EQ(s.screen_row(2).find("╔[Main Help #2]"), 1u);  // the key ended page 1
  // Alt+Del was spent on the wait: had it also deleted the current line, row 1 would now hold
  // "two".
  EXPECT_EQ(s.grid_row(1), test_support::padded("one"));
  Session done;
  // Alt+Del ends page 1 and Alt+Ins page 2, so this session is back in the editor and can be
  // compared with the one that never opened the help.
  done.run(graphics_used + "<F1><A-Del><A-Ins>");
  EXPECT_EQ(screen_picture(done.display()), screen_picture(before.display()));
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(done.grid_row(row), before.grid_row(row)) << row;
  // The slots are compared with those of the other session and not with a fixed string, because
  // what matters here is that the help leaves them as graphics mode did.
  EXPECT_EQ(done.enabled_slots(), before.enabled_slots());
}

// The file help is opened from the file menu and not from the editor. The first half checks the
// page itself, the second that leaving it leads to the menu with its own labels and slots.
TEST(FileHelp, OverTheEditorScreenThenBackToTheMenu) {
  Session s;
  s.run("abc<F2><F1>");
  // The page paints from column 3, one blank column before its frame, and so covers the c of abc
  // while a and b stay in view. Rows below the frame are left grey on black. The soft-key line
  // keeps the labels of the file menu, which tells the user which mode the help will return to.
  EXPECT_EQ(screen_picture(s.display()), picture(R"pic(
ab ╔[File help]════════════════════════════════════════════╗
   ║ F1 = This help Screen (File operations)               ║
   ║ F2 = Save the screen contents to a file.              ║
   ║ F3 = Load a saved screen file into VISTREL.           ║
   ║ F4 = List the contents of the current directory.      ║
   ║ F10 = Return to the main edit screen.                 ║
   ╟───────────────────────────────────────────────────────╢
   ║ Pressing <ENTER> at the Filename prompt without       ║
   ║ typing anything returns to the main edit screen.      ║
   ║ A name of more than 12 characters causes the          ║
   ║ question to be asked again.                           ║
   ╟───────────────────────────────────────────────────────╢
   ║ Screen files are text: 24 lines of 80 code page 437   ║
   ║ characters, CR LF. A UTF-8 file loads as UTF-8 and is ║
   ║ saved back as UTF-8; a name not loaded or saved this  ║
   ║ run gets code page 437, or UTF-8 and LF with --utf8.  ║
   ╠═══════════════════════════════════════════════════════╣
   ║            This screen drawn using VISTREL            ║
   ╚═══════════════════════════════════════════════════════╝




                  Press any key to return to Vistrel
1Help   2Save   3Load   4Dir    5       6       7       8       9       10Main
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
..YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY





.RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR
)pic"));

  Session menu;
  // The reference stops in the file menu, before any help, with the same text on the page.
  menu.run("abc<F2>");
  Session after;
  after.run("abc<F2><F1>x");
  // Equal pictures mean that the c covered by the help is back and that the labels are still those
  // of the menu. One key is enough, as this help has a single page.
  EXPECT_EQ(screen_picture(after.display()), screen_picture(menu.display()));
  EXPECT_EQ(after.display().cursor(), menu.display().cursor());
  // Slots 1 to 4 and 10 are the ones with a text on the menu's soft-key line: Help, Save, Load,
  // Dir and Main. If the help left with the editor's slots enabled instead, keys without a label
  // would start to act in the menu.
  EXPECT_EQ(after.enabled_slots(), "xxxx.....x...............");
}

// This help is called from line draw mode and has a single page. Three things are checked: the
// page, the return to the mode with its screen and slots, and that the mode still works
// afterwards.
TEST(LineDrawHelp, OnAClearedScreenThenBackToTheMode) {
  Session s;
  s.run("abc<F6><F1>");
  // Column 1 tells whether the screen was cleared. The frame starts in column 2, so the a of abc
  // would still stand before it on row 1 if the page were drawn over the editor screen as the file
  // help is.
  EXPECT_EQ(screen_picture(s.display()), picture(R"pic(
 ┌[Line Draw Help]────────────────────────────────────────────────────────────┐
 │┌───────────────────────────────────┬──────────────────────────────────────┐│
 ││ F1 = This help screen.            │ All edit keys work as they do in the ││
 ││ F2 = Single/Double line toggle.   │ main edit screen: the automatic box, ││
 ││ F3 = Pen up/down toggle.          │ line insert and delete, the blank    ││
 ││ F4 = Redraw screen.               │ keys, the ruler line and the         ││
 ││ F5 = Intersections.               │ intersections.                       ││
 ││ F10 = Return to main edit screen. │                                      ││
 │└───────────────────────────────────┴──────────────────────────────────────┘│
 │  ╔════════════════════════════════════════════════════════════════════╗    │
 │  ║All toggle key labels change to indicate what pressing them WILL do,║    │
 │  ║                    NOT their current function!                     ║    │
 │  ╚════════════════════════════════════════════════════════════════════╝    │
 │┌──────────────────────────────────────────────────────────────────────────┐│
 ││ In line draw mode the keyboard accepts only the editing keys: no         ││
 ││ character can be typed into the screen.                                  ││
 │└──────────────────────────────────────────────────────────────────────────┘│
 │                                                                            │
 │ With the pen down (F3), the cursor keys draw a line of the selected type   │
 │ (F2) as the cursor moves. With the pen up, the cursor keys move the        │
 │ cursor without drawing.                                                    │
 └────────────────────────────────────────────────────────────────────────────┘

                  Press any key to return to Vistrel
1Help   2Dbl    3P-Dn   4Redraw 5Xing   6       7       8       9       10Main
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
.YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY


.RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR
)pic"));

  Session mode;
  // The reference is line draw mode just entered, with the pen still up: its label 3 offers P-Dn,
  // the state that the key would change to.
  mode.run("abc<F6>");
  Session after;
  after.run("abc<F6><F1>x");
  EXPECT_EQ(screen_picture(after.display()), screen_picture(mode.display()));
  EXPECT_EQ(after.display().cursor(), mode.display().cursor());
  // Slots 6 to 9 are off, which matches the empty labels 6 to 9 of this mode. Slots 1 to 5 and 10
  // to 25 must come back enabled; without them the function keys and the editing keys would be
  // dead after the help.
  EXPECT_EQ(after.enabled_slots(), "xxxxx....xxxxxxxxxxxxxxxx");

  // The mode goes on: F9 still does nothing, F3 still lowers the pen and the arrows draw.
  Session goes_on;
  // x ends the help. F9 comes first to show that its slot is still off: if it acted as in the
  // editor, abc would be lost. F3 then lowers the pen, and Right draws at the cursor, which stands
  // in column 4 after abc.
  goes_on.run("abc<F6><F1>x<F9><F3><Right>");
  // The grid stores one code page 437 byte for a column, while the line character takes three
  // bytes in UTF-8. Converting before padding keeps the expected row at 80 columns.
  EXPECT_EQ(goes_on.grid_row(1), test_support::padded(console::utf8_to_cp437("abc─")));
  // The label names what the next press will do, so P-Up means that the pen is down now.
  EXPECT_EQ(goes_on.display().key_label(3), "P-Up");
}

// The editor as graphics mode leaves it: the first set's characters on the soft-key line, all
// 25 slots enabled, F1 to F10 typing, and Ctrl+C on slot 23.
struct GraphicsModeSession {
  // The editor is run first so that there is a real screen behind the help; its run ends when abc
  // has been typed. The labels and slots are then set by hand on the same console. The handlers
  // keep a pointer to this object, which stays valid because a Session can be neither copied nor
  // moved: its TempDir forbids it.
  GraphicsModeSession() {
    s.run("abc");
    console::Display& display = s.app().console.display();
    console::Keyboard& keyboard = s.app().console.keyboard();
    // The characters are written in UTF-8 for the reader, and the loop turns them into single code
    // page 437 bytes for the labels. Keys count from 1 and the array from 0, so key 1 takes
    // set[0].
    const std::string_view set[] = {"┌", "┐", "└", "┘", "─", "│", "├", "┤", "┴", "┬"};
    display.hide_key_labels();
    for (int key = 1; key <= 10; ++key) {
      display.set_key_label(key, "  " + console::utf8_to_cp437(set[key - 1]) + "  ");
    }
    display.show_key_labels();
    // The handler counts instead of typing a character. A test can then tell a key that ended the
    // wait, which leaves the count at 0, from one that reached its handler.
    for (int slot = 1; slot <= 10; ++slot) keyboard.bind(slot, [this] { ++typed; });
    // Slots 1 to 10 answer to F1 to F10 as they are, but slot 23 has no function key behind it, so
    // it is given a key before its handler is bound.
    keyboard.define_key(23, console::kCtrl, 46);
    keyboard.bind(23, [this] { ++centred; });
    // Binding a handler is separate from enabling the slot. All 25 are enabled, more than the
    // editor's 22, so that the help meets the slots of graphics mode and the check for 25 enabled
    // ones afterwards means something.
    for (int slot = 1; slot <= 25; ++slot) keyboard.enable(slot);
  }
  Session s;
  // How often a function key reached its handler, and below it the same for Ctrl+C on slot 23.
  int typed = 0;
  int centred = 0;
};

// The help is called directly and not through a key. run() is then not there to catch ScriptEnd,
// so a call that is meant to stop at the wait must be wrapped in EXPECT_THROW, and one that is
// meant to return needs a key queued for it.
TEST(GraphicsModeHelp, OnAClearedScreenWithTheSetLabelsThenBack) {
  GraphicsModeSession g;
  // Taken before the help is called, and compared further down with the screen of a second
  // session. That works because the constructor brings every GraphicsModeSession to the same
  // screen.
  const std::string before = screen_picture(g.s.display());
  g.s.press("<C-c>");  // slot 23 stays enabled: it acts and the page goes on waiting
  // The exception is itself a result: Ctrl+C was the one key queued, so running out of keys means
  // that the help was still waiting after it. Had Ctrl+C ended the wait, the call would have
  // returned and this check would fail.
  EXPECT_THROW(help::graphics_mode_help(g.s.app()), console::ScriptEnd);
  EXPECT_EQ(g.centred, 1);
  // Row 1 is empty, so abc is gone and the screen was cleared. The soft-key line still shows the
  // characters of the set, two blanks on either side of each, and not the editor's labels.
  EXPECT_EQ(screen_picture(g.s.display()), picture(R"pic(

 ┌[Graphics mode help]──────────────────────────────────────────────────────┐
 │ Please Note:                                                             │
 │   Graphics mode works differently from the rest of Vistrel: the          │
 │   function keys stand for graphics characters instead of commands.       │
 │                                                                          │
 │   <ESCAPE> returns to the main editor screen, and <ALT>+'H' shows        │
 │   this help.                                                             │
 ├──────────────────────────────────────────────────────────────────────────┤
 │ All the standard features of Vistrel are available in graphics mode,     │
 │ except the special box and the blank left, right, up and down keys       │
 │ (CTRL+A, CTRL+S, CTRL+W and CTRL+Z).                                     │
 ├──────────────────────────────────────────────────────────────────────────┤
 │ The function keys produce the characters shown on their labels.          │
 │ Graphics sets are changed with <ALT>+1 - 8 (not the function keys        │
 │ 1 to 8), and the labels change with them to show the characters of       │
 │ the new set.                                                             │
 ├──────────────────────────────────────────────────────────────────────────┤
 │ All standard keys work normally, so text and graphics characters         │
 │ can be mixed freely on the screen.                                       │
 └──────────────────────────────────────────────────────────────────────────┘


                  Press any key to return to Vistrel
1  ┌    2  ┐    3  └    4  ┘    5  ─    6  │    7  ├    8  ┤    9  ┴    10  ┬

YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY



.RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR..RRRRRR...RRRRR
)pic"));

  // A fresh session is used because the first one was left in the middle of its wait by the
  // exception.
  GraphicsModeSession after;
  after.s.press("<F1>");
  // No exception is expected here: F1 ends the single wait and the call returns before another key
  // is asked for.
  help::graphics_mode_help(after.s.app());
  EXPECT_EQ(after.typed, 0);  // F1 ended the wait and typed nothing
  EXPECT_EQ(screen_picture(after.s.display()), before);
  // F1 typed nothing during the wait although its slot had been enabled before the call. Finding
  // all 25 enabled afterwards shows that F1 to F10 can type again once the help is gone.
  EXPECT_EQ(after.s.enabled_slots(), std::string(25, 'x'));
}

// Ctrl+C, Alt+Del and Alt+Ins keep working while the graphics mode help waits, but the help stays
// in front of the page they change, so the key that ends the wait is pressed on a page in view.
TEST(GraphicsModeHelp, StaysInViewWhileTheKeysOnSlots23To25ChangeThePage) {
  // The cursor position decides what the keys do. The second Enter leads to row 3 and Up back to
  // row 2, so "two" is the current line when F8 starts graphics mode and Alt+H opens the help.
  const std::string page = "one<Enter>two<Enter><Up><F8><A-H>";
  Session help;
  help.run(page);
  // The picture of the help before any further key. It does not depend on the case, so one copy
  // serves the whole loop.
  const std::string help_picture = screen_picture(help.display());
  // The rows are the page expected after the key. Ctrl+C centres "two" on row 2, Alt+Del removes
  // it, and Alt+Ins puts an empty row in its place and moves it to row 3. Row 1 stays the same in
  // the three cases, since the keys work on the current line; an empty string stands for a row of
  // 80 blanks.
  const struct {
    const char* key;
    const char* row_1;
    const char* row_2;
    const char* row_3;
  } cases[] = {
      {"<C-c>", "one", "                                      two", ""},
      {"<A-Del>", "one", "", ""},
      {"<A-Ins>", "one", "", "two"},
  };
  for (const auto& c : cases) {
    Session s;
    // The script ends with the key under test, so the session stops while the help is still
    // waiting.
    s.run(page + c.key);
    // The picture must match exactly: a key that redrew the page or the line it changed would show
    // through the help here.
    EXPECT_EQ(screen_picture(s.display()), help_picture) << c.key;
    // The cursor stays hidden too. A key's handler that showed it again would leave it standing in
    // the middle of the help text.
    EXPECT_FALSE(s.display().cursor().visible) << c.key;
    // These rows come from the grid, where the change is already made, while the picture above
    // shows none of it.
    EXPECT_EQ(s.grid_row(1), test_support::padded(c.row_1)) << c.key;
    EXPECT_EQ(s.grid_row(2), test_support::padded(c.row_2)) << c.key;
    EXPECT_EQ(s.grid_row(3), test_support::padded(c.row_3)) << c.key;

    // The next key ends the wait, is not typed, and the changed page comes back.
    Session after;
    // A second session plays the same keys plus one more, as run() cannot be called again to go on
    // from the first.
    after.run(page + c.key + "q");
    // Row 2 is the cursor's row, so a q that was typed as well would appear in it.
    EXPECT_EQ(after.grid_row(2), test_support::padded(c.row_2)) << c.key;
    // This compares what is shown with what is stored. It can be done directly because the row
    // holds just letters and blanks, which are the same bytes in UTF-8 and in code page 437.
    EXPECT_EQ(after.screen_row(2), after.grid_row(2)) << c.key;
    EXPECT_TRUE(after.display().cursor().visible) << c.key;
    // Byte DA is the corner ┌ in code page 437, the first character of the first set. The label
    // shows that the help returned to graphics mode; in the editor it would read Help.
    EXPECT_EQ(after.display().key_label(1), "  \xda  ") << c.key;
  }
}

// The keys of the questionnaire as it leaves them: only F1, F2 and F10 enabled, each counting.
struct QuestionnaireSession {
  // Disabling all 25 slots first matters, because the editor's run has left its own enabled. The
  // handlers only count, so a test sees which keys were acted on without the questionnaire being
  // there.
  QuestionnaireSession() {
    s.run("abc");
    console::Keyboard& keyboard = s.app().console.keyboard();
    for (int slot = 1; slot <= 25; ++slot) keyboard.disable(slot);
    keyboard.bind(1, [this] { ++help; });
    keyboard.bind(2, [this] { ++preset; });
    keyboard.bind(10, [this] { ++main; });
    for (int slot : {1, 2, 10}) keyboard.enable(slot);
  }
  Session s;
  // Calls of the handlers of F1, F2 and F10 in this order. Nothing sets them back, so a test
  // starts from 0 by making a new session.
  int help = 0;
  int preset = 0;
  int main = 0;
};

// Unlike in the main help, an enabled function key does not end a wait here: its handler runs and
// the page stays. A key without an enabled slot goes on to the next page. One session is made for
// each page, with just as many such keys as are needed to reach it.
TEST(ProgrammersInterfaceHelp, ThreeTitledPagesWhoseWaitsLeaveTheModesKeysActive) {
  QuestionnaireSession first;
  first.s.press("<F10>");  // acted on at the wait, which goes on
  // F10 is the whole script, so ScriptEnd shows that the wait went on after it; the count below
  // shows that its handler did run.
  EXPECT_THROW(help::programmers_interface_help(first.s.app()), console::ScriptEnd);
  EXPECT_EQ(first.main, 1);
  // Row 25 is empty in both halves of the picture: the help has taken the soft-key line away,
  // which the session had on before the call. The frame fills the full 80 columns of rows 1 to 23,
  // and the prompt stands on row 24.
  EXPECT_EQ(screen_picture(first.s.display()), picture(R"pic(
╔[Programmer's Interface Help]═════════════════════════════════════════════════╗
║                                                                              ║
║ Number lines:  Answer Y to start every output line with a line number; you   ║
║                then give the number of the first line and the increment.     ║
║                                                                              ║
║ Right Trim:  Answer Y to drop the blanks at the end of every screen line,    ║
║              so that each output line ends with its last character.          ║
║                                                                              ║
║ Begin Lines with:  The text put in front of every screen line, taken exactly ║
║                    as typed: for example  PRINT  in BASIC or  puts(  in C,   ║
║                    with the screen line quoted.                              ║
║                                                                              ║
║ End Lines with:  The text put after every screen line, such as  );  in C to  ║
║                  close the  puts(  above; BASIC needs none. It too is taken  ║
║                  exactly as typed, blanks, commas and quotes included.       ║
║                                                                              ║
║ The ^ metacharacter:  A ^ in the begin or end text is replaced by the        ║
║                       physical line number of the screen line (1 to 24). Use ║
║                       it with a print-at-position statement, such as         ║
║                       LOCATE ^,1: PRINT  in BASIC, so that each line comes   ║
║                       back at the row where it stands on the Vistrel screen. ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
                          Press any key for next page

YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY


)pic"));

  QuestionnaireSession second;
  // x has no slot, so it ends page 1, and the call then stops at the wait of page 2.
  second.s.press("x");
  EXPECT_THROW(help::programmers_interface_help(second.s.app()), console::ScriptEnd);
  // The frame takes the same rows as on page 1, so it covers that page completely. The prompt
  // still speaks of a next page, as a third one follows.
  EXPECT_EQ(screen_picture(second.s.display()), picture(R"pic(
╔[Programmer's Interface Help #2]══════════════════════════════════════════════╗
║                                                                              ║
║ Offset from top for line character metacharacter?                            ║
║     The number added to the physical line number when the line counter       ║
║     metacharacter (^) is replaced, for a screen that is to appear lower      ║
║     down than the top row. With an offset of 5 and the begin text            ║
║     LOCATE ^,1: PRINT  the first screen line is put at row 6, the second     ║
║     at row 7, and so on.                                                     ║
║                                                                              ║
║ Does Screen line need to be quoted?                                          ║
║     Answer Y to enclose the text of every screen line in double quotes,      ║
║     as a string constant of the program needs. Do not type the quotes.       ║
║                                                                              ║
║ Active Area (topmost) only?                                                  ║
║     Answer Y to write only lines 1 to the last line that holds anything.     ║
║     The last line is found from the bottom of the screen up: the first       ║
║     line that is not blank ends the output, and blank lines between the      ║
║     top and that line are still written. Answer N to write all 24 lines      ║
║     of the screen.                                                           ║
║                                                                              ║
║ Filename?                                                                    ║
║     The name of the file to put the formatted output into.                   ║
╚══════════════════════════════════════════════════════════════════════════════╝
                          Press any key for next page

YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY


)pic"));

  QuestionnaireSession third;
  // Two plain keys end pages 1 and 2; the third page is left waiting so that it can be read.
  third.s.press("xy");
  EXPECT_THROW(help::programmers_interface_help(third.s.app()), console::ScriptEnd);
  // The last page is told apart by its prompt, which speaks of returning to Vistrel and no longer
  // of a next page.
  EXPECT_EQ(screen_picture(third.s.display()), picture(R"pic(
╔[Programmer's Interface Help #3 (Presets)]════════════════════════════════════╗
║   ┌──────────────────────────────────────────────────────────────────────┐   ║
║   │ Presets are saved answers to the questions of the Programmer's       │   ║
║   │ Interface. Up to ten standard formats can be kept in the presets     │   ║
║   │ file, so that a format used again and again need not be answered     │   ║
║   │ anew each time.                                                      │   ║
║   └──────────────────────────────────────────────────────────────────────┘   ║
║                                                                              ║
║ To Save a Preset:                                                            ║
║     Answer the questions as for an output file. At the Filename prompt       ║
║     press F2 and then <ENTER>, and on the presets screen press S. Choose     ║
║     the preset number (1 to 10) and type a description of up to 40           ║
║     characters. The settings are stored under that number and Vistrel        ║
║     returns to the main edit screen.                                         ║
║                                                                              ║
║     The formatted file is not written during a preset save.                  ║
║   ────────────────────────────────────────────────────────────────────────   ║
║ To use a preset:                                                             ║
║     Press F2 and then <ENTER> at the "Number Lines" prompt, and on the       ║
║     presets screen press U. Enter the number of the preset, then give the    ║
║     name of the output file: the screen is written with the settings of      ║
║     that preset.                                                             ║
╚══════════════════════════════════════════════════════════════════════════════╝
                  Press any key to return to Vistrel

YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY


)pic"));
}

// The other helps put back the screen they were called from, but this one does not: it leaves an
// empty screen without a soft-key line. A caller has to draw its own screen again after the call.
TEST(ProgrammersInterfaceHelp, ReturnsOnAClearedScreenInGreyOnBlack) {
  QuestionnaireSession q;
  // x ends page 1, F2 is acted on while page 2 waits, y ends page 2 and z page 3. If F2 ended a
  // wait as well, z would be left over; if a plain key were missing, the call would throw
  // ScriptEnd.
  q.s.press("x<F2>yz");
  help::programmers_interface_help(q.s.app());
  EXPECT_EQ(q.preset, 1);
  // Neither of the other two handlers may have run. The counts cannot be negative, so a sum of 0
  // means that both are 0.
  EXPECT_EQ(q.help + q.main, 0);
  // A picture has 25 rows of glyphs and 25 rows of attributes, and an empty row of either kind is
  // a bare line break, which makes 50. The attribute half also proves that no yellow on blue is
  // left from the pages.
  EXPECT_EQ(screen_picture(q.s.display()), std::string(50, '\n'));
  // The cells being grey on black says nothing about the colour of the next text written. This
  // checks the attribute that later output will take, which would otherwise stay that of the help
  // pages.
  EXPECT_EQ(q.s.display().current_attribute(), 0x07);
  EXPECT_FALSE(q.s.display().key_labels_shown());
  // The slots are those the questionnaire had set: 1, 2 and 10. The help gives back neither more
  // nor fewer, so the questions can go on with their own keys.
  EXPECT_EQ(q.s.enabled_slots(), "xx.......x...............");
}

}  // namespace
