// Escaping row bytes into each language's string literals.
#include "files/source_literals.h"

#include "console/utf8.h"

namespace files {
namespace {

// Turns row bytes into source text in one pass over the string: a byte is copied, given a
// backslash or handed to one of the add_ helpers. For string_literal, add_byte_escape picks the
// helper by style; shell_printf_format calls add_octal directly. Nothing is kept between calls,
// and within string_literal only after_hex_escape carries over from one byte to the next.
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool is_control(unsigned char b) {
  return b < 0x20 || b == 0x7F;
}
bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void add_hex(std::string& out, unsigned char b) {
  out += "\\x";
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 15];
}

// Three digits even for small values, so that a digit following in the text is not read into the
// escape. Byte 27 gives \033: 27 >> 6 is 0, (27 >> 3) & 7 is 3 and 27 & 7 is 3.
void add_octal(std::string& out, unsigned char b) {
  out += '\\';
  out += static_cast<char>('0' + (b >> 6));
  out += static_cast<char>('0' + ((b >> 3) & 7));
  out += static_cast<char>('0' + (b & 7));
}

void add_unicode(std::string& out, char32_t c) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 15];
}

// The escape of a control character, or of a byte past ASCII written as a byte.
void add_byte_escape(std::string& out, unsigned char b, LiteralStyle style) {
  switch (style) {
    case LiteralStyle::kJava:
      add_octal(out, b);
      break;
    case LiteralStyle::kJson:
      add_unicode(out, b);
      break;
    default:
      add_hex(out, b);
      break;
  }
}

// Rust's ordinary strings take \x only up to 7F, and in a Python str \xDB is the character U+00DB,
// not a byte.
bool is_byte_string(LiteralStyle style, SourceCharacters characters) {
  return characters == SourceCharacters::kCp437 &&
         (style == LiteralStyle::kPython || style == LiteralStyle::kRust);
}

}  // namespace

std::string string_literal(std::string_view text, LiteralStyle style, SourceCharacters characters) {
  std::string out = is_byte_string(style, characters) ? "b\"" : "\"";
  bool after_hex_escape = false;  // C: the last thing written was \xNN
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    // Bytes 1B 41 become "\x1B" "A"; C joins the two literals only after reading the escape.
    if (after_hex_escape && style == LiteralStyle::kC && is_hex_digit(c)) out += "\" \"";
    after_hex_escape = false;
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '?' && style == LiteralStyle::kC && i > 0 && text[i - 1] == '?') {
      out += "\\?";
    } else if (is_control(b) || (b >= 0x80 && characters == SourceCharacters::kCp437)) {
      add_byte_escape(out, b, style);
      after_hex_escape = true;
    } else if (b >= 0x80 && style == LiteralStyle::kJava) {
      const console::Utf8Char u = console::decode_utf8(text.substr(i));
      if (u.kind == console::Utf8Char::Kind::kChar && u.c <= 0xFFFF) {
        add_unicode(out, u.c);
        i += u.length - 1;
      } else {
        add_octal(out, b);  // never met: every glyph is one valid character of the BMP
      }
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string shell_printf_format(std::string_view text, SourceCharacters characters) {
  std::string out = "'";
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    if (c == '\'') {
      // Single quotes have no escape in the shell: the string is closed, a quote written outside
      // it, and the string opened again.
      out += "'\\''";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '%') {
      out += "%%";
    } else if (is_control(b) || (b >= 0x80 && characters == SourceCharacters::kCp437) ||
               (c == '-' && i == 0)) {
      add_octal(out, b);
    } else {
      out += c;
    }
  }
  return out + "\\n'";
}

}  // namespace files
