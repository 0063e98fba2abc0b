// The directory listing of the File menu (F4): the working directory's entries, a screenful at
// a time, drawn by the program itself.
#pragma once

#include <string>
#include <vector>

namespace editor {
class App;
}

namespace files {

// The listing's rows of the display: rows 1 to 23, so that row 24 keeps the wait message that
// follows the listing and row 25 stays blank.
inline constexpr int kListingRows = 23;
// Rows of listing a screenful shows; the row after them asks for a key when more follow.
inline constexpr int kScreenfulRows = kListingRows - 1;

// The lines cut into the display rows they take: a line longer than a row goes on in the next.
std::vector<std::string> listing_rows(const std::vector<std::string>& lines);

// F4 in the File menu: clears the screen, shows the listing a screenful at a time (any key
// shows the next one, Esc ends it), then "Press any key to return to Vistrel" under the last
// screenful, and the page again.
void directory_listing(editor::App& app);

}  // namespace files
