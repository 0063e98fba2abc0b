// The help screens: which slots they switch off, their pages and waits, and how they restore.
#include "window/help_pages.h"

#include <initializer_list>

#include "editor/app.h"
#include "window/help_texts.h"
#include "window/key_wait.h"
#include "window/mode_slots_off.h"

namespace window {
namespace {

// Every editor slot is switched off, so every key reaches the closing wait and ends it.
void disable_editor_slots(editor::App& app) {
  for (int slot = 1; slot <= 22; ++slot) app.console.keyboard().disable(slot);
}

// The screen grid back on a cleared screen with the cursor where it was, the soft-key line
// shown with the labels it had, and the given slots enabled again.
void restore(editor::App& app, std::initializer_list<std::pair<int, int>> slot_ranges) {
  platform::Display& display = app.console.display();
  display.clear();
  editor::redraw(app);
  display.show_key_labels();
  for (const auto& [first, last] : slot_ranges) {
    for (int slot = first; slot <= last; ++slot) app.console.keyboard().enable(slot);
  }
}

}  // namespace

void main_help(editor::App& app) {
  platform::Display& display = app.console.display();
  disable_editor_slots(app);
  const ModeSlotsOff mode_slots_off(app.console.keyboard());
  display.locate(1, 1, false);
  draw_page(app, kMainHelpPage1);
  wait_for_next_page(app.console);
  display.clear();
  draw_page(app, kMainHelpPage2);
  wait_to_return(app.console);
  restore(app, {{1, 22}});
}

void file_help(editor::App& app) {
  disable_editor_slots(app);
  app.console.display().locate({}, {}, false);
  draw_page(app, kFileHelpPage);
  wait_to_return(app.console);
  restore(app, {{1, 4}, {10, 10}});
}

void line_draw_help(editor::App& app) {
  platform::Display& display = app.console.display();
  display.clear();
  disable_editor_slots(app);
  // Line draw mode keeps erase and ruler keys on slots 23 to 25; they would write page cells
  // over the help, so they are off too while it is up and every key ends the wait.
  for (int slot = 23; slot <= 25; ++slot) app.console.keyboard().disable(slot);
  display.locate(1, 1, false);
  draw_page(app, kLineDrawHelpPage);
  wait_to_return(app.console);
  restore(app, {{1, 5}, {10, 25}});
}

void graphics_mode_help(editor::App& app) {
  platform::Display& display = app.console.display();
  auto show_page = [&app, &display] {
    display.clear();
    display.locate({}, {}, false);
    draw_page(app, kGraphicsHelpPage);
  };
  disable_editor_slots(app);
  show_page();
  // Ctrl+C, Alt+Del and Alt+Ins keep their slots (23 to 25) and change the page while the help
  // waits; the page rows they write are covered with the help again, so the key that ends the
  // wait is not pressed on a page that only looks like the editor.
  wait_to_return(app.console, show_page);
  restore(app, {{1, 22}});
}

void programmers_interface_help(editor::App& app) {
  platform::Display& display = app.console.display();
  display.hide_key_labels();
  const Page* const pages[] = {&kProgrammersHelpPage1, &kProgrammersHelpPage2,
                               &kProgrammersHelpPage3};
  for (const Page* page : pages) {
    display.set_colours(7, 0);
    display.clear();
    draw_page(app, *page);
    if (page == pages[2]) {
      wait_to_return(app.console);
    } else {
      wait_for_next_page(app.console);
    }
  }
  display.set_colours(7, 0);
  display.clear();
}

}  // namespace window
