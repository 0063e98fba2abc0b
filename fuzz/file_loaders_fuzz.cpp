// Fuzzes the loaders of files the program reads: screen files in either format, colour files
// (ANSI art, binary text), imported texts and preset records. Any bytes load without a crash and
// never touch the grid's border; what was loaded saves and loads back unchanged; and the real read
// path, with the line cap a load uses, gives the page the whole file gives, however the file is cut
// into reads.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "files/colour_file.h"
#include "files/screen_export.h"
#include "files/screen_format.h"
#include "files/screen_import.h"
#include "files/utf8_screen.h"
#include "os/file_io.h"
#include "os/line_cap.h"
#include "programmer/output_settings.h"
#include "programmer/preset_record.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// The limits the screen file load reads with.
constexpr os::LineLimits kLoadLimits = files::kScreenFileReadLimits;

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

editor::Grid decoded(std::string_view bytes) {
  editor::Grid grid;
  files::decode_screen(bytes, grid);
  return grid;
}

void fuzz_screen(std::string_view bytes) {
  const editor::Grid grid = decoded(bytes);
  check_border(grid);
  const std::string saved = files::encode_screen(grid);
  check(saved.size() == files::kScreenFileSize);
  check(decoded(saved) == grid);
  // In either format of new files, a page read back from what it was saved as is the page.
  for (const files::ScreenFileFormat& new_files :
       {files::kCp437ScreenFile, files::kUtf8ScreenFile}) {
    editor::Grid page;
    const files::ScreenFileFormat format = files::read_screen_file(bytes, page, new_files);
    check_border(page);
    editor::Grid back;
    files::read_screen_file(files::write_screen_file(page, format), back, format);
    const bool utf8 = format.text.encoding == os::Encoding::kUtf8;
    check(back == (utf8 ? without_zeros(page) : page));
  }
}

void fuzz_import(std::string_view bytes) {
  const auto imported = files::import_text(bytes);
  const auto* grid = std::get_if<editor::Grid>(&imported);
  if (grid == nullptr) return;
  check_border(*grid);
  // The characters come back through a UTF-8 export, the colours too through binary text.
  const auto again = files::import_text(files::export_page(*grid, files::ExportFormat::kUtf8, "").bytes);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    check(std::get<editor::Grid>(again).row_text(r) == grid->row_text(r));
  }
  editor::Grid back;
  files::read_colour_file(
      files::write_colour_file(*grid, files::ColourFileKind::kBin, "", "").bytes,
      files::ColourFileKind::kBin, back);
  check(back == *grid);
}

// Any bytes load as either colour file without touching the border, and the page saved in the
// same kind loads back as it was (in ANSI art with the control bytes' glyphs as blanks).
void fuzz_colour_files(std::string_view bytes) {
  for (files::ColourFileKind kind : {files::ColourFileKind::kAnsi, files::ColourFileKind::kBin}) {
    editor::Grid page;
    files::read_colour_file(bytes, kind, page);
    check_border(page);
    const files::ColourFileText file = files::write_colour_file(page, kind, "fuzz", "20240101");
    editor::Grid back;
    check(files::read_colour_file(file.bytes, kind, back) == files::ArtCuts{});
    if (kind == files::ColourFileKind::kAnsi) {
      for (int r = 1; r <= editor::kPageRows; ++r) {
        for (int c = 1; c <= editor::kPageCols; ++c) {
          if (files::ansi_control_byte(page.at(r, c))) page.put(r, c, {' ', page.attr(r, c)});
        }
      }
    }
    check(back == page);
  }
}

// The file's bytes through the line cap in pieces of the given size.
std::string capped(std::string_view bytes, size_t piece) {
  os::LineCap cap(kLoadLimits);
  std::string out;
  while (!bytes.empty() && cap.feed(bytes.substr(0, piece), out)) {
    bytes.remove_prefix(std::min(piece, bytes.size()));
  }
  return out;
}

// The bytes as a file in memory, read the way a load reads a screen file.
std::string read_back(std::string_view bytes) {
  const int fd = memfd_create("screen", MFD_CLOEXEC);
  check(fd >= 0);
  check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  os::PosixFileSystem fs;
  std::string out;
  check(os::read_file(fs, "/proc/self/fd/" + std::to_string(fd), out, kLoadLimits).ok);
  close(fd);
  return out;
}

void fuzz_read_path(std::string_view bytes, size_t piece) {
  const std::string read = read_back(bytes);
  check(decoded(read) == decoded(bytes));
  check(capped(bytes, piece) == read);
  // Memory stays bounded: the bytes kept whole, then a line's worth and its line end for each.
  check(read.size() <= kLoadLimits.whole_bytes + editor::kPageRows * (kLoadLimits.line_bytes + 2));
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
  fuzz_colour_files(bytes);
  fuzz_preset(bytes);
  // The first byte also chooses how the file is cut into pieces for the line cap.
  fuzz_read_path(bytes, size == 0 ? 1 : 1 + data[0] % 97);
  return 0;
}
