// Editing commands: cursor moves with wrap-around, erase keys, Enter, Tab, typing, and inserting
// and deleting characters and lines.
#pragma once

namespace editor {

class App;

void cursor_up(App& app);
void cursor_down(App& app);
void cursor_left(App& app);
void cursor_right(App& app);
void erase_up(App& app);
void erase_down(App& app);
void erase_left(App& app);
void erase_right(App& app);
void enter(App& app);
void tab(App& app);
// Stores the pending key's character at the cursor and moves on.
void type_character(App& app);
void insert_character(App& app);
void delete_character(App& app);
void insert_line(App& app);
void delete_line(App& app);

}  // namespace editor
