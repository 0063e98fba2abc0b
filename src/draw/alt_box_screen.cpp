// The AltBox screen: F3 shows eight box styles, one is chosen by its digit or typed key by key,
// and the page comes back.
#include "draw/alt_box_screen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "draw/alt_box_layout.h"
#include "editor/app.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "window/key_wait.h"

namespace draw {
namespace {

constexpr int kEntryColumn = 47;
constexpr int kFirstEntryRow = 13;

struct Entry {
  std::string_view label;
  BoxPart part;
};

// The six entries in the order they are asked, one per row from row 13.
constexpr auto kEntries = std::to_array<Entry>({
    {"UL: ", BoxPart::kUpperLeft},
    {"UR: ", BoxPart::kUpperRight},
    {"LL: ", BoxPart::kLowerLeft},
    {"LR: ", BoxPart::kLowerRight},
    {"VS: ", BoxPart::kVertical},
    {"HS: ", BoxPart::kHorizontal},
});
static_assert(kEntries.size() == kBoxPartCount);

constexpr auto kLegend =
    std::to_array<std::string_view>({"UL,UR = Upper Corners", "LL,LR = Lower Corners",
                                     "VS = Vertical Side", "HS = Horizontal Side"});
static_assert(kLegend.size() == 4);

void show_lines(editor::App& app, const std::vector<std::string>& lines) {
  console::Display& display = app.console.display();
  display.clear();
  display.locate(1, 1, false);
  for (const std::string& line : lines) display.write_line(line);
}

// The entry character follows each key (its code + 128) until Enter takes it for this entry.
// Keys whose code is 128 or more have no such character and are passed over.
void take_entry(editor::App& app, int row, BoxPart part) {
  console::Display& display = app.console.display();
  std::optional<uint8_t>& entry_character = app.state.alt_box_screen.entry_character;
  display.locate(row, kEntryColumn);
  for (;;) {
    const auto code = static_cast<uint8_t>(window::wait_for_key(app.console)[0]);
    if (code == console::kEnter) break;
    if (code >= 128) continue;
    entry_character = static_cast<uint8_t>(code + 128);
    display.locate(row, kEntryColumn);
    display.write_text(std::string(1, static_cast<char>(*entry_character)));
  }
  app.state.drawing.special_box[part] = entry_character;
}

void user_defined_entry(editor::App& app) {
  console::Display& display = app.console.display();
  show_lines(app, user_entry_screen_lines());
  for (size_t i = 0; i < kEntries.size(); ++i) {
    display.locate(kFirstEntryRow + static_cast<int>(i), 44);
    display.write_line(kEntries[i].label);
  }
  for (size_t i = 0; i < kLegend.size(); ++i) {
    display.locate(20 + static_cast<int>(i), 44);
    display.write_line(kLegend[i]);
  }
  for (size_t i = 0; i < kEntries.size(); ++i) {
    take_entry(app, kFirstEntryRow + static_cast<int>(i), kEntries[i].part);
  }
}

// The page comes back and the mode ends; the main loop then brings back the editor's labels and
// keys.
void leave(editor::App& app) {
  editor::leave_mode(app);
  editor::redraw(app);
}

void show_choice_screen(editor::App& app) {
  show_lines(app, choice_screen_lines());
  app.console.display().hide_key_labels();
}

// X leaves with the special box as it is, a digit 1 to 8 takes a predefined style and 9 the
// user-defined entry; everything else, 0 included, is passed over.
void choose(editor::App& app, const std::string& key) {
  if (key == "x" || key == "X") {
    leave(app);
    return;
  }
  if (key.size() != 1 || key[0] < '1' || key[0] > '9') return;
  if (key[0] == '9') {
    user_defined_entry(app);
  } else {
    app.state.drawing.special_box = kPredefinedBoxStyles[static_cast<size_t>(key[0] - '1')];
  }
  leave(app);
}

}  // namespace

void alt_box_screen(editor::App& app) {
  // While the screen is up no trapped key may run: every slot is off (the high slots keep
  // what graphics mode left on them, whose handlers would write page rows over the screen).
  // Function and cursor keys arrive as ordinary keys then and are passed over. Every slot
  // gets its own state back when the screen ends.
  editor::run_mode(app, {.keys = {"special box selection", {}, {}},
                         .start = &show_choice_screen,
                         .other_key = &choose});
}

}  // namespace draw
