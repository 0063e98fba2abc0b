// Fuzzes the loaders of files the program reads: screen files in either format, imported texts
// and preset records. Any bytes load without a crash, never touch the grid's border, and what
// was loaded saves and loads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "files/screen_export.h"
#include "files/screen_format.h"
#include "files/screen_import.h"
#include "programmer/output_settings.h"
#include "programmer/preset_record.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void check_border(const editor::Grid& grid) {
  for (int c = 0; c < editor::kGridCols; ++c) {
    check(grid.at(0, c) == editor::kBlank && grid.at(25, c) == editor::kBlank);
  }
  for (int r = 0; r < editor::kGridRows; ++r) {
    check(grid.at(r, 0) == editor::kBlank && grid.at(r, 81) == editor::kBlank);
  }
}

// The grid with byte 0 as a blank, as UTF-8 writes it.
editor::Grid without_zeros(editor::Grid grid) {
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      if (grid.at(r, c) == 0) grid.set(r, c, editor::kBlank);
    }
  }
  return grid;
}

void fuzz_screen(std::string_view bytes) {
  editor::Grid grid;
  files::decode_screen(bytes, grid);
  check_border(grid);
  const std::string saved = files::encode_screen(grid);
  check(saved.size() == files::kScreenFileSize);
  editor::Grid again;
  files::decode_screen(saved, again);
  check(again == grid);
  // In either format of new files, a page read back from what it was saved as is the page.
  for (const files::ScreenFileFormat& new_files :
       {files::kCp437ScreenFile, files::kUtf8ScreenFile}) {
    editor::Grid page;
    const files::ScreenFileFormat format = files::read_screen_file(bytes, page, new_files);
    check_border(page);
    editor::Grid back;
    files::read_screen_file(files::write_screen_file(page, format), back, format);
    const bool utf8 = format.text.encoding == platform::Encoding::kUtf8;
    check(back == (utf8 ? without_zeros(page) : page));
  }
}

void fuzz_import(std::string_view bytes) {
  const auto imported = files::import_text(bytes);
  const auto* grid = std::get_if<editor::Grid>(&imported);
  if (grid == nullptr) return;
  check_border(*grid);
  const auto again = files::import_text(files::export_page(*grid, files::ExportFormat::kUtf8, ""));
  check(std::get<editor::Grid>(again) == *grid);
}

void fuzz_preset(std::string_view bytes) {
  const programmer::PresetRecord record = programmer::decode_preset(bytes);
  const std::string saved = programmer::encode_preset(record);
  check(saved.size() == programmer::kRecordLength);
  check(programmer::decode_preset(saved) == record);
  programmer::OutputSettings settings;
  programmer::use_preset(record, settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz_screen(bytes);
  fuzz_import(bytes);
  fuzz_preset(bytes);
  return 0;
}
