// The help screens: which slots they switch off, their pages and waits, and how they restore.
#include "help/help_pages.h"

#include <initializer_list>

#include "editor/app.h"
#include "editor/modes.h"
#include "help/help_texts.h"
#include "window/key_wait.h"

namespace help {
namespace {

using editor::SlotRange;

// The screen grid back on a cleared screen with the cursor where it was, the soft-key line
// shown with the labels it had, and the given slots enabled again.
void restore(editor::App& app, std::initializer_list<SlotRange> slot_ranges) {
  console::Display& display = app.console.display();
  display.clear();
  editor::redraw(app);
  display.show_key_labels();
  for (const SlotRange& range : slot_ranges) editor::enable_slots(app.console.keyboard(), range);
}

}  // namespace

void draw_page(editor::App& app, const window::Page& page) {
  window::draw_page(app.console.display(), app.state.window, app.state.text_line, page);
}

void main_help(editor::App& app) {
  console::Display& display = app.console.display();
  // Every editor slot is switched off, so every key reaches the closing wait and ends it; the
  // keys a mode left on the high slots would write page rows over the help.
  editor::disable_slots(app.console.keyboard(), editor::kEditorSlots);
  const editor::SlotsHeldOff mode_slots_off(app.console.keyboard(), editor::kModeSlots);
  display.locate(1, 1, false);
  draw_page(app, kMainHelpPage1);
  window::wait_for_next_page(app.console);
  display.clear();
  draw_page(app, kMainHelpPage2);
  window::wait_to_return(app.console);
  restore(app, {editor::kEditorSlots});
}

void file_help(editor::App& app) {
  editor::disable_slots(app.console.keyboard(), editor::kEditorSlots);
  app.console.display().locate({}, {}, false);
  draw_page(app, kFileHelpPage);
  window::wait_to_return(app.console);
  restore(app, {{1, 4}, {10, 10}});
}

void line_draw_help(editor::App& app) {
  console::Display& display = app.console.display();
  display.clear();
  // Line draw mode keeps erase and ruler keys on the high slots as well; they would write page
  // cells over the help, so they are off too while it is up and every key ends the wait.
  editor::disable_slots(app.console.keyboard(), editor::kAllSlots);
  display.locate(1, 1, false);
  draw_page(app, kLineDrawHelpPage);
  window::wait_to_return(app.console);
  restore(app, {{1, 5}, {10, console::kSlotCount}});
}

void block_help(editor::App& app) {
  console::Display& display = app.console.display();
  display.clear();
  editor::disable_slots(app.console.keyboard(), editor::kAllSlots);
  display.locate(1, 1, false);
  draw_page(app, kBlockHelpPage);
  window::wait_to_return(app.console);
  restore(app, {{1, 6}, {10, 14}});
}

void graphics_mode_help(editor::App& app) {
  console::Display& display = app.console.display();
  auto show_page = [&app, &display] {
    display.clear();
    display.locate({}, {}, false);
    draw_page(app, kGraphicsHelpPage);
  };
  editor::disable_slots(app.console.keyboard(), editor::kEditorSlots);
  show_page();
  // Ctrl+C, Alt+Del and Alt+Ins keep their slots (23 to 25) and change the page while the help
  // waits; the page rows they write are covered with the help again, so the key that ends the
  // wait is not pressed on a page that only looks like the editor.
  window::wait_to_return(app.console, show_page);
  restore(app, {editor::kEditorSlots});
}

void programmers_interface_help(editor::App& app) {
  console::Display& display = app.console.display();
  display.hide_key_labels();
  const window::Page* const pages[] = {&kProgrammersHelpPage1, &kProgrammersHelpPage2,
                                       &kProgrammersHelpPage3};
  for (const window::Page* page : pages) {
    display.set_colours(7, 0);
    display.clear();
    draw_page(app, *page);
    if (page == pages[2]) {
      window::wait_to_return(app.console);
    } else {
      window::wait_for_next_page(app.console);
    }
  }
  display.set_colours(7, 0);
  display.clear();
}

}  // namespace help
