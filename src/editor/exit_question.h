// The exit question (F10): "Have You Saved (Y/N):", ending the program on Y.
#pragma once

namespace editor {

class App;

void exit_question(App& app);
// Initialise (F9): clears the page at once, abandoning the interrupted pass of the main loop.
void initialise_command(App& app);

}  // namespace editor
