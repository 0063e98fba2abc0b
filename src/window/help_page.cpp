// Fixed pages (help pages, opening pages) drawn through the window module and the text line
// writer.
#include "window/help_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/utf8.h"
#include "window/pop_up_window.h"
#include "window/text_line.h"
#include "window/video.h"

namespace window {
namespace {

constexpr int16_t kYellow = 14;
constexpr int16_t kBlue = 1;

// The code page 437 byte of each glyph a page's text holds beyond ASCII, looked up by halving
// instead of along the whole table: each character's smallest byte, as console::cp437_byte
// finds it. Built for a page and dropped with it.
class GlyphBytes {
 public:
  GlyphBytes() {
    size_t n = 0;
    for (int b = 1; b < 256; ++b) {
      if (b >= 0x20 && b < 0x7F) continue;  // ASCII is itself
      entries_[n++] = {console::cp437_to_unicode(static_cast<uint8_t>(b)), static_cast<uint8_t>(b)};
    }
    count_ = n;
    std::stable_sort(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const Entry& a, const Entry& b) { return a.c < b.c; });
  }

  // What console::unicode_to_cp437 gives for c.
  std::optional<uint8_t> byte_of(char32_t c) const {
    const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto at = std::lower_bound(entries_.begin(), end, c,
                                     [](const Entry& e, char32_t key) { return e.c < key; });
    if (at != end && at->c == c) return at->byte;
    return console::unicode_to_cp437(c);  // a look-alike, or none
  }

  // The same as console::utf8_to_cp437.
  std::string text(std::string_view s) const {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
      const auto first = static_cast<unsigned char>(s[0]);
      if (first < 0x7F) {  // a control character or printable ASCII: the byte itself
        out += static_cast<char>(first);
        s.remove_prefix(1);
        continue;
      }
      const console::Utf8Char u = console::decode_utf8(s);
      if (u.kind == console::Utf8Char::Kind::kIncomplete) break;
      s.remove_prefix(u.length);
      if (u.kind == console::Utf8Char::Kind::kInvalid) continue;
      if (u.c < 0x20) {
        out += static_cast<char>(u.c);
        continue;
      }
      if (const auto byte = byte_of(u.c)) out += static_cast<char>(*byte);
    }
    return out;
  }

 private:
  struct Entry {
    char32_t c = 0;
    uint8_t byte = 0;
  };
  std::array<Entry, 256> entries_{};
  size_t count_ = 0;
};

}  // namespace

void draw_panel(console::Display& display, WindowSettings& settings, const PageWindow& w) {
  settings.foreground = kYellow;
  settings.background = kBlue;
  settings.top_row = w.top_row;
  settings.left_col = w.left_col;
  settings.bottom_row = w.bottom_row;
  settings.right_col = w.right_col;
  settings.frame_type = w.frame_type;
  settings.explode = kExplode;
  settings.shadow = kNoShadow;
  settings.title = std::string(w.title);
  if (!w.title.empty()) settings.title_colour = kYellow;
  draw_window(display, settings);
}

void draw_page(console::Display& display, WindowSettings& settings, TextLineSettings& line,
               const Page& page) {
  settings.foreground = kYellow;
  settings.background = kBlue;
  line.text_attribute = attribute_from_colours(kYellow, kBlue);
  if (page.window) draw_panel(display, settings, *page.window);
  const GlyphBytes glyphs;
  for (const PageLine& l : page.lines) {
    line.text_row = l.row;
    line.text_col = l.col;
    line.text_line = glyphs.text(l.text);
    write_text_line(display, line, settings);
  }
}

}  // namespace window
