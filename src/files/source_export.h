// The page as source code: one constant of its rows in C, C++, Python, JavaScript, Go, Rust or
// Java, a shell script that prints it, a Markdown code block, or JSON for programs that load a
// design at run time.
#pragma once

#include <string>

#include "editor/grid.h"
#include "files/source_language.h"

namespace files {

// The page's rows (see source_rows) in the language's shape, each row one string literal escaped
// by the language's rules (see string_literal), named by options.name made an identifier in the
// language's style (see source_identifier), and ended by LF:
// - kC: static const char *const NAME[] = { "...", ..., 0 }; a null pointer after the last row,
//   as argv has, so an empty page is still an array and a loop knows where the rows end;
// - kCpp: inline constexpr std::array<std::string_view, N> NAME = { ... }; after its includes;
// - kPython: NAME = [ ... ] (byte strings with kCp437);
// - kJavascript: an ES module, export const NAME = [ ... ];
// - kGo: package main, then var NAME = []string{ ... };
// - kRust: pub const NAME: [&str; N] = [ ... ]; ([&[u8]; N] of byte strings with kCp437);
// - kJava: public final class NAME { public static final String[] ROWS = { ... }; };
// - kShell: a POSIX sh script that prints the rows: a quoted here-document whose terminator
//   occurs nowhere in the page, or, when a row holds a byte a here-document cannot carry
//   (a control character of the colour sequences, a byte past ASCII with kCp437), one printf
//   with octal escapes a row;
// - kMarkdown: a fenced code block, its fence of backticks longer than any run of them inside;
// - kJson: {"width": 80, "height": N, "rows": [ ... ]}, with "attributes" after the rows when
//   the page has colour: for each row a string of two hex digits a cell, the cells of its text
//   (a coloured blank counts as text then).
// kMarkdown takes neither kCp437 nor colour, and kJson no kCp437; the command line refuses
// them, and here they are written as kUtf8 without colour.
std::string source_code(const editor::Grid& grid, const SourceOptions& options);

}  // namespace files
