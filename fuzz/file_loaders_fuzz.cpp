// Fuzzes the loaders of files the program reads: screen files and preset records. Any bytes
// load without a crash, never touch the grid's border, and what was loaded saves and loads
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/screen_format.h"
#include "programmer/output_settings.h"
#include "programmer/preset_record.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void fuzz_screen(std::string_view bytes) {
  editor::Grid grid;
  files::decode_screen(bytes, grid);
  for (int c = 0; c < editor::kGridCols; ++c) {
    check(grid.at(0, c) == editor::kBlank && grid.at(25, c) == editor::kBlank);
  }
  for (int r = 0; r < editor::kGridRows; ++r) {
    check(grid.at(r, 0) == editor::kBlank && grid.at(r, 81) == editor::kBlank);
  }
  const std::string saved = files::encode_screen(grid);
  check(saved.size() == files::kScreenFileSize);
  editor::Grid again;
  files::decode_screen(saved, again);
  check(again == grid);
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
  fuzz_preset(bytes);
  return 0;
}
