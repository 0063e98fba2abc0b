// The pen: the palette window that chooses it, taking it from a cell, the default pen, and the
// pen shown at the end of the soft-key line.
#pragma once

#include <cstdint>
#include <string>

namespace editor {
class App;
}

namespace draw {

// Where the palette's choice stands: a foreground 0-15 and background 0-7, and blink.
struct PaletteChoice {
  int foreground = 7;
  int background = 0;
  bool blink = false;

  static PaletteChoice of(uint8_t attr);
  uint8_t attribute() const;
};

// What one key does to the choice in the palette: the arrows move through the 16 x 8 samples
// (wrapping at the edges), B toggles blink. Returns false for a key that is none of those.
bool move_choice(PaletteChoice& choice, const std::string& key);

// Alt+P: the palette window over the page. Arrows choose, B toggles blink, Enter takes the
// choice as the pen, Esc keeps the pen; the page is shown again as it was.
void choose_pen(editor::App& app);
// Alt+G: the pen becomes the attribute of the cell under the cursor.
void take_pen_from_cursor(editor::App& app);
// Alt+N: back to the default pen.
void default_pen(editor::App& app);

// Shows the pen in the soft-key line's last cell; the default pen shows nothing, so a page
// drawn without colours looks as it always has.
void show_pen(editor::App& app);

}  // namespace draw
