// Pasting: text the terminal hands over as one paste is placed into the page from the cursor.
#pragma once

#include <string_view>

#include "editor/grid.h"
#include "editor/undo_history.h"

namespace editor {

class App;

// Places a pasted UTF-8 text into the page from the cursor, overwriting: each line starts at
// the cursor's column, the next on the next row (CR LF, LF and CR each end a line). Cells past
// row 24 or column 80 are cut. A tab moves eight cells on, as a typed one does; characters
// with no code page 437 byte, double quotes, other control characters and bytes that are no
// UTF-8 are dropped, as typed ones are. Returns where the cursor goes: after the text's last
// character, or at the cursor's column on the next row when the text ends with a line end,
// kept on the page. The characters are written in attr (the pen).
PageCursor place_pasted_text(Grid& page, PageCursor from, std::string_view text,
                             uint8_t attr = kDefaultAttribute);

// The paste key: takes the text of the paste from the keyboard, places and shows it.
void paste(App& app);

}  // namespace editor
