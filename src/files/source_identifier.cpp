// Turning a file name or a given name into an identifier of each language.
#include "files/source_identifier.h"

#include <algorithm>
#include <array>
#include <vector>

namespace files {
namespace {

// Makes an identifier out of free text in three steps: words_of cuts the text into words and keeps
// their case, joined puts them together in the Style that style_of gives for the language, and
// reserved tests the result. That test has to come last, since the lists are compared case by
// case: "string" clashes in Java only once it has become "String". No state is kept between calls.
// Different names can meet in one identifier: "menu-1" and "menu_1" both give "menu_1" in C.
enum class Style { kSnake, kUpperSnake, kCamel, kPascal };

// Plain ASCII ranges, because the <cctype> tests depend on the locale and are undefined for the
// negative values a char can hold for bytes past 127. Such bytes fail these tests and so part
// words.
bool is_upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool is_lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_word_char(char c) {
  return is_upper(c) || is_lower(c) || is_digit(c);
}
char lower(char c) {
  return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
  return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::vector<std::string> words_of(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  // Does nothing while word is empty, so separators in a row or at either end add no empty
  // entries. The clear() is needed because a moved-from string has an unspecified value.
  const auto end_word = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (!is_word_char(c)) {
      end_word();
      continue;
    }
    // A capital is judged by the character before it and the one after. In "ABCd" the 'B' is
    // followed by a capital and stays, while the 'C' is followed by 'd' and opens a word: "AB",
    // "Cd". A lower-case letter never opens one, so "v2a" stays whole.
    if (!word.empty() && is_upper(c)) {
      const char before = word.back();
      const bool after_lower = is_lower(before) || is_digit(before);
      const bool ends_capitals = is_upper(before) && i + 1 < name.size() && is_lower(name[i + 1]);
      if (after_lower || ends_capitals) end_word();
    }
    word += c;
  }
  end_word();
  // Has to come before the digit test: from here on words has an entry and no entry is empty,
  // which both front() calls rely on.
  if (words.empty()) words.emplace_back("screen");
  if (is_digit(words.front().front())) words.insert(words.begin(), "screen");
  return words;
}

std::string joined(const std::vector<std::string>& words, Style style) {
  std::string id;
  for (size_t w = 0; w < words.size(); ++w) {
    const std::string& word = words[w];
    const bool snake = style == Style::kSnake || style == Style::kUpperSnake;
    if (snake && w > 0) id += '_';
    for (size_t i = 0; i < word.size(); ++i) {
      // The case of each letter is set anew, whatever the name had: "HTMLPage" is "htmlPage" in
      // camel case and "HtmlPage" in Pascal case. A digit passes through upper() unchanged.
      const bool capital =
          style == Style::kUpperSnake ||
          (i == 0 && (style == Style::kPascal || (style == Style::kCamel && w > 0)));
      id += capital ? upper(word[i]) : lower(word[i]);
    }
  }
  return id;
}

constexpr auto kCKeywords = std::to_array<std::string_view>({
    "auto",    "break",     "case",     "char",    "const",    "continue",      "default",
    "do",      "double",    "else",     "enum",    "extern",   "float",         "for",
    "goto",    "if",        "inline",   "int",     "long",     "register",      "restrict",
    "return",  "short",     "signed",   "sizeof",  "static",   "struct",        "switch",
    "typedef", "union",     "unsigned", "void",    "volatile", "while",         "bool",
    "true",    "false",     "alignas",  "alignof", "nullptr",  "static_assert", "thread_local",
    "typeof",  "constexpr", "main",
});

// Only what kCKeywords lacks, as reserved searches both lists for C++. Entries with an underscore
// are met too: "const cast" is joined to "const_cast".
constexpr auto kCppKeywords = std::to_array<std::string_view>({
    "and",
    "and_eq",
    "asm",
    "bitand",
    "bitor",
    "catch",
    "char8_t",
    "char16_t",
    "char32_t",
    "class",
    "compl",
    "concept",
    "consteval",
    "constinit",
    "const_cast",
    "co_await",
    "co_return",
    "co_yield",
    "decltype",
    "delete",
    "dynamic_cast",
    "explicit",
    "export",
    "friend",
    "mutable",
    "namespace",
    "new",
    "noexcept",
    "not",
    "not_eq",
    "operator",
    "or",
    "or_eq",
    "private",
    "protected",
    "public",
    "reinterpret_cast",
    "requires",
    "static_cast",
    "template",
    "this",
    "throw",
    "try",
    "typeid",
    "typename",
    "using",
    "virtual",
    "wchar_t",
    "xor",
    "xor_eq",
    "std",
});

constexpr auto kJavascriptKeywords = std::to_array<std::string_view>({
    "await",    "break",      "case",      "catch",  "class",     "const",      "continue",
    "debugger", "default",    "delete",    "do",     "else",      "enum",       "export",
    "extends",  "false",      "finally",   "for",    "function",  "if",         "import",
    "in",       "instanceof", "new",       "null",   "return",    "super",      "switch",
    "this",     "throw",      "true",      "try",    "typeof",    "var",        "void",
    "while",    "with",       "yield",     "let",    "static",    "implements", "interface",
    "package",  "private",    "protected", "public", "arguments", "eval",       "undefined",
    "NaN",      "Infinity",
});

// Names the Java export uses inside its class, which a class of that name would hide.
constexpr auto kJavaTaken = std::to_array<std::string_view>({"String"});

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool reserved(std::string_view id, SourceLanguage language) {
  switch (language) {
    case SourceLanguage::kC:
      return listed(kCKeywords, id);
    case SourceLanguage::kCpp:
      return listed(kCKeywords, id) || listed(kCppKeywords, id);
    case SourceLanguage::kJavascript:
      return listed(kJavascriptKeywords, id);
    case SourceLanguage::kJava:
      return listed(kJavaTaken, id);
    default:
      // Python's and Rust's upper-case constants and Go's exported names never meet a keyword,
      // all of which are lower-case or mixed-case words.
      return false;
  }
}

Style style_of(SourceLanguage language) {
  switch (language) {
    case SourceLanguage::kPython:
    case SourceLanguage::kRust:
      return Style::kUpperSnake;
    case SourceLanguage::kJavascript:
      return Style::kCamel;
    case SourceLanguage::kGo:
    case SourceLanguage::kJava:
      return Style::kPascal;
    default:
      return Style::kSnake;
  }
}

}  // namespace

std::string source_identifier(std::string_view name, SourceLanguage language) {
  std::string id = joined(words_of(name), style_of(language));
  // No listed word ends in '_', so one is enough and the result needs no second test.
  if (reserved(id, language)) id += '_';
  return id;
}

}  // namespace files
