// Fixed pages (help pages, opening pages) drawn through the window module and the text line
// writer.
#include "window/help_page.h"

#include <string>

#include "console/cp437.h"
#include "window/pop_up_window.h"
#include "window/text_line.h"
#include "window/video.h"

namespace window {
namespace {

constexpr int16_t kYellow = 14;
constexpr int16_t kBlue = 1;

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
  for (const PageLine& l : page.lines) {
    line.text_row = l.row;
    line.text_col = l.col;
    line.text_line = console::utf8_to_cp437(l.text);
    write_text_line(display, line, settings);
  }
}

}  // namespace window
