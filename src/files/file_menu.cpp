// The File menu: its own labels and five keys, a mode that reads no keys itself.
#include "files/file_menu.h"

#include <array>

#include "editor/app.h"
#include "editor/mode_runner.h"
#include "editor/modes.h"
#include "files/directory_listing.h"
#include "files/screen_file.h"
#include "help/help_pages.h"

namespace files {
namespace {

constexpr auto kMenuKeys = std::to_array<editor::Binding>({
    {1, {}, &help::file_help},
    {2, {}, &save_screen},
    {3, {}, &load_screen},
    {4, {}, &directory_listing},
    {10, {}, &editor::leave_mode},
});
static_assert(editor::slots_unique_and_in_range(kMenuKeys));

constexpr auto kMenuLabels = std::to_array<editor::KeyLabel>({
    {1, "Help"},
    {2, "Save"},
    {3, "Load"},
    {4, "Dir"},
    {10, "Main"},
});

void start_menu(editor::App& app) {
  app.state.files.menu_redo = false;
}

// The directory listing covers the menu's labels: the menu shows them again.
void show_menu_again(editor::App& app) {
  if (app.state.editor.leave_mode_mark || !app.state.files.menu_redo) return;
  editor::set_soft_keys(app.console.display(), kMenuLabels);
  app.state.files.menu_redo = false;
}

}  // namespace

editor::KeyTable file_menu_keys() {
  return {"File menu", kMenuKeys, kMenuLabels};
}

void file_menu(editor::App& app) {
  // The menu reads no keys itself: a letter typed while it waits stays queued for the editor.
  // The keys a mode left on slots 23 to 25 are off while it is open, as is every slot outside
  // its table, so they cannot change the page under it.
  editor::run_mode(app, {.keys = file_menu_keys(),
                         .start = &start_menu,
                         .reads_keys = false,
                         .after_handlers = &show_menu_again});
}

}  // namespace files
