// The page saved as ANSI art and as binary text, drawn by the system's art viewer program
// (ansilove): both files give the same picture, so the two writers agree with a reader that
// is not this program's.
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/colour_file.h"
#include "harness.h"

extern char** environ;

namespace {

using editor::Grid;
using editor::PageCell;
using files::ColourFileKind;
using test_support::put_file;
using test_support::TempDir;

constexpr const char* kViewer = "ansilove";

// Where the viewer is on the PATH, or empty.
std::string find_viewer() {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + kViewer;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

// Runs the viewer on input, writing the picture to output; its exit status. The viewer takes
// binary text as 160 columns whatever the record's file type says, so the width is given. It
// draws the top bit in its bright-background mode (-i): in its blink mode its ANSI reader draws
// blink on black as black and its binary reader as dark grey, while in this mode both draw the
// one byte the same way, which is what the comparison is about.
int draw(const std::string& viewer, const std::string& input, const std::string& output) {
  std::vector<std::string> args{viewer, "-q", "-i", "-c", "80", "-o", output, input};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, viewer.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A picture's pixels as RGBA bytes, row after row.
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> pixels;
  bool operator==(const Picture&) const = default;
};

// Reads a PNG file; a picture of no pixels when it cannot be read.
Picture read_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return picture;
  }
  picture.width = image.width;
  picture.height = image.height;
  picture.pixels = std::move(pixels);
  return picture;
}

// Colours and characters over the whole page: full rows that wrap, rows that end early, blank
// rows in colour and in the default, blink, every glyph but the five ANSI art cannot hold.
Grid test_page() {
  Grid grid;
  int k = 0;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    if (r == 5 || r == 12) continue;  // blank rows
    const int length = r % 3 == 0 ? editor::kPageCols : 20 + 7 * r % 60;
    for (int c = 1; c <= length; ++c, ++k) {
      uint8_t ch = static_cast<uint8_t>(k % 256);
      if (files::ansi_control_byte(ch)) ch = '*';
      grid.put(r, c, PageCell{ch, static_cast<uint8_t>((k * 37) % 256)});
    }
  }
  for (int c = 1; c <= editor::kPageCols; ++c) grid.put(12, c, PageCell{' ', 0x40});
  return grid;
}

TEST(ArtViewer, AnsiArtAndBinaryTextDrawTheSamePicture) {
  const std::string viewer = find_viewer();
  if (viewer.empty()) {
    GTEST_SKIP() << "the art viewer ansilove is not installed (Debian package ansilove; "
                    "scripts/test installs it)";
  }
  TempDir dir;
  const std::string base = dir.path().string() + "/page";
  const Grid page = test_page();
  put_file(base + ".ans",
           files::write_colour_file(page, ColourFileKind::kAnsi, "page", "20240131").bytes);
  put_file(base + ".bin",
           files::write_colour_file(page, ColourFileKind::kBin, "page", "20240131").bytes);
  ASSERT_EQ(draw(viewer, base + ".ans", base + ".ans.png"), 0);
  ASSERT_EQ(draw(viewer, base + ".bin", base + ".bin.png"), 0);
  const Picture ans = read_png(base + ".ans.png");
  const Picture bin = read_png(base + ".bin.png");
  // 80 columns by 24 rows of the viewer's 8 x 16 font, in either case.
  EXPECT_EQ(ans.width, 80u * 8);
  EXPECT_EQ(ans.height, 24u * 16);
  ASSERT_FALSE(ans.pixels.empty());
  EXPECT_TRUE(ans == bin) << "the two pictures differ";

  // And the comparison can tell: one cell changed is another picture.
  Grid other = page;
  other.put(24, 1, PageCell{'Q', 0x1E});
  put_file(base + "-other.bin",
           files::write_colour_file(other, ColourFileKind::kBin, "page", "20240131").bytes);
  ASSERT_EQ(draw(viewer, base + "-other.bin", base + "-other.png"), 0);
  EXPECT_FALSE(read_png(base + "-other.png") == bin);
}

}  // namespace
