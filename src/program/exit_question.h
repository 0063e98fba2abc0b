// The exit question (F10) and the F9 restart, which end or restart the whole program.
#pragma once

namespace editor {
class App;
}

namespace program {

// "Have You Saved (Y/N):": Y ends the program; any other answer saves the page first, and a
// written file then ends it.
void exit_question(editor::App& app);
// Initialise (F9): clears the page at once, abandoning the interrupted pass of the main loop.
void initialise_command(editor::App& app);

}  // namespace program
