// Choosing a colour file by its name, and writing and reading the whole file with its record.
#include "files/colour_file.h"

#include <algorithm>
#include <cctype>

#include "files/bin_screen.h"
#include "files/sauce_record.h"

namespace files {
namespace {

constexpr std::string_view kFontName = "IBM VGA";

bool ends_with_in_any_case(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char e, char n) {
    return e == std::tolower(static_cast<unsigned char>(n));
  });
}

}  // namespace

ColourFileKind colour_file_kind(std::string_view name) {
  if (ends_with_in_any_case(name, ".ans")) return ColourFileKind::kAnsi;
  if (ends_with_in_any_case(name, ".bin")) return ColourFileKind::kBin;
  return ColourFileKind::kNone;
}

ColourFileText write_colour_file(const editor::Grid& grid, ColourFileKind kind,
                                 std::string_view title, std::string_view date) {
  ColourFileText file;
  SauceRecord record;
  record.title = sauce_title(title);
  record.date = std::string(date);
  record.font = std::string(kFontName);
  if (kind == ColourFileKind::kAnsi) {
    AnsiArtText art = encode_ansi_art(grid);
    file.bytes = std::move(art.bytes);
    file.symbols_blanked = art.symbols_blanked;
    record.data_type = kSauceCharacterData;
    record.file_type = kSauceAnsiFile;
    record.info1 = editor::kPageCols;
    record.info2 = editor::kPageRows;
  } else {
    file.bytes = encode_bin_screen(grid);
    record.data_type = kSauceBinaryTextData;
    record.file_type = editor::kPageCols / 2;
  }
  record.file_size = static_cast<uint32_t>(file.bytes.size());
  file.bytes += kEndOfFileByte;
  file.bytes += encode_sauce(record);
  return file;
}

ArtCuts read_colour_file(std::string_view bytes, ColourFileKind kind, editor::Grid& grid) {
  const SauceSplit split = split_sauce(bytes);
  int width = editor::kPageCols;
  if (kind == ColourFileKind::kAnsi) {
    if (split.record && split.record->data_type == kSauceCharacterData &&
        split.record->info1 > editor::kPageCols) {
      width = split.record->info1;
    }
    return decode_ansi_art(split.data, width, grid);
  }
  if (split.record && split.record->data_type == kSauceBinaryTextData &&
      split.record->file_type > 0) {
    width = 2 * split.record->file_type;
  }
  return decode_bin_screen(split.data, width, grid);
}

std::string cuts_message(const ArtCuts& cuts) {
  if (cuts.rows && cuts.columns) return "Cut to 24 rows, 80 columns";
  if (cuts.rows) return "Cut to 24 rows";
  if (cuts.columns) return "Cut to 80 columns";
  return {};
}

}  // namespace files
