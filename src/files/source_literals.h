// Row bytes as string literals of each language, every character the language treats specially
// in a string escaped by its own rules.
#pragma once

#include <string>
#include <string_view>

#include "files/source_language.h"

namespace files {

enum class LiteralStyle : uint8_t {
  kC,       // C and C++: "...", \xNN never followed by a hex digit, no trigraph
  kPython,  // Python: "..." or, for bytes, b"..."
  kJavascript,
  kGo,
  kRust,  // Rust: "..." or, for bytes, b"..."
  kJava,  // Java: "...", control characters in octal, characters past ASCII as \uXXXX
  kJson,
};

// text in double quotes as a literal of the style. Every style escapes the backslash, the double
// quote and every control character (below 32, and 127). With kUtf8 the text is UTF-8, and its
// characters past ASCII stay as they are (Java's become \uXXXX escapes, so the class compiles
// whatever the compiler takes its source's encoding to be); with kCp437 every byte past ASCII is
// a byte escape, and Python's and Rust's literals are byte strings. C's literal ends and a new
// one begins after a \xNN escape that a hex digit follows, since C reads every hex digit into
// the escape, and a '?' after a '?' is \? so that no trigraph forms.
std::string string_literal(std::string_view text, LiteralStyle style, SourceCharacters characters);

// text as a POSIX printf format in single quotes that prints exactly it and a line end (\n): the
// single quote as
// '\'', the backslash as \\, '%' as %%, a leading '-' (which printf could take for an option)
// and every control character as a three-digit octal escape, and with kCp437 every byte past
// ASCII too.
std::string shell_printf_format(std::string_view text, SourceCharacters characters);

}  // namespace files
