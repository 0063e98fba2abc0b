// A terminal emulator screen for tests: bytes in, cells, colours and cursor out.
#pragma once

#include <vterm.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/utf8.h"

namespace test_support {

class VtScreen {
 public:
  VtScreen(int rows, int cols) : rows_(rows), cols_(cols) {
    vt_ = vterm_new(rows, cols);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    callbacks_.settermprop = &VtScreen::on_prop;
    callbacks_.bell = &VtScreen::on_bell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    fallbacks_.osc = &VtScreen::on_osc;
    vterm_screen_set_unrecognised_fallbacks(screen_, &fallbacks_, this);
    vterm_screen_reset(screen_, 1);
  }
  ~VtScreen() { vterm_free(vt_); }
  VtScreen(const VtScreen&) = delete;
  VtScreen& operator=(const VtScreen&) = delete;

  void feed(std::string_view bytes) {
    vterm_input_write(vt_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
  }
  void resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    vterm_set_size(vt_, rows, cols);
  }

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // 1-based.
  VTermScreenCell cell(int row, int col) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &c);
    return c;
  }
  char32_t ch(int row, int col) const {
    const char32_t c = cell(row, col).chars[0];
    return c == 0 ? U' ' : c;
  }
  std::string row_text(int row, int from = 1, int to = 0) const {
    std::string out;
    for (int c = from; c <= (to ? to : cols_); ++c) console::append_utf8(out, ch(row, c));
    return out;
  }
  // Cursor position, 1-based.
  int cursor_row() const { return cursor().row + 1; }
  int cursor_col() const { return cursor().col + 1; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_shape() const { return cursor_shape_; }
  bool cursor_blink() const { return cursor_blink_; }
  bool alt_screen() const { return alt_screen_; }
  // The mouse reports the program asked for: VTERM_PROP_MOUSE_NONE, _CLICK, _DRAG or _MOVE.
  int mouse_mode() const { return mouse_mode_; }

  // What the terminal sends when the pointer moves to a cell (1-based) and when a button (1
  // left, 2 middle, 3 right, 4 and 5 the wheel) goes down or up, in the encoding the program
  // asked for; nothing where it asked for no reports of that kind.
  std::string mouse_move(int row, int col, VTermModifier mod = VTERM_MOD_NONE) {
    drop_output();
    vterm_mouse_move(vt_, row - 1, col - 1, mod);
    return take_output();
  }
  std::string mouse_button(int button, bool pressed, VTermModifier mod = VTERM_MOD_NONE) {
    drop_output();
    vterm_mouse_button(vt_, button, pressed, mod);
    return take_output();
  }
  // The window title the program set, if any.
  const std::string& title() const { return title_; }
  int bells() const { return bells_; }
  // The operating system commands the terminal itself does not act on, as sent (OSC 52 ...).
  const std::vector<std::string>& other_commands() const { return other_commands_; }

 private:
  // What the terminal would send to the program, which only the mouse calls above take.
  std::string take_output() {
    std::string out;
    char buf[256];
    for (size_t n; (n = vterm_output_read(vt_, buf, sizeof buf)) > 0;) out.append(buf, n);
    return out;
  }
  void drop_output() { take_output(); }

  VTermPos cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  static int on_prop(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<VtScreen*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        self->cursor_visible_ = val->boolean;
        break;
      case VTERM_PROP_CURSORSHAPE:
        self->cursor_shape_ = val->number;
        break;
      case VTERM_PROP_CURSORBLINK:
        self->cursor_blink_ = val->boolean;
        break;
      case VTERM_PROP_ALTSCREEN:
        self->alt_screen_ = val->boolean;
        break;
      case VTERM_PROP_MOUSE:
        self->mouse_mode_ = val->number;
        break;
      case VTERM_PROP_TITLE:
        self->title_ = val->string ? val->string : "";
        break;
      default:
        break;
    }
    return 1;
  }
  static int on_osc(const char* command, size_t length, void* user) {
    static_cast<VtScreen*>(user)->other_commands_.emplace_back(command, length);
    return 1;
  }
  static int on_bell(void* user) {
    ++static_cast<VtScreen*>(user)->bells_;
    return 1;
  }

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  VTermParserCallbacks fallbacks_{};
  std::vector<std::string> other_commands_;
  int rows_;
  int cols_;
  bool cursor_visible_ = true;
  int cursor_shape_ = VTERM_PROP_CURSORSHAPE_BLOCK;
  bool cursor_blink_ = true;
  bool alt_screen_ = false;
  int mouse_mode_ = VTERM_PROP_MOUSE_NONE;
  std::string title_;
  int bells_ = 0;
};

}  // namespace test_support
