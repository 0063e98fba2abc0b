// The opening pages shown once at every start, and the notice for an old DOS version.
#include "help/opening_screens.h"

#include "console/cp437.h"
#include "editor/app.h"
#include "help/help_pages.h"
#include "help/help_texts.h"
#include "window/key_wait.h"

namespace help {
namespace {

void show_opening_page(editor::App& app, const Page& page) {
  app.console.display().clear();
  draw_page(app, page);
  window::wait_for_next_page(app.console);
}

}  // namespace

void show_title_page(editor::App& app) {
  show_opening_page(app, kTitlePage);
}

void show_distribution_notice(editor::App& app) {
  show_opening_page(app, kDistributionPage);
}

void show_dos_version_notice(editor::App& app) {
  console::Display& display = app.console.display();
  display.clear();
  for (int row = 1; row <= 5; ++row) display.write_line("");
  for (std::string_view line : dos_version_notice_lines()) {
    display.write_line(console::utf8_to_cp437(line));
  }
  window::key_wait(app.console);
  display.clear();
}

}  // namespace help
