// The pages shown once at every start: the title page, the distribution notice and, on an old
// DOS version, the notice about where the presets file is looked for.
#pragma once

namespace editor {
class App;
}

namespace help {

// Each clears the screen, draws its page in a double-framed window and waits with
// "Press any key for next page". No trapped key is set up yet, so every key ends the wait.
void show_title_page(editor::App& app);
void show_distribution_notice(editor::App& app);
// Written in the console's own colours, line by line; any key ends it, and it returns with the
// screen cleared.
void show_dos_version_notice(editor::App& app);

}  // namespace help
