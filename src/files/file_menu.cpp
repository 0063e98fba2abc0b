// The File menu: its own labels and five keys, a wait loop that reads no keys itself.
#include "files/file_menu.h"

#include <array>

#include "editor/app.h"
#include "editor/bindings.h"
#include "editor/modes.h"
#include "files/directory_listing.h"
#include "files/screen_file.h"
#include "help/help_pages.h"

namespace files {
namespace {

constexpr std::array<editor::Binding, 5> kMenuKeys = {{
    {1, 0, 0, &help::file_help},
    {2, 0, 0, &save_screen},
    {3, 0, 0, &load_screen},
    {4, 0, 0, &directory_listing},
    {10, 0, 0, &editor::end_mode},
}};

void set_up_menu(editor::App& app) {
  editor::disable_slots(app.console.keyboard(), editor::kEditorSlots);
  editor::set_soft_keys(app.console.display(),
                        {{1, "Help"}, {2, "Save"}, {3, "Load"}, {4, "Dir"}, {10, "Main"}});
  editor::apply_bindings(app, kMenuKeys);
  app.state.files.menu_redo = false;
}

}  // namespace

void file_menu(editor::App& app) {
  // The keys a mode left on slots 23 to 25 would change the page while the menu is open.
  const editor::SlotsHeldOff mode_slots_off(app.console.keyboard(), editor::kModeSlots);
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
