// Key script parsing and playback.
#include "key_script.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/cp437.h"

namespace test_support {

using namespace console;

namespace {

// The transparent comparison lets find take a string_view without building a string. Names are
// matched with their case.
const std::map<std::string, NamedKey, std::less<>>& named_keys() {
  static const std::map<std::string, NamedKey, std::less<>> kNames = {
      {"F1", NamedKey::kF1},       {"F2", NamedKey::kF2},        {"F3", NamedKey::kF3},
      {"F4", NamedKey::kF4},       {"F5", NamedKey::kF5},        {"F6", NamedKey::kF6},
      {"F7", NamedKey::kF7},       {"F8", NamedKey::kF8},        {"F9", NamedKey::kF9},
      {"F10", NamedKey::kF10},     {"F11", NamedKey::kF11},      {"F12", NamedKey::kF12},
      {"Up", NamedKey::kUp},       {"Down", NamedKey::kDown},    {"Left", NamedKey::kLeft},
      {"Right", NamedKey::kRight}, {"Home", NamedKey::kHome},    {"End", NamedKey::kEnd},
      {"PgUp", NamedKey::kPgUp},   {"PgDn", NamedKey::kPgDn},    {"Ins", NamedKey::kIns},
      {"Del", NamedKey::kDel},     {"Esc", NamedKey::kEsc},      {"Enter", NamedKey::kEnter},
      {"Tab", NamedKey::kTab},     {"BS", NamedKey::kBackspace},
  };
  return kNames;
}

// Takes the text between the angle brackets. Prefixes may be stacked in any order, as in C-S-F1,
// and something must be left after each: C-- is Ctrl with the dash key, since the loop stops once
// a single character remains.
PcKey parse_name(std::string_view name, uint8_t locks) {
  uint8_t mods = 0;
  while (name.size() > 2 && name[1] == '-') {
    switch (name[0]) {
      case 'C':
        mods |= kCtrl;
        break;
      case 'A':
        mods |= kAlt;
        break;
      case 'S':
        mods |= kShiftBoth;
        break;
      default:
        throw std::invalid_argument("unknown key modifier in <" + std::string(name) + ">");
    }
    name.remove_prefix(2);
  }
  PcKey key;
  if (auto it = named_keys().find(name); it != named_keys().end()) {
    key = named_key(it->second, mods);
  } else if (name == "lt") {
    // A bare < always opens a name, so the character itself needs this one.
    key = *char_key('<', mods);
  } else if (name.size() == 1) {
    // <A-R> and <C-W> name the key, not a capital: letters with Ctrl or Alt are unshifted.
    auto ch = static_cast<uint8_t>(name[0]);
    if (mods & (kCtrl | kAlt)) ch = static_cast<uint8_t>(std::tolower(ch));
    std::optional<PcKey> k = char_key(ch, mods);
    if (!k) throw std::invalid_argument("no such key <" + std::string(name) + ">");
    key = *k;
  } else {
    throw std::invalid_argument("unknown key <" + std::string(name) + ">");
  }
  // The locks are added after the lookup, so they never affect which key is found.
  key.shift |= locks;
  return key;
}

}  // namespace

// Turns a script without pastes, mouse names or waits into keys. The locks start off at each call,
// and a lock name queues no key: it only marks the keys after it in the same piece of script.
std::deque<PcKey> parse_key_script(std::string_view script) {
  std::deque<PcKey> keys;
  uint8_t locks = 0;
  std::string plain = utf8_to_cp437(script);  // names are ASCII, so they survive unchanged
  std::string_view s = plain;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      size_t close = s.find('>', i + 1);
      // An empty name is refused together with one that never closes.
      if (close == std::string_view::npos || close == i + 1) {
        throw std::invalid_argument("unclosed key name in script");
      }
      std::string_view name = s.substr(i + 1, close - i - 1);
      i = close + 1;
      if (name == "CapsOn")
        locks |= kCapsLock;
      else if (name == "CapsOff")
        locks &= static_cast<uint8_t>(~kCapsLock);
      else if (name == "NumOn")
        locks |= kNumLock;
      else if (name == "NumOff")
        locks &= static_cast<uint8_t>(~kNumLock);
      else
        keys.push_back(parse_name(name, locks));
      continue;
    }
    auto ch = static_cast<uint8_t>(s[i++]);
    std::optional<PcKey> key = char_key(ch, 0);
    if (!key) throw std::invalid_argument("character cannot be typed");
    key->shift |= locks;
    keys.push_back(*key);
  }
  return keys;
}

