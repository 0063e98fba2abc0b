// Undo and redo (Alt+Z, Alt+Y), and the record of a step every command ends with.
#pragma once

#include <cstdint>

#include "console/pc_key.h"
#include "editor/undo_history.h"

namespace editor {

class App;

// The extended codes Alt+Z and Alt+Y read as, after the 0.
inline constexpr uint8_t kUndoCode = console::extended_code('z', console::kAlt);
inline constexpr uint8_t kRedoCode = console::extended_code('y', console::kAlt);

// Said by a command whose changes continue the open run of this kind (typing, a stroke).
void continue_run(App& app, StepRun run);
// Said by a command that changes no cell and leaves the open run open.
void keep_run_open(App& app);
// Said by a command that moved page rows as a block (UndoHistory::note_rows_moved).
void note_rows_moved(App& app, int row, bool down);
// Ends the command that ran: what it changed becomes a step of the undo history, or joins the
// open run. The key tables call it after every command.
void record_step(App& app);

// Puts back the page cells and the cursor as they were before the last step and shows them;
// with nothing to undo, the bell.
void undo(App& app);
// Does the last step undone again and shows it; with nothing to redo, the bell.
void redo(App& app);

}  // namespace editor
