// Text from outside (file names, arguments, characters of a file) made safe to print on a
// terminal: what would move the cursor, change colours or turn the text around is escaped.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Whether the character shows as itself when printed: false for the control characters
// (U+0000 to U+001F, U+007F to U+009F) and for the invisible characters that change how the
// text around them is shown (the bidirectional controls such as U+202E, the zero-width
// characters, the line and paragraph separators, the byte order mark).
bool shows_as_itself(char32_t c);

// The text with every character that does not show as itself written as an escape: \xNN for a
// character below U+0080 and for each byte that is not UTF-8, \uNNNN for the others. Every
// other character is kept as it is, so a name in any script reads as it was given.
std::string printable_text(std::string_view text);

}  // namespace console
