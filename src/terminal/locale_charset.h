// Whether the user's locale shows text in UTF-8.
#pragma once

#include <string_view>

namespace terminal {

// True for the names C libraries give the UTF-8 character set ("UTF-8", "utf8", ...).
bool charset_is_utf8(std::string_view codeset);

// The character set a locale name asks for, told from the name alone: the part after the dot
// and before any '@' ("de_DE.UTF-8@euro"). A name without one is not UTF-8.
bool locale_name_is_utf8(std::string_view name);

// The locale the environment chooses for characters (LC_ALL, else LC_CTYPE, else LANG): its
// name decides when it carries a character set ("en_US.UTF-8"), even where the system lacks
// that locale, since a user who asks for a UTF-8 locale has a UTF-8 terminal; C and POSIX are
// ASCII; any other name ("sr_RS") is asked of the C library. The program's own locale is left
// as it was.
bool locale_is_utf8();

}  // namespace terminal
