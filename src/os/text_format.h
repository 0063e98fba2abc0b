// How a text file is written: code page 437 bytes or UTF-8, and which line end each line has.
#pragma once

#include <string_view>

namespace os {

enum class Encoding { kCp437, kUtf8 };
enum class LineEnd { kCrLf, kLf, kCr };

struct TextFormat {
  Encoding encoding = Encoding::kCp437;
  LineEnd line_end = LineEnd::kCrLf;
  bool byte_order_mark = false;  // UTF-8 only: the file starts with U+FEFF
  bool operator==(const TextFormat&) const = default;
};

// The format screen files and output files have always had, and the one --utf8 asks for.
inline constexpr TextFormat kCp437CrLf{Encoding::kCp437, LineEnd::kCrLf, false};
inline constexpr TextFormat kUtf8Lf{Encoding::kUtf8, LineEnd::kLf, false};

inline constexpr std::string_view line_end_text(LineEnd end) {
  switch (end) {
    case LineEnd::kCrLf:
      return "\r\n";
    case LineEnd::kCr:
      return "\r";
    case LineEnd::kLf:
      break;
  }
  return "\n";
}

// U+FEFF encoded as UTF-8, the mark some programs put at the start of a UTF-8 file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace os
