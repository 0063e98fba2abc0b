// Writing the page's rows in each language's shape.
#include "files/source_export.h"

#include <algorithm>
#include <vector>

#include "files/source_identifier.h"
#include "files/source_literals.h"
#include "files/source_rows.h"

namespace files {
namespace {

// The fixed text a language puts around its rows. literal_list supplies the quotes, commas and
// line ends between them, so before must end with its own LF and indent must hold none.
struct Shape {
  std::string before;     // up to the first row
  std::string indent;     // before each row
  std::string after;      // after the last row
  // When false, the last row gets no comma; when true, after may begin with a further element.
  bool comma_after_last;  // the language takes a comma after the last element
};

// Joins the rows as before, then indent, literal, comma and LF for each, then after. With no rows
// the result is before followed directly by after.
std::string literal_list(const std::vector<SourceRow>& rows, LiteralStyle style,
                         const SourceOptions& options, const Shape& shape) {
  std::string out = shape.before;
  for (size_t i = 0; i < rows.size(); ++i) {
    out += shape.indent;
    out += string_literal(rows[i].text, style, options.characters);
    if (shape.comma_after_last || i + 1 < rows.size()) out += ',';
    out += '\n';
  }
  return out + shape.after;
}

// The row count in decimal, for the places where the written text states its own length: the C++
// and Rust array types and the JSON height.
std::string count(const std::vector<SourceRow>& rows) {
  return std::to_string(rows.size());
}

// A terminator for the here-document that is in no row, so no row can end it early.
std::string here_document_end(const std::vector<SourceRow>& rows) {
  const std::string stem = "END_OF_PAGE";
  std::string end = stem;
  // The first pass tests the bare stem and n numbers the next candidate: if a row holds
  // END_OF_PAGE, the second pass tries END_OF_PAGE_1. The rows are finite, so some number is free.
  for (int n = 1;; ++n) {
    const bool inside = std::any_of(rows.begin(), rows.end(), [&end](const SourceRow& row) {
      // A match anywhere in a row rejects the candidate, which is stricter than the shell, where
      // only a whole line ends the document.
      return row.text.find(end) != std::string::npos;
    });
    if (!inside) return end;
    end = stem + "_" + std::to_string(n);
  }
}

// Whether a quoted here-document carries the row as it is: no line end can be in it, and
// neither control bytes nor (for bytes) anything a text editor would show other than ASCII.
bool here_document_carries(const SourceRow& row, SourceCharacters characters) {
  return std::none_of(row.text.begin(), row.text.end(), [characters](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and pass as below 0x20, so the
    // comparison is done unsigned.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || (b >= 0x80 && characters == SourceCharacters::kCp437);
  });
}

std::string shell_script(const std::vector<SourceRow>& rows, SourceCharacters characters) {
  std::string out = "#!/bin/sh\n";
  // One form serves the whole script: a single row the here-document cannot carry turns every row
  // into a printf. With no rows this is true and the document is empty.
  const bool here = std::all_of(rows.begin(), rows.end(), [characters](const SourceRow& row) {
    return here_document_carries(row, characters);
  });
  if (!here) {
    for (const SourceRow& row : rows)
      out += "printf " + shell_printf_format(row.text, characters) + "\n";
    return out;
  }
  const std::string end = here_document_end(rows);
  // The quotes round the terminator keep the shell from expanding dollar signs, backticks and
  // backslashes in the rows.
  out += "cat <<'" + end + "'\n";
  for (const SourceRow& row : rows) out += row.text + '\n';
  return out + end + '\n';
}

size_t longest_backtick_run(const std::vector<SourceRow>& rows) {
  size_t longest = 0;
  for (const SourceRow& row : rows) {
    // The run starts afresh in each row, because a line end parts backticks.
    size_t run = 0;
    for (char c : row.text) {
      run = c == '`' ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

std::string markdown_block(const std::vector<SourceRow>& rows) {
  // One backtick more than the longest run, but at least the three Markdown needs: no backticks
  // give 3, a run of 3 gives 4. No row can then close the block.
  const std::string fence(std::max<size_t>(3, longest_backtick_run(rows) + 1), '`');
  std::string out = fence + '\n';
  for (const SourceRow& row : rows) out += row.text + '\n';
  return out + fence + '\n';
}

std::string hex_attributes(const SourceRow& row) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char a : row.attributes) {
    const auto b = static_cast<unsigned char>(a);
    // High digit first, so attribute 0x1F becomes 1f. The unsigned b keeps the index within 0 to
    // 15.
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out + '"';
}

std::string json_document(const editor::Grid& grid, const SourceOptions& options) {
  // The page itself decides whether attributes are written, not options.colour; the same flag goes
  // to source_rows, so the rows and their attributes are made under one rule.
  const bool colour = grid.has_colour();
  const std::vector<SourceRow> rows = source_rows(grid, options, colour);
  std::string out = "{\"width\": " + std::to_string(editor::kPageCols) +
                    ", \"height\": " + count(rows) + ", \"rows\": [\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    out += "  " + string_literal(rows[i].text, LiteralStyle::kJson, SourceCharacters::kUtf8);
    // JSON allows no comma after the last element, so the separator depends on the position here
    // and in the attributes below.
    out += i + 1 < rows.size() ? ",\n" : "\n";
  }
  out += ']';
  if (colour) {
    out += ", \"attributes\": [\n";
    for (size_t i = 0; i < rows.size(); ++i) {
      out += "  " + hex_attributes(rows[i]);
      out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    out += ']';
  }
  return out + "}\n";
}

}  // namespace

std::string source_code(const editor::Grid& grid, const SourceOptions& requested) {
  SourceOptions options = requested;
  const SourceLanguage language = options.language;
  // These corrections must come before the rows are made, since source_rows and the literals both
  // read the options.
  if (language == SourceLanguage::kMarkdown || language == SourceLanguage::kJson) {
    options.characters = SourceCharacters::kUtf8;
  }
  if (language == SourceLanguage::kMarkdown) options.colour = false;
  if (language == SourceLanguage::kJson) return json_document(grid, options);
  const std::vector<SourceRow> rows = source_rows(grid, options);
  const std::string name = source_identifier(options.name, language);
  const bool bytes = options.characters == SourceCharacters::kCp437;
  switch (language) {
    case SourceLanguage::kC:
      // The comma after the last row is required here, as the closing text begins with one more
      // element, the 0.
      return literal_list(
          rows, LiteralStyle::kC, options,
          {"static const char *const " + name + "[] = {\n", "    ", "    0\n};\n", true});
    case SourceLanguage::kCpp:
      return literal_list(rows, LiteralStyle::kC, options,
                          {"#include <array>\n#include <string_view>\n\ninline constexpr "
                           "std::array<std::string_view, " +
                               count(rows) + "> " + name + " = {\n",
                           "    ", "};\n", true});
    case SourceLanguage::kPython:
      return literal_list(rows, LiteralStyle::kPython, options,
                          {name + " = [\n", "    ", "]\n", true});
    case SourceLanguage::kJavascript:
      return literal_list(rows, LiteralStyle::kJavascript, options,
                          {"export const " + name + " = [\n", "  ", "];\n", true});
    case SourceLanguage::kGo:
      // Go demands a comma after the last element when the closing brace stands on its own line.
      return literal_list(rows, LiteralStyle::kGo, options,
                          {"package main\n\nvar " + name + " = []string{\n", "\t", "}\n", true});
    case SourceLanguage::kRust:
      // The element type has to agree with the literals, byte strings or text, and the length with
      // the number of rows, or the constant does not compile.
      return literal_list(rows, LiteralStyle::kRust, options,
                          {"pub const " + name + ": [" + (bytes ? "&[u8]" : "&str") + "; " +
                               count(rows) + "] = [\n",
                           "    ", "];\n", true});
    case SourceLanguage::kJava:
      return literal_list(rows, LiteralStyle::kJava, options,
                          {"public final class " + name + " {\n  private " + name +
                               "() {}\n\n  public static final String[] ROWS = {\n",
                           "    ", "  };\n}\n", true});
    case SourceLanguage::kShell:
      return shell_script(rows, options.characters);
    case SourceLanguage::kMarkdown:
      return markdown_block(rows);
    case SourceLanguage::kJson:
      // JSON has already returned above the switch.
      break;
  }
  return {};
}

}  // namespace files
