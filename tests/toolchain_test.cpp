// The source exports compiled and run by each language's own toolchain: a table of pages
// exported in every variant, one program a language printing every row of them, and its output
// compared byte for byte with the page as --export utf8 (or ansi, for colour) writes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "files/screen_export.h"
#include "files/source_export.h"
#include "files/source_identifier.h"
#include "files/terminal_export.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;
using editor::Grid;
using files::SourceCharacters;
using files::SourceLanguage;
using test_support::file_bytes;
using test_support::put_file;
using test_support::TempDir;

// Ends each page in a program's output, where check_printed looks for it. The generated sources
// take it without its newline and add a backslash and n instead, since a raw line break inside a
// quoted literal would not compile in most of them.
const std::string kPageEnd = "==== end of page ====\n";

// One byte of text fills one cell, going right from col with no wrap, so the caller keeps the text
// within the row. The cast keeps bytes from 0x80 up from turning negative where char is signed.
void put_text(Grid& grid, int row, int col, std::string_view text, uint8_t attr = 0x07) {
  for (char c : text) grid.put(row, col++, {static_cast<uint8_t>(c), attr});
}

// Every byte of code page 437, 0 to 255 in order from the top left.
Grid every_glyph() {
  Grid grid;
  // Rows and columns count from 1: with 80 columns byte 79 lands at row 1, column 80, byte 80 at
  // row 2, column 1, and byte 255 at row 4, column 16.
  for (int b = 0; b < 256; ++b) grid.set(1 + b / editor::kPageCols, 1 + b % editor::kPageCols, b);
  return grid;
}

// What strings, shells and code blocks treat specially, and escapes that depend on what follows.
Grid special_characters() {
  Grid grid;
  // The backslash between two question marks is for this source alone, so that no trigraph forms
  // here; the cells hold plain sequences such as two question marks and an equals sign.
  put_text(grid, 1, 1, "\\ \" ' ? $ ` % { } # ?? ?\?= ?\?/ ?\?' ?\?( ?\?) ?\?! ?\?< ?\?> ?\?-");
  put_text(grid, 2, 1, "*/ /* // \\x41BEEF \\x41 \\u0041 \\n \\0 \\\\ \\\" \\'");
  // The literal is split because a hex escape swallows every hex digit after it: C9 followed by A
  // would be read as one number too large for a char. The row puts a hex digit or decimal digit
  // right after such bytes, the case an exporter's own escapes must survive.
  put_text(grid, 3, 1,
           "\xC9"
           "A\xC9"
           "f\x1B"
           "B\x7F"
           "0\xFF"
           "9 \xFA\xFB");
  put_text(grid, 4, 1, "$HOME ${HOME} $(echo x) `echo x` %s %d %% %n \\c");
  put_text(grid, 5, 1, "-n -e END_OF_PAGE");
  put_text(grid, 6, 3, "``` ```` ~~~ <pre> &amp; </code>");
  put_text(grid, 7, 1, "'''\"\"\"'\"");
  // A mark in the very last cell makes the page 24 rows long after trimming, with 79 blanks in its
  // last row that must be kept because text follows them.
  put_text(grid, 24, 80, "#");
  return grid;
}

// Text around a blank row and a row of blanks, with blanks after the text.
Grid blank_rows() {
  Grid grid;
  put_text(grid, 1, 1, "top   ");
  // Row 2 is left unwritten and this one is written with blanks; both lie between rows of text, so
  // they must come out as empty lines and not vanish, while the rows below row 9 are dropped.
  put_text(grid, 3, 1, "        ");
  put_text(grid, 4, 5, "  indented");
  put_text(grid, 9, 1, "bottom");
  return grid;
}

// Starts from the special characters, so that colour sequences and characters needing escapes meet
// in one export.
Grid coloured() {
  Grid grid = special_characters();
  put_text(grid, 8, 1, "yellow on blue", 0x1E);
  // In a text mode attribute the low four bits are the foreground, the next three the background
  // and the top bit blink: 0xC1 is blue on red, blinking.
  put_text(grid, 8, 20, "blink", 0xC1);
  grid.put(9, 40, {editor::kBlank, 0x17});  // a blank in colour ends its row
  return grid;
}

struct Page {
  const char* name;
  Grid grid;
};

