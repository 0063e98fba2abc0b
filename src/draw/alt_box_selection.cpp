// The special box selection: the choice loop, the user-defined entry and the way back.
#include "draw/alt_box_selection.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "draw/alt_box_screens.h"
#include "editor/app.h"

namespace draw {
namespace {

constexpr int kEntryColumn = 47;
constexpr int kFirstEntryRow = 13;

struct Entry {
  std::string_view label;
  BoxPart part;
};

// The six entries in the order they are asked, one per row from row 13.
constexpr std::array<Entry, kBoxPartCount> kEntries = {{
    {"UL: ", BoxPart::kUpperLeft},
    {"UR: ", BoxPart::kUpperRight},
    {"LL: ", BoxPart::kLowerLeft},
    {"LR: ", BoxPart::kLowerRight},
    {"VS: ", BoxPart::kVertical},
    {"HS: ", BoxPart::kHorizontal},
}};

constexpr std::array<std::string_view, 4> kLegend = {
    "UL,UR = Upper Corners", "LL,LR = Lower Corners", "VS = Vertical Side", "HS = Horizontal Side"};

// While the screen is up no trapped key may run: slots 1 to 22 are the editor's, and slots 23 to
// 25 keep whatever graphics or line draw mode left on them, whose handlers would write page rows
// over the screen. Those three get their own state back when the screen ends.
class QuietKeys {
 public:
  explicit QuietKeys(platform::Keyboard& keyboard) : keyboard_(keyboard) {
    for (int slot = 23; slot <= 25; ++slot) {
      was_enabled_[static_cast<size_t>(slot - 23)] = keyboard.slot(slot).enabled;
    }
  }
  void silence() {
    for (int slot = 1; slot <= platform::kSlotCount; ++slot) keyboard_.disable(slot);
  }
  void give_back() {
    for (int slot = 1; slot <= 22; ++slot) keyboard_.enable(slot);
    for (int slot = 23; slot <= 25; ++slot) {
      if (was_enabled_[static_cast<size_t>(slot - 23)]) keyboard_.enable(slot);
    }
  }

 private:
  platform::Keyboard& keyboard_;
  std::array<bool, 3> was_enabled_{};
};

void show_lines(editor::App& app, const std::vector<std::string>& lines) {
  platform::Display& display = app.console.display();
  display.clear();
  display.locate(1, 1, false);
  for (const std::string& line : lines) display.write_line(line);
}

// Reads without waiting, again and again, until a key comes.
std::string wait_for_key(editor::App& app) {
  for (;;) {
    app.console.run_pending();
    std::string key = app.console.read_key();
    if (!key.empty()) return key;
    app.console.idle();
  }
}

void set_marks(editor::App& app) {
  app.state.editor.leave_mode = true;
  app.state.editor.restore_keys = true;
}

// The entry character follows each key (its code + 128) until Enter takes it for this entry.
// Keys whose code is 128 or more have no such character and are passed over.
void take_entry(editor::App& app, int row, BoxPart part) {
  platform::Display& display = app.console.display();
  std::optional<uint8_t>& entry_character = app.state.box_selection.entry_character;
  display.locate(row, kEntryColumn);
  for (;;) {
    const auto code = static_cast<uint8_t>(wait_for_key(app)[0]);
    if (code == 13) break;
    if (code >= 128) continue;
    entry_character = static_cast<uint8_t>(code + 128);
    display.locate(row, kEntryColumn);
    display.write_text(std::string(1, static_cast<char>(*entry_character)));
  }
  app.state.drawing.special_box[part] = entry_character;
}

void user_defined_entry(editor::App& app) {
  platform::Display& display = app.console.display();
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

}  // namespace

void special_box_selection(editor::App& app) {
  platform::Display& display = app.console.display();
  QuietKeys keys(app.console.keyboard());
  show_lines(app, selection_screen_lines());
  for (;;) {
    // Again on every pass: function and cursor keys arrive as ordinary keys and are ignored.
    keys.silence();
    display.hide_key_labels();
    app.console.run_pending();
    const std::string key = app.console.read_key();
    if (key.empty()) {
      app.console.idle();
      continue;
    }
    if (key == "x" || key == "X") break;
    // Only the digits 1 to 9 are choices; everything else, 0 included, is passed over.
    if (key.size() != 1 || key[0] < '1' || key[0] > '9') continue;
    if (key[0] == '9') {
      user_defined_entry(app);
    } else {
      app.state.drawing.special_box = kPredefinedBoxStyles[static_cast<size_t>(key[0] - '1')];
    }
    break;
  }
  set_marks(app);
  editor::redraw(app);
  keys.give_back();
  set_marks(app);
}

}  // namespace draw
