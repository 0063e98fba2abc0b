// The screen file format.
#include "files/screen_format.h"

namespace files {

std::string encode_screen(const editor::Grid& grid) {
  std::string out;
  out.reserve(kScreenFileSize);
  for (int r = 1; r <= editor::kPageRows; ++r) {
    out += grid.row_text(r);
    out += "\r\n";
  }
  return out;
}

void decode_screen(std::string_view bytes, editor::Grid& grid) {
  size_t pos = 0;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    std::string_view line;
    if (pos < bytes.size()) {
      size_t end = bytes.find('\n', pos);
      if (end == std::string_view::npos) end = bytes.size();
      line = bytes.substr(pos, end - pos);
      if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
      pos = end + 1;
    }
    for (int c = 1; c <= editor::kPageCols; ++c) {
      const size_t i = static_cast<size_t>(c - 1);
      grid.set(r, c, i < line.size() ? static_cast<uint8_t>(line[i]) : editor::kBlank);
    }
  }
}

}  // namespace files
