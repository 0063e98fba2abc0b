// The languages the page is exported to as source code, and how each one is asked for.
#pragma once

#include <cstdint>
#include <string>

namespace files {

enum class SourceLanguage : uint8_t {
  kC,
  kCpp,
  kPython,
  kJavascript,
  kGo,
  kRust,
  kJava,
  kShell,
  kMarkdown,
  kJson,
};

// How the characters of the page are written into the strings.
enum class SourceCharacters : uint8_t {
  kUtf8,   // each cell as its glyph in UTF-8
  kCp437,  // each cell as its code page 437 byte, for programs that draw on a PC console
};

// One source export: the language, the constant's name as given (made an identifier in the
// language's style when written), whether the rows are trimmed, the characters, and whether
// SGR sequences carry the page's colours in the strings.
struct SourceOptions {
  SourceLanguage language = SourceLanguage::kC;
  std::string name;
  bool trim = false;
  SourceCharacters characters = SourceCharacters::kUtf8;
  bool colour = false;
};

}  // namespace files