// Cuts the script in three layers: pastes here, mouse names in add_keys, waits and keys in
// add_plain_keys. Pastes go first so that their text is never read as names: a<Paste>x<y</Paste>b
// queues a, the paste marker and b, with x<y kept aside byte for byte.
void ScriptKeySource::add(std::string_view script) {
  constexpr std::string_view kPaste = "<Paste>";
  constexpr std::string_view kPasteEnd = "</Paste>";
  for (;;) {
    const size_t paste = script.find(kPaste);
    add_keys(script.substr(0, paste));
    if (paste == std::string_view::npos) return;
    const size_t text = paste + kPaste.size();
    const size_t end = script.find(kPasteEnd, text);
    if (end == std::string_view::npos) throw std::invalid_argument("unclosed paste in script");
    // One text goes in for each marker in keys_. next_key relies on the two queues staying in
    // step.
    pastes_.emplace_back(script.substr(text, end - text));
    keys_.push_back(kPasteKey);
    script.remove_prefix(end + kPasteEnd.size());
  }
}

namespace {

// The mouse names of a script: <Press 3 5>, <Drag 3 9>, <Release 3 9>, <Click 3 5> (a press
// and its release), <WheelUp 3 5>, <WheelDown 3 5>; a trailing "right" or "middle" names the
// button, and S- C- A- prefixes the keys held.
struct MouseName {
  std::string_view word;
  MouseAction action;
};
// Click is listed as a press; parse_mouse_name adds its release.
constexpr MouseName kMouseNames[] = {
    {"Press", MouseAction::kPress},     {"Drag", MouseAction::kDrag},
    {"Release", MouseAction::kRelease}, {"Click", MouseAction::kPress},
    {"WheelUp", MouseAction::kWheelUp}, {"WheelDown", MouseAction::kWheelDown},
};

// Where the next mouse name starts in script, or npos.
size_t find_mouse_name(std::string_view script) {
  // Returns the place of the opening bracket, not of the word, so that the prefixes stay with the
  // name: in a<C-Up><S-Click 3 5> that is 7.
  for (size_t at = script.find('<'); at != std::string_view::npos; at = script.find('<', at + 1)) {
    std::string_view rest = script.substr(at + 1);
    while (rest.size() > 2 && rest[1] == '-' && std::string_view("SCA").find(rest[0]) != rest.npos)
      rest.remove_prefix(2);
    for (const MouseName& m : kMouseNames) {
      // The space after the word is required. A name without one is left to parse_name, which
      // throws on it as an unknown key.
      if (rest.starts_with(m.word) && rest.size() > m.word.size() && rest[m.word.size()] == ' ')
        return at;
    }
  }
  return std::string_view::npos;
}

// Parses the mouse name at the start of script into its reports; returns the length used.
size_t parse_mouse_name(std::string_view script, std::vector<MouseEvent>& events) {
  // Expects script to start at a bracket that find_mouse_name returned. That search lets only S, C
  // and A through as prefixes, so whatever is neither S nor C below is Alt.
  const size_t close = script.find('>');
  if (close == std::string_view::npos) throw std::invalid_argument("unclosed mouse name");
  std::string_view name = script.substr(1, close - 1);
  MouseEvent e;
  while (name.size() > 2 && name[1] == '-') {
    e.mods |= name[0] == 'S' ? kShiftBoth : name[0] == 'C' ? kCtrl : kAlt;
    name.remove_prefix(2);
  }
  const size_t space = name.find(' ');
  const std::string_view word = name.substr(0, space);
  const MouseName* found = nullptr;
  for (const MouseName& m : kMouseNames) {
    if (m.word == word) found = &m;
  }
  if (found == nullptr) throw std::invalid_argument("unknown mouse name");
  e.action = found->action;
  unsigned row = 0;
  unsigned col = 0;
  char button[16] = "";
  const std::string args(name.substr(space + 1));
  // Row and column must both be there and count from 1. The button may be missing, which leaves
  // the text empty and means left; the width of 15 leaves room for the closing 0 in its buffer.
  if (std::sscanf(args.c_str(), "%u %u %15s", &row, &col, button) < 2 || row == 0 || col == 0) {
    throw std::invalid_argument("mouse name without a cell: <" + std::string(name) + ">");
  }
  e.row = static_cast<uint16_t>(row);
  e.col = static_cast<uint16_t>(col);
  const std::string_view b = button;
  e.button = b == "right" ? kRightButton : b == "middle" ? kMiddleButton : kLeftButton;
  if (!b.empty() && b != "right" && b != "middle" && b != "left") {
    throw std::invalid_argument("unknown mouse button: " + std::string(b));
  }
  events.push_back(e);
  // The release repeats the cell, button and held keys of the press: <Click 3 5> gives two
  // reports.
  if (word == "Click") {
    e.action = MouseAction::kRelease;
    events.push_back(e);
  }
  return close + 1;
}

}  // namespace

