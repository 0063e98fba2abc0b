// The File menu: its own labels and five keys, a wait loop that reads no keys itself.
#include "files/file_menu.h"

#include <array>

#include "editor/app.h"
#include "editor/key_bindings.h"
#include "files/screen_file.h"
#include "window/help_pages.h"
#include "window/key_wait.h"
#include "window/mode_slots_off.h"

namespace files {
namespace {

void leave_menu(editor::App& app) {
  app.state.editor.leave_mode = true;
  app.state.editor.restore_keys = true;
}

void directory_listing(editor::App& app) {
  platform::Display& display = app.console.display();
  display.hide_key_labels();
  display.clear();
  platform::KeySource& terminal = app.console.source();
  terminal.present(display);
  terminal.suspend();
  app.services().run_command(kDirectoryListing);  // a listing that cannot start still ends here
  terminal.resume();
  window::wait_to_return(app.console);
  editor::redraw(app);
  terminal.invalidate();
  app.state.editor.leave_mode = false;
  app.state.files.menu_redo = true;
}

void file_help(editor::App& app) {
  window::file_help(app);
}

constexpr std::array<editor::Binding, 5> kMenuKeys = {{
    {1, 0, 0, &file_help},
    {2, 0, 0, &save_screen},
    {3, 0, 0, &load_screen},
    {4, 0, 0, &directory_listing},
    {10, 0, 0, &leave_menu},
}};

void set_up_menu(editor::App& app) {
  platform::Display& display = app.console.display();
  platform::Keyboard& keyboard = app.console.keyboard();
  display.hide_key_labels();
  for (int key = 1; key <= 10; ++key) display.set_key_label(key, "");
  for (int slot = 1; slot <= 22; ++slot) keyboard.disable(slot);
  display.set_key_label(1, "Help");
  display.set_key_label(2, "Save");
  display.set_key_label(3, "Load");
  display.set_key_label(4, "Dir");
  display.set_key_label(10, "Main");
  display.show_key_labels();
  editor::apply_bindings(app, kMenuKeys);
  app.state.files.menu_redo = false;
}

}  // namespace

void file_menu(editor::App& app) {
  // The keys a mode left on slots 23 to 25 would change the page while the menu is open.
  const window::ModeSlotsOff mode_slots_off(app.console.keyboard());
  for (;;) {
    set_up_menu(app);
    for (;;) {
      app.console.poll();
      if (app.state.editor.leave_mode) return;
      if (app.state.files.menu_redo) break;
      app.console.wait_for_key();
    }
  }
}

}  // namespace files
