// Where lines end in a text file: CR LF, LF or a lone CR, the one rule every load and import
// splits lines by.
#pragma once

#include <cstddef>
#include <string_view>

#include "os/text_format.h"

namespace os {

// The line end a text starts with: its length (2 for CR LF, 1 for LF or a lone CR) and kind,
// or length 0 when the text does not start with one.
struct LineEndAt {
  size_t length = 0;
  LineEnd kind = LineEnd::kLf;
};

constexpr LineEndAt line_end_at(std::string_view text) {
  if (text.starts_with("\r\n")) return {2, LineEnd::kCrLf};
  if (text.starts_with('\n')) return {1, LineEnd::kLf};
  if (text.starts_with('\r')) return {1, LineEnd::kCr};
  return {};
}

// Takes the next line off the front of text and returns it without its line end; the last
// line may end with the text instead. Nothing is left of an empty text.
constexpr std::string_view take_line(std::string_view& text) {
  // A plain look at each byte: find_first_of would search its set of two for every one.
  size_t end = 0;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  if (end == text.size()) {
    const std::string_view line = text;
    text = {};
    return line;
  }
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + line_end_at(text.substr(end)).length);
  return line;
}

}  // namespace os
