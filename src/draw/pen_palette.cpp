// The palette window and the pen keys.
#include "draw/pen_palette.h"

#include <string_view>

#include "console/display.h"
#include "console/pc_key.h"
#include "editor/app.h"
#include "editor/modes.h"
#include "window/key_wait.h"
#include "window/pop_up_window.h"

namespace draw {
namespace {

using console::NamedKey;

// Lets the user pick the attribute byte new text is drawn with, from a grid of 16 foregrounds
// across and 8 backgrounds down. choose_pen splits the current pen into a PaletteChoice, lets
// move_choice change that copy key by key, and packs it back into the pen only on Enter. The other
// two pen keys set the pen directly. Each of the three ends in show_pen, which keeps the mark on
// the label row in step with the pen.
constexpr int kForegrounds = 16;
constexpr int kBackgrounds = 8;
// Each sample is four cells: a marker, two cells in the sample's colours, a marker.
constexpr int kSampleCells = 4;
constexpr int kTop = 8;                              // first row of samples
constexpr int kLeft = 9;                             // first column of samples
constexpr int kWidth = kForegrounds * kSampleCells;  // 64
// Row 17: the samples take rows 8 to 15, and row 16 stays between them and the status.
constexpr int kStatusRow = kTop + kBackgrounds + 1;
constexpr uint8_t kWindowAttribute = 0x70;   // black on grey, as the soft-key labels
constexpr uint8_t kPenMarkCharacter = 0xFE;  // a small square, in the pen's colours

// An extended key is a zero byte followed by its code; the cast keeps codes above 127 from
// comparing as negative where char is signed.
bool is_key(const std::string& key, NamedKey named) {
  return key.size() == 2 && key[0] == '\0' &&
         static_cast<uint8_t>(key[1]) == console::extended_code(named);
}

// Rewrites all samples each time, so the blanks wipe the brackets of the previous choice.
// Foreground 3 on background 2 starts at column 9 + 3 * 4 = 21 in row 10.
void draw_samples(console::Display& display, const PaletteChoice& choice) {
  for (int bg = 0; bg < kBackgrounds; ++bg) {
    for (int fg = 0; fg < kForegrounds; ++fg) {
      const bool chosen = fg == choice.foreground && bg == choice.background;
      const int col = kLeft + fg * kSampleCells;
      const int row = kTop + bg;
      const uint8_t attr = PaletteChoice{fg, bg, choice.blink}.attribute();
      display.direct_write(chosen ? "[" : " ", row, col, kWindowAttribute);
      display.direct_write_design("Ab", row, col + 1, attr);
      display.direct_write(chosen ? "]" : " ", row, col + 3, kWindowAttribute);
    }
  }
  std::string status = "Arrows choose   B blink: ";
  status += choice.blink ? "on " : "off";
  status += "   Enter takes   Esc keeps";
  // Pads the text to the full 64 columns of the grid.
  status.resize(kWidth, ' ');
  display.direct_write(status, kStatusRow, kLeft, kWindowAttribute);
}

void draw_palette(editor::App& app, const PaletteChoice& choice) {
  window::draw_choice_window(app.console.display(), app.state.window, kTop, kLeft, kStatusRow,
                             kLeft + kWidth - 1, " Pen ");
  draw_samples(app.console.display(), choice);
}

}  // namespace

// Bits 0 to 3 are the foreground, 4 to 6 the background, 7 the blink: 0x9E gives 14, 1 and true,
// and attribute() packs them into 0x9E again.
PaletteChoice PaletteChoice::of(uint8_t attr) {
  return PaletteChoice{attr & 0x0F, (attr >> 4) & 0x07, (attr & 0x80) != 0};
}

uint8_t PaletteChoice::attribute() const {
  return static_cast<uint8_t>((blink ? 0x80 : 0) | (background & 7) << 4 | (foreground & 15));
}

// Returns false, with the choice untouched, for a key that means nothing here. Adding the count
// before subtracting 1 keeps the remainder from going negative: left from 0 gives 15.
bool move_choice(PaletteChoice& choice, const std::string& key) {
  if (is_key(key, NamedKey::kLeft)) {
    choice.foreground = (choice.foreground + kForegrounds - 1) % kForegrounds;
  } else if (is_key(key, NamedKey::kRight)) {
    choice.foreground = (choice.foreground + 1) % kForegrounds;
  } else if (is_key(key, NamedKey::kUp)) {
    choice.background = (choice.background + kBackgrounds - 1) % kBackgrounds;
  } else if (is_key(key, NamedKey::kDown)) {
    choice.background = (choice.background + 1) % kBackgrounds;
  } else if (key == "b" || key == "B") {
    choice.blink = !choice.blink;
  } else {
    return false;
  }
  return true;
}

void choose_pen(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  console::Display& display = app.console.display();
  PaletteChoice choice = PaletteChoice::of(ed.pen);
  {
    // The function keys and the editor's Alt keys are no answers here.
    const editor::SlotsHeldOff quiet(app.console.keyboard(), editor::kAllSlots);
    draw_palette(app, choice);
    for (;;) {
      const std::string key = window::wait_for_key(app.console);
      if (key.size() == 1 && key[0] == console::kEsc) break;
      if (key.size() == 1 && key[0] == console::kEnter) {
        ed.pen = choice.attribute();
        break;
      }
      // Only the samples and status change, so the window frame is not drawn again.
      if (move_choice(choice, key)) {
        draw_samples(display, choice);
      } else {
        display.ring_bell();
      }
    }
  }
  // Reached after Enter and Esc alike, once the block's end has destroyed the slot guard.
  editor::redraw(app);
  show_pen(app);
}

void take_pen_from_cursor(editor::App& app) {
  editor::EditorState& ed = app.state.editor;
  ed.pen = ed.screen.attr(ed.cursor_row, ed.cursor_col);
  show_pen(app);
}

void default_pen(editor::App& app) {
  app.state.editor.pen = editor::kDefaultAttribute;
  show_pen(app);
}

void show_pen(editor::App& app) {
  const uint8_t pen = app.state.editor.pen;
  // Stays empty for the default pen, so a mark is shown only when the pen differs.
  std::optional<console::Cell> mark;
  if (pen != editor::kDefaultAttribute) mark = console::Cell{kPenMarkCharacter, pen, true};
  app.console.display().set_label_row_mark(mark);
}

}  // namespace draw
