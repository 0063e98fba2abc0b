// The directory listing drawn into the display a screenful at a time.
#include "files/directory_listing.h"

#include <algorithm>
#include <new>

#include "editor/app.h"
#include "editor/modes.h"
#include "files/directory_lines.h"
#include "window/key_wait.h"

namespace files {
namespace {

constexpr std::string_view kMorePrompt = "-- More --  any key: next screen  Esc: end";
constexpr std::string_view kTooLarge =
    "Can't list this folder: too many files for the memory there is";
using console::kEsc;

// Draws rows [first, last) of the listing from row 1; returns the display row after them.
int draw_rows(console::Display& display, const std::vector<std::string>& rows, size_t first,
              size_t last) {
  display.clear();
  int row = 1;
  for (size_t i = first; i < last; ++i, ++row) {
    display.direct_write(rows[i], row, 1, console::kNormalAttribute);
  }
  return row;
}

}  // namespace

std::vector<std::string> listing_rows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  const auto width = static_cast<size_t>(console::kDisplayCols);
  for (const std::string& line : lines) {
    size_t at = 0;
    do {
      rows.push_back(line.substr(at, width));
      at += width;
    } while (at < line.size());
  }
  return rows;
}

void directory_listing(editor::App& app) {
  console::Display& display = app.console.display();
  // A folder too large to hold in memory is a listing that says so, never the program's end.
  std::vector<std::string> rows;
  try {
    rows = listing_rows(directory_lines(app.services().list_directory()));
  } catch (const std::bad_alloc&) {
    rows.clear();
    rows.shrink_to_fit();
    rows.emplace_back(kTooLarge);
  }
  display.hide_key_labels();
  display.set_colours(7, 0);
  {
    // Every key only turns a screenful here, function keys too.
    const editor::SlotsHeldOff keys_off(app.console.keyboard(), editor::kAllSlots);
    size_t first = 0;
    for (;;) {
      const size_t last = std::min(rows.size(), first + kScreenfulRows);
      const int next_row = draw_rows(display, rows, first, last);
      if (last == rows.size()) {
        display.locate(std::min(next_row, kListingRows), 1, true);
        break;
      }
      display.direct_write(kMorePrompt, kScreenfulRows + 1, 1, console::kReverseVideo);
      display.locate(kScreenfulRows + 1, static_cast<int>(kMorePrompt.size()) + 2, false);
      // Any key, or the wheel turned towards the user, shows the next screenful.
      const std::string key = window::wait_for_page_turn(app.console);
      if (key.size() == 1 && key[0] == kEsc) {
        display.direct_write(std::string(console::kDisplayCols, ' '), kScreenfulRows + 1, 1,
                             console::kNormalAttribute);
        break;
      }
      first = last;
    }
  }
  window::wait_to_return(app.console);
  editor::redraw(app);
  app.state.editor.leave_mode_mark = false;
  app.state.files.menu_redo = true;
}

}  // namespace files
