// A name made a valid identifier in the style of a language: snake_case for C and C++,
// UPPER_SNAKE for Python constants and Rust, camelCase for JavaScript, PascalCase for Go's
// exported names and Java classes.
#pragma once

#include <string>
#include <string_view>

#include "files/source_language.h"

namespace files {

// The words of name (runs of ASCII letters and digits, split where a lower-case letter or a
// digit meets an upper-case one, and before the last capital of a run of them followed by a
// lower-case letter: "menuScreen" and "HTMLPage" are two words each) joined in the language's
// style. Other characters only part words. A name without words is "screen"; one whose first
// word begins with a digit gets the word "screen" in front; a keyword of the language, or a
// name the export itself uses (String in Java), gets '_' after it.
std::string source_identifier(std::string_view name, SourceLanguage language);

}  // namespace files