// Built once, on the first call, and shared by all languages. A page's position here becomes the
// number in its constants' names.
const std::vector<Page>& pages() {
  static const std::vector<Page> table{{"glyphs", every_glyph()},
                                       {"special", special_characters()},
                                       {"blank rows", blank_rows()},
                                       {"empty", Grid()},
                                       {"coloured", coloured()}};
  return table;
}

// The rows a program printed for an untrimmed export, trimmed as --export utf8 trims them;
// there must be 24 rows of 80 cells first. Rows of bytes are cut by their length, since a cell
// may hold byte 10; glyphs never hold it.
std::string trimmed_whole_page(const std::string& printed, SourceCharacters characters) {
  // Returns a message in place of the rows when the shape is wrong. The message cannot equal the
  // expected page, so the comparison in check_printed fails and shows it.
  const bool bytes = characters == SourceCharacters::kCp437;
  std::vector<std::string> rows;
  size_t start = 0;
  while (start < printed.size()) {
    // A row of bytes takes 81 places with its newline, so rows start at 0, 81, 162 and so on.
    // Searching for the newline would cut the page of all glyphs after ten cells, as byte 10 sits
    // in column 11 of its first row.
    const size_t end = bytes ? start + editor::kPageCols : printed.find('\n', start);
    // When find meets no newline it returns npos, which is larger than any size, so this one test
    // covers a last row without its newline as well as one that is too short.
    if (end >= printed.size() || printed[end] != '\n') return "rows cut short: " + printed;
    rows.push_back(printed.substr(start, end - start));
    start = end + 1;
  }
  if (rows.size() != editor::kPageRows) return "not 24 rows: " + printed;
  std::string out;
  for (std::string& row : rows) {
    // A glyph can take several bytes in UTF-8, so the length of such a row is not its width;
    // turned into code page 437 it has one byte a cell.
    const size_t cells = bytes ? row.size() : console::utf8_to_cp437(row).size();
    if (cells != editor::kPageCols) return "a row of " + std::to_string(cells) + " cells: " + row;
    // For a row of blanks find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
    // row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  // Empty rows above the last text still get their newline, and a page with no text at all gives
  // an empty string.
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

// One export of one page, and what the program prints for it.
struct Constant {
  std::string identifier;  // in the language's style
  std::string file_stem;   // the source file's name without its extension
  SourceCharacters characters;
  bool whole;            // not trimmed: the printed rows are checked by trimmed_whole_page
  std::string expected;  // the rows as --export utf8 (or ansi) writes them
  // Handed to the JSON loader through stem_arguments, which then expects attributes in the file or
  // expects none.
  bool coloured_page;
};

// The two formats left out get no variant in code page 437 bytes from write_constants.
bool takes_bytes(SourceLanguage language) {
  return language != SourceLanguage::kMarkdown && language != SourceLanguage::kJson;
}

// Writes every page in every variant the language takes into dir, as file_stem plus extension.
std::vector<Constant> write_constants(SourceLanguage language, const fs::path& dir,
                                      const std::string& extension) {
  std::vector<Constant> constants;
  for (size_t p = 0; p < pages().size(); ++p) {
    const Grid& grid = pages()[p].grid;
    // A page with colour gets the colour variant alone, and none in Markdown; a plain page gets
    // two variants, or four where bytes are taken. With one coloured page in five, C has 4 * 4 + 1
    // = 17 constants, JSON 4 * 2 + 1 = 9 and Markdown 8.
    const bool has_colour = grid.has_colour();
    const std::string utf8 = files::export_page(grid, files::ExportFormat::kUtf8, "").bytes;
    struct Variant {
      const char* name;
      bool trim;
      SourceCharacters characters;
      bool colour;
      std::string expected;
    };
    std::vector<Variant> variants;
    if (has_colour) {
      if (language != SourceLanguage::kMarkdown) {
        variants.push_back(
            {"colour", true, SourceCharacters::kUtf8, true, files::terminal_text(grid)});
      }
    } else {
      variants.push_back({"trim", true, SourceCharacters::kUtf8, false, utf8});
      // The expected text is the trimmed one here too: check_printed trims what the program
      // printed before it compares.
      variants.push_back({"whole", false, SourceCharacters::kUtf8, false, utf8});
      if (takes_bytes(language)) {
        const std::string bytes = console::utf8_to_cp437(utf8);
        variants.push_back({"bytes trim", true, SourceCharacters::kCp437, false, bytes});
        variants.push_back({"bytes whole", false, SourceCharacters::kCp437, false, bytes});
      }
    }
    for (const Variant& v : variants) {
      files::SourceOptions options;
      options.language = language;
      // Page number and variant together keep the names apart, as in "page 0 bytes trim". All
      // files of a language share one directory and one program, so equal names would overwrite or
      // clash.
      options.name = "page " + std::to_string(p) + " " + v.name;
      options.trim = v.trim;
      options.characters = v.characters;
      options.colour = v.colour;
      Constant c{files::source_identifier(options.name, language),
                 "",
                 v.characters,
                 !v.trim,
                 v.expected,
                 has_colour};
      // Java wants a public class in a file of the same name, so there the stem is the identifier.
      // Elsewhere a C identifier serves as the stem, which also makes it fit for Python's import
      // and Rust's mod.
      c.file_stem = language == SourceLanguage::kJava
                        ? c.identifier
                        : files::source_identifier(options.name, SourceLanguage::kC);
      put_file(dir / (c.file_stem + extension), files::source_code(grid, options));
      constants.push_back(std::move(c));
    }
  }
  return constants;
}

// Whether a program of that name is on PATH.
bool on_path(const std::string& name) {
  // Walks the entries of PATH between colons. An empty entry leaves the bare name, which is looked
  // up in the current directory, as a shell does.
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const fs::path candidate = fs::path(rest.substr(0, colon)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    // The last entry has no colon after it; without this break, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would never end.
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

// Runs a shell command in dir; its standard output, or the failure with its standard error.
struct CommandRun {
  bool ok;
  std::string out;
};
CommandRun run_in(const fs::path& dir, const std::string& command) {
  // The braces put the whole command under one redirection; without them "compile && run" would
  // send only the last part's output to out.txt. The cd comes first so that relative file names,
  // and both output files, belong to dir.
  const std::string line = "cd '" + dir.string() + "' && { " + command + " ; } >out.txt 2>err.txt";
  const int status = std::system(line.c_str());
  // The status is that of the last command run, so in a chain joined by && a failed compile stops
  // it there and its messages come back from err.txt.
  if (status != 0) return {false, command + ": " + file_bytes(dir / "err.txt")};
  return {true, file_bytes(dir / "out.txt")};
}

// Checks a program's output, one page after another each followed by kPageEnd.
void check_printed(const std::string& printed, const std::vector<Constant>& constants,
                   const std::string& tool) {
  // Pages are matched by position, so a program must print them in the order of constants. A page
  // not found ends the check, as the start of the next would be unknown; one that differs is
  // reported and the rest still compared.
  size_t start = 0;
  for (const Constant& c : constants) {
    const size_t end = printed.find(kPageEnd, start);
    ASSERT_NE(end, std::string::npos) << tool << ": " << c.identifier << " was not printed";
    const std::string rows = printed.substr(start, end - start);
    EXPECT_EQ(c.whole ? trimmed_whole_page(rows, c.characters) : rows, c.expected)
        << tool << ": " << c.identifier;
    start = end + kPageEnd.size();
  }
  // Nothing may follow the last page's end line.
  EXPECT_EQ(start, printed.size()) << tool;
}

// A test parameter. The test needs all of tools on PATH and is skipped if one is absent.
struct Language {
  const char* name;
  SourceLanguage language;
  std::vector<std::string> tools;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Language; without it a parameter would be shown as raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.name;
}

class Toolchain : public testing::TestWithParam<Language> {
 protected:
  // A skip in SetUp also keeps the test body from running, so no command is started with a tool
  // absent.
  void SetUp() override {
    for (const std::string& tool : GetParam().tools) {
      if (!on_path(tool)) {
        GTEST_SKIP() << tool << " is not installed: the " << GetParam().name
                     << " export was not compiled (scripts/test installs it)";
      }
    }
  }
  // Writes the constants, then the program, runs the commands and checks what they print.
  void check(const std::string& extension, const std::string& program_file,
             std::string (*program)(const std::vector<Constant>&),
             std::string (*commands)(const std::vector<Constant>&)) {
    // The same list, in the same order, goes to the program, the commands and the check, which is
    // what lets pages be matched by position. The files must exist before the commands run.
    const std::vector<Constant> constants =
        write_constants(GetParam().language, dir_.path(), extension);
    put_file(dir_.path() / program_file, program(constants));
    const CommandRun run = run_in(dir_.path(), commands(constants));
    ASSERT_TRUE(run.ok) << run.out;
    check_printed(run.out, constants, GetParam().name);
  }
  // Belongs to one test, so languages do not see each other's files.
  TempDir dir_;
};

// The loop relies on a null pointer ending the exported array, and puts adds the newline the rows
// lack.
std::string c_program(const std::vector<Constant>& constants) {
  std::string includes = "#include <stdio.h>\n";
  std::string body;
  for (const Constant& c : constants) {
    includes += "#include \"" + c.file_stem + ".h\"\n";
    body += "  for (const char *const *row = " + c.identifier + "; *row; ++row) puts(*row);\n";
    body += "  fputs(end, stdout);\n";
  }
  return includes + "int main(void) {\n  const char *end = \"" +
         kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n\";\n" + body + "  return 0;\n}\n";
}

// Rows are written by the length of their view, with no search for an ending zero byte.
std::string cpp_program(const std::vector<Constant>& constants) {
  std::string out = "#include <cstdio>\n";
  for (const Constant& c : constants) out += "#include \"" + c.file_stem + ".hpp\"\n";
  out +=
      "static void print(std::string_view row) {\n"
      "  std::fwrite(row.data(), 1, row.size(), stdout);\n  std::putchar('\\n');\n}\n"
      "int main() {\n";
  for (const Constant& c : constants) {
    out += "  for (std::string_view row : " + c.identifier + ") print(row);\n";
    out += "  std::fputs(\"" + kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n\", stdout);\n";
  }
  return out + "}\n";
}

// Writes to the buffer under stdout, past the text layer, so neither the locale's encoding nor
// newline translation can change a byte. Rows of bytes go out as they are and strings as UTF-8.
std::string python_program(const std::vector<Constant>& constants) {
  std::string out = "import sys\n";
  for (const Constant& c : constants) out += "import " + c.file_stem + "\n";
  out +=
      "def put(rows):\n"
      "    for row in rows:\n"
      "        sys.stdout.buffer.write((row if isinstance(row, bytes) else row.encode()) + "
      "b'\\n')\n"
      "    sys.stdout.buffer.write(b'" +
      kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n')\n";
  for (const Constant& c : constants) out += "put(" + c.file_stem + "." + c.identifier + ")\n";
  return out;
}

std::string javascript_program(const std::vector<Constant>& constants) {
  std::string out;
  for (const Constant& c : constants) {
    out += "import { " + c.identifier + " } from \"./" + c.file_stem + ".mjs\";\n";
  }
  out +=
      "const parts = [];\n"
      "function put(rows, encoding) {\n"
      "  for (const row of rows) parts.push(Buffer.from(row + \"\\n\", encoding));\n"
      "  parts.push(Buffer.from(\"" +
      kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n\"));\n}\n";
  for (const Constant& c : constants) {
    // A row of bytes is a string of characters 0 to 255, and latin1 turns each into the one byte
    // of that value; as utf8, those from 128 up would become two bytes.
    const bool bytes = c.characters == SourceCharacters::kCp437;
    out += "put(" + c.identifier + ", \"" + (bytes ? "latin1" : "utf8") + "\");\n";
  }
  return out + "process.stdout.write(Buffer.concat(parts));\n";
}

// No import is needed for the constants: the build command names all the .go files, which makes
// them one package whose names are visible here.
std::string go_program(const std::vector<Constant>& constants) {
  std::string out =
      "package main\n\nimport \"os\"\n\nfunc put(rows []string) {\n"
      "\tfor _, row := range rows {\n\t\tos.Stdout.WriteString(row + \"\\n\")\n\t}\n"
      "\tos.Stdout.WriteString(\"" +
      kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n\")\n}\n\nfunc main() {\n";
  for (const Constant& c : constants) out += "\tput(" + c.identifier + ")\n";
  return out + "}\n";
}

std::string rust_program(const std::vector<Constant>& constants) {
  std::string out;
  for (const Constant& c : constants) out += "mod " + c.file_stem + ";\n";
  out += "use std::io::Write;\n\nfn main() {\n  let mut out = std::io::stdout().lock();\n";
  for (const Constant& c : constants) {
    const bool bytes = c.characters == SourceCharacters::kCp437;
    // Rows of bytes can go to write_all directly, while a str must first be seen as bytes.
    out += "  for row in " + c.file_stem + "::" + c.identifier + " { out.write_all(row" +
           (bytes ? "" : ".as_bytes()") + ").unwrap(); out.write_all(b\"\\n\").unwrap(); }\n";
    out += "  out.write_all(b\"" + kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n\").unwrap();\n";
  }
  return out + "}\n";
}

std::string java_program(const std::vector<Constant>& constants) {
  std::string out =
      "import java.io.ByteArrayOutputStream;\nimport java.nio.charset.StandardCharsets;\n\n"
      "public final class Main {\n"
      "  static void put(ByteArrayOutputStream out, String[] rows, boolean bytes) {\n"
      "    for (String row : rows) {\n"
      "      out.writeBytes(row.getBytes(bytes ? StandardCharsets.ISO_8859_1 : "
      "StandardCharsets.UTF_8));\n      out.write('\\n');\n    }\n"
      "    out.writeBytes(\"" +
      kPageEnd.substr(0, kPageEnd.size() - 1) +
      "\\n\".getBytes(StandardCharsets.US_ASCII));\n  }\n\n"
      "  public static void main(String[] args) {\n"
      "    ByteArrayOutputStream out = new ByteArrayOutputStream();\n";
  for (const Constant& c : constants) {
    // ISO 8859-1 gives characters 0 to 255 back as single bytes. The program gathers bytes and
    // writes them at the end, so the platform's default encoding and line separator play no part.
    const bool bytes = c.characters == SourceCharacters::kCp437;
    out += "    put(out, " + c.identifier + ".ROWS, " + (bytes ? "true" : "false") + ");\n";
  }
  return out + "    System.out.writeBytes(out.toByteArray());\n    System.out.flush();\n  }\n}\n";
}

// The shell scripts are the programs: run one after another, by the shell named in front.
std::string shell_runs(const std::vector<Constant>& constants, const std::string& shell) {
  // Builds a script with one line for each constant: its own script in a fresh shell, then the end
  // line through printf.
  std::string out;
  for (const Constant& c : constants) {
    out += shell + " " + c.file_stem + ".sh; printf '%s\\n' '" +
           kPageEnd.substr(0, kPageEnd.size() - 1) + "'\n";
  }
  return out;
}
std::string sh_program(const std::vector<Constant>& constants) {
  return shell_runs(constants, "sh");
}
std::string bash_program(const std::vector<Constant>& constants) {
  return shell_runs(constants, "bash");
}

// Renders each code block to HTML with cmark and prints the text of its pre element.
std::string markdown_program(const std::vector<Constant>&) {
  // The stems come as arguments, so the program is the same for any constants. fullmatch demands
  // that the page be one code block and nothing else, re.S lets the dot cross line ends, and
  // unescape turns entities such as &amp; back into characters.
  std::string out =
      "import html, re, subprocess, sys\n"
      "for stem in sys.argv[1:]:\n"
      "    page = subprocess.run(['cmark', stem + '.md'], check=True, capture_output=True).stdout\n"
      "    m = re.fullmatch(rb'<pre><code>(.*)</code></pre>\\n', page, re.S)\n"
      "    assert m, page\n"
      "    sys.stdout.buffer.write(html.unescape(m.group(1).decode()).encode())\n"
      "    sys.stdout.buffer.write(b'" +
      kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n')\n";
  return out;
}

// Loads each JSON file and prints its rows, having checked its width, height and attributes.
std::string json_program(const std::vector<Constant>&) {
  // Arguments come in pairs, stem then flag, which the two slices with a step of 2 take apart.
  // Attributes must be there exactly when the flag is 1, and height must equal the number of rows.
  return "import json, sys\n"
         "for stem, coloured in zip(sys.argv[1::2], sys.argv[2::2]):\n"
         "    with open(stem + '.json', encoding='utf-8') as f:\n"
         "        page = json.load(f)\n"
         "    assert page['width'] == 80 and page['height'] == len(page['rows']), stem\n"
         "    assert ('attributes' in page) == (coloured == '1'), stem\n"
         "    for row in page['rows']:\n"
         "        sys.stdout.buffer.write(row.encode() + b'\\n')\n"
         "    sys.stdout.buffer.write(b'" +
         kPageEnd.substr(0, kPageEnd.size() - 1) + "\\n')\n";
}

// The file stems as arguments, each with 1 or 0 after it for a page with colour or without.
std::string stem_arguments(const std::vector<Constant>& constants, bool with_colour) {
  std::string out;
  for (const Constant& c : constants) {
    out += " '" + c.file_stem + "'";
    if (with_colour) out += c.coloured_page ? " 1" : " 0";
  }
  return out;
}

// Gives the lambdas below a return type of std::string. Returning the literal itself would deduce
// a const char*, and the lambda would no longer convert to the function pointer check takes.
std::string fixed(std::string command) {
  return command;
}

TEST_P(Toolchain, PrintsEveryPageAsTheUtf8ExportWritesIt) {
  using Constants = const std::vector<Constant>&;
  switch (GetParam().language) {
    case SourceLanguage::kC:
      // C99 reads trigraphs, and -pedantic holds the array to standard C.
      return check(".h", "main.c", c_program, [](Constants) {
        return fixed("gcc -std=c99 -pedantic -Wall -Wextra -Werror main.c -o main && ./main");
      });
    case SourceLanguage::kCpp:
      return check(".hpp", "main.cpp", cpp_program, [](Constants) {
        // C++17 dropped trigraphs, so the flag brings them back: a row holding one unescaped would
        // be warned about, which -Werror makes an error.
        return fixed("g++ -std=c++17 -trigraphs -Wall -Wextra -Werror main.cpp -o main && ./main");
      });
    case SourceLanguage::kPython:
      return check(".py", "main.py", python_program,
                   [](Constants) { return fixed("python3 -B main.py"); });
    case SourceLanguage::kJavascript:
      return check(".mjs", "main.mjs", javascript_program,
                   [](Constants) { return fixed("node main.mjs"); });
    case SourceLanguage::kGo:
      // The shell expands the pattern in the test's directory, so each exported file is compiled,
      // not just main.go.
      return check(".go", "main.go", go_program,
                   [](Constants) { return fixed("go build -o main *.go && ./main"); });
    case SourceLanguage::kRust:
      return check(".rs", "main.rs", rust_program, [](Constants) {
        return fixed("rustc --edition 2021 -D warnings main.rs -o main && ./main");
      });
    case SourceLanguage::kJava:
      // US-ASCII: the classes compile whatever encoding the compiler takes their source in.
      return check(".java", "Main.java", java_program, [](Constants) {
        return fixed("javac -encoding US-ASCII -d classes *.java && java -cp classes Main");
      });
    case SourceLanguage::kShell:
      check(".sh", "run.sh", sh_program, [](Constants) { return fixed("sh run.sh"); });
      // A failed ASSERT returns from check and not from here, so without this test the bash run
      // would start after a failed sh run. The second check writes the same files again in the
      // same directory.
      if (HasFatalFailure()) return;
      return check(".sh", "run.sh", bash_program, [](Constants) { return fixed("bash run.sh"); });
    case SourceLanguage::kMarkdown:
      // This command and the JSON one depend on the constants, since their programs learn the
      // stems from the command line.
      return check(".md", "render.py", markdown_program, [](Constants constants) {
        return "python3 -B render.py" + stem_arguments(constants, false);
      });
    case SourceLanguage::kJson:
      return check(".json", "load.py", json_program, [](Constants constants) {
        return "python3 -B load.py" + stem_arguments(constants, true);
      });
  }
}

// The name of a language ends its test's name, so names must differ and hold just letters, digits
// or underscores. tools must list what the commands call, including programs started by others, as
// cmark is by render.py.
INSTANTIATE_TEST_SUITE_P(
    Languages, Toolchain,
    testing::Values(Language{"c", SourceLanguage::kC, {"gcc"}},
                    Language{"cpp", SourceLanguage::kCpp, {"g++"}},
                    Language{"python", SourceLanguage::kPython, {"python3"}},
                    Language{"javascript", SourceLanguage::kJavascript, {"node"}},
                    Language{"go", SourceLanguage::kGo, {"go"}},
                    Language{"rust", SourceLanguage::kRust, {"rustc"}},
                    Language{"java", SourceLanguage::kJava, {"javac", "java"}},
                    Language{"shell", SourceLanguage::kShell, {"sh", "bash"}},
                    Language{"markdown", SourceLanguage::kMarkdown, {"cmark", "python3"}},
                    Language{"json", SourceLanguage::kJson, {"python3"}}),
    [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
