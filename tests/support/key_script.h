// A key source that plays a written key script, for tests and benchmarks.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_source.h"

namespace test_support {

// Parses the key script notation into PC keys. Plain characters stand for themselves (UTF-8 is
// taken as CP437 glyphs); names in angle brackets are keys: <F1>..<F12>, <Up> <Down> <Left>
// <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del> <Esc> <Enter> <Tab> <BS>, with prefixes C- A-
// S- for Ctrl, Alt and Shift (<C-Home>, <A-R>, <C-w>, <A-1>); <lt> is a '<'. <CapsOn>,
// <CapsOff>, <NumOn> and <NumOff> set the lock bits carried by the keys that follow.
// Throws std::invalid_argument on an unknown name. (<Wait> belongs to ScriptKeySource.)
std::deque<console::PcKey> parse_key_script(std::string_view script);

// Plays a script. <Wait> in a script is a person pausing: one look at the keyboard finds no key
// there, as when the program catches up with the typing. <Paste>text</Paste> is a bracketed
// paste of the text, taken literally (line ends and all): the paste key, with its text.
// <Press R C>, <Drag R C>, <Release R C>, <Click R C> (press and release), <WheelUp R C> and
// <WheelDown R C> are mouse reports at row R, column C (from 1), each a mouse key with its
// report; a trailing "right" or "middle" names the button, and S- C- A- the keys held.
class ScriptKeySource : public console::KeySource {
 public:
  ScriptKeySource() = default;
  explicit ScriptKeySource(std::string_view script) { add(script); }

  void add(std::string_view script);
  bool empty() const { return keys_.empty(); }

  std::optional<console::PcKey> next_key() override;
  void wait_idle(const console::Display& display) override;
  // What a terminal would show: the display as it was last presented outside the idle wait,
  // and how often the program asked for a whole repaint.
  void present(const console::Display& display) override { presented_ = display; }
  void repaint() override { ++repaints_; }
  const std::optional<console::Display>& presented() const { return presented_; }
  int repaints() const { return repaints_; }
  std::optional<std::string> take_paste() override;
  std::optional<console::MouseEvent> take_mouse() override;
  void copy_to_clipboard(std::string_view text) override { clipboard.emplace_back(text); }

  // Every text the program put on the clipboard, in order.
  std::vector<std::string> clipboard;

 private:
  void add_keys(std::string_view script);
  void add_plain_keys(std::string_view script);

  std::deque<std::optional<console::PcKey>> keys_;  // nullopt: a pause
  std::optional<console::Display> presented_;
  int repaints_ = 0;
  std::deque<std::string> pastes_;  // the texts of the paste keys in keys_
  std::optional<std::string> handed_paste_;
  std::deque<console::MouseEvent> mice_;  // the reports of the mouse keys in keys_
  std::optional<console::MouseEvent> handed_mouse_;
};

}  // namespace test_support
