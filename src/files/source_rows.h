// The page's rows as the strings of a source export: which rows and cells, in which characters,
// with or without the colour sequences.
#pragma once

#include <string>
#include <vector>

#include "editor/grid.h"
#include "files/source_language.h"

namespace files {

struct SourceRow {
  std::string text;        // the row's bytes as the program gets them
  std::string attributes;  // the attribute byte of each of the row's cells
};

// The page's rows for options: all 24 rows of 80 cells, or with trim the rows up to the last
// one holding text, each to its last cell of text (a blank or byte 0 is no text; with colour,
// or with colour_counts, a cell in a colour other than the default is). Each cell is its glyph
// in UTF-8 or its code page 437 byte (byte 0 as a blank, so no string holds a NUL); with
// colour, the terminal's SGR sequences go between cells of different attributes, and a row
// that ends in another rendition than the default resets it, as --export ansi writes them.
std::vector<SourceRow> source_rows(const editor::Grid& grid, const SourceOptions& options,
                                   bool colour_counts = false);

}  // namespace files