// Each report puts one marker into keys_ and one entry into mice_, so mouse reports keep their
// place among the keys.
void ScriptKeySource::add_keys(std::string_view script) {
  for (;;) {
    const size_t mouse = find_mouse_name(script);
    add_plain_keys(script.substr(0, mouse));
    if (mouse == std::string_view::npos) return;
    std::vector<MouseEvent> events;
    script.remove_prefix(mouse);
    // The bracket must be at the front before parsing, hence the two separate cuts.
    script.remove_prefix(parse_mouse_name(script, events));
    for (const MouseEvent& e : events) {
      mice_.push_back(e);
      keys_.push_back(kMouseKey);
    }
  }
}

void ScriptKeySource::add_plain_keys(std::string_view script) {
  constexpr std::string_view kWait = "<Wait>";
  for (;;) {
    const size_t wait = script.find(kWait);
    for (const PcKey& k : parse_key_script(script.substr(0, wait))) keys_.push_back(k);
    if (wait == std::string_view::npos) return;
    // An empty entry is a pause: next_key hands it out as no key, though more of the script
    // follows.
    keys_.push_back(std::nullopt);
    script.remove_prefix(wait + kWait.size());
  }
}

// No key means either a pause or the end of the script; wait_idle tells them apart. For a marker,
// the matching paste or mouse report is moved to its hand-over slot, to be fetched with take_paste
// or take_mouse before the next marker of that kind replaces it.
std::optional<PcKey> ScriptKeySource::next_key() {
  if (keys_.empty()) return std::nullopt;
  std::optional<PcKey> key = keys_.front();
  keys_.pop_front();
  if (key == kPasteKey) {
    handed_paste_ = std::move(pastes_.front());
    pastes_.pop_front();
  }
  if (key == kMouseKey) {
    handed_mouse_ = mice_.front();
    mice_.pop_front();
  }
  return key;
}

std::optional<std::string> ScriptKeySource::take_paste() {
  std::optional<std::string> text = std::move(handed_paste_);
  // A moved-from optional still counts as filled, so without the reset a second call would return
  // a text again.
  handed_paste_.reset();
  return text;
}

std::optional<MouseEvent> ScriptKeySource::take_mouse() {
  return std::exchange(handed_mouse_, std::nullopt);
}

void ScriptKeySource::wait_idle(const Display& display) {
  (void)display;
  // With nothing left to play, the exception carries control out of the waiting program and back
  // to whoever runs the script.
  if (keys_.empty()) throw ScriptEnd{};
  // Only a pause at the front is dropped; a real key stays for next_key. In a<Wait>b, if next_key
  // has already handed out the pause, b is at the front and nothing is removed.
  if (!keys_.front()) keys_.pop_front();  // the pause is over once the program waits
}

}  // namespace test_support
