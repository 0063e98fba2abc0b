// Decoding the escape sequences and UTF-8 text terminals send into PC keys.
#include "terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/cp437.h"
#include "console/utf8.h"
#include "terminal/mouse_report.h"

namespace terminal {
namespace {

using console::kEsc;  // the byte that opens every escape sequence
constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";

// One decoding step: how many bytes it used and the key they make, if any (none when the bytes
// were a sequence that is no key, or a character code page 437 cannot show), or the mouse
// report they are.
struct Step {
  size_t used = 0;
  std::optional<console::PcKey> key;
  bool overlong = false;  // the sequence goes on past the bytes used: drop the rest of it too
  std::optional<console::MouseEvent> mouse = std::nullopt;
};

// Nothing means the bytes end in the middle of a sequence.
using Result = std::optional<Step>;

Step skip(size_t used) {
  return Step{used, std::nullopt};
}
Step named(size_t used, console::NamedKey key, uint8_t mods) {
  return Step{used, console::named_key(key, mods)};
}
// A mouse report of used bytes; one that names nothing the program uses is swallowed all the
// same. Alt from an Esc before the report joins the keys held.
Step mouse(size_t used, std::optional<console::MouseEvent> event, uint8_t extra) {
  if (event) event->mods |= extra;
  return Step{used, std::nullopt, false, event};
}

// A character typed as text: the byte of a code page 437 glyph from a Unicode character. Such a
// key has no scan code, as a character typed with Alt and the keypad has none.
Step glyph(size_t used, char32_t c) {
  std::optional<uint8_t> b = console::unicode_to_cp437(c);
  if (!b) return skip(used);
  return Step{used, console::PcKey{*b, 0, 0, 0}};
}

// A single byte below 128 as the key that sends it.
std::optional<console::PcKey> byte_key(uint8_t b, uint8_t mods) {
  if (b == 10)
    return console::named_key(console::NamedKey::kEnter,
                              mods | console::kCtrl);  // Ctrl+Enter sends LF
  return console::char_key(b, mods);
}

// The modifier parameter of xterm-style sequences: 1 + a bit mask of Shift 1, Alt 2, Ctrl 4 and
// Meta 8 (taken as Alt). Lock bits some terminals add are no part of a PC key from a terminal.
uint8_t mods_of(int param) {
  if (param < 2) return 0;
  const int bits = param - 1;
  uint8_t mods = 0;
  if (bits & 1) mods |= console::kShiftBoth;
  if (bits & 2) mods |= console::kAlt;
  if (bits & 4) mods |= console::kCtrl;
  if (bits & 8) mods |= console::kAlt;
  return mods;
}

// The keys of the cursor and editing block and F1 to F4 by the final byte of CSI or SS3.
std::optional<console::NamedKey> key_by_final(char f) {
  switch (f) {
    case 'A':
      return console::NamedKey::kUp;
    case 'B':
      return console::NamedKey::kDown;
    case 'C':
      return console::NamedKey::kRight;
    case 'D':
      return console::NamedKey::kLeft;
    case 'H':
      return console::NamedKey::kHome;
    case 'F':
      return console::NamedKey::kEnd;
    case 'P':
      return console::NamedKey::kF1;
    case 'Q':
      return console::NamedKey::kF2;
    case 'R':
      return console::NamedKey::kF3;
    case 'S':
      return console::NamedKey::kF4;
    default:
      return std::nullopt;
  }
}

// The keys of "CSI n ~" (VT220, xterm, rxvt, Linux console). 25 to 34 are what the Linux
// console and rxvt send for Shift+F3 to Shift+F10.
struct TildeKey {
  int number;
  console::NamedKey key;
  uint8_t mods;
};
constexpr auto kTildeKeys = std::to_array<TildeKey>({
    {1, console::NamedKey::kHome, 0},
    {2, console::NamedKey::kIns, 0},
    {3, console::NamedKey::kDel, 0},
    {4, console::NamedKey::kEnd, 0},
    {5, console::NamedKey::kPgUp, 0},
    {6, console::NamedKey::kPgDn, 0},
    {7, console::NamedKey::kHome, 0},
    {8, console::NamedKey::kEnd, 0},
    {11, console::NamedKey::kF1, 0},
    {12, console::NamedKey::kF2, 0},
    {13, console::NamedKey::kF3, 0},
    {14, console::NamedKey::kF4, 0},
    {15, console::NamedKey::kF5, 0},
    {17, console::NamedKey::kF6, 0},
    {18, console::NamedKey::kF7, 0},
    {19, console::NamedKey::kF8, 0},
    {20, console::NamedKey::kF9, 0},
    {21, console::NamedKey::kF10, 0},
    {23, console::NamedKey::kF11, 0},
    {24, console::NamedKey::kF12, 0},
    {25, console::NamedKey::kF3, console::kShiftBoth},
    {26, console::NamedKey::kF4, console::kShiftBoth},
    {28, console::NamedKey::kF5, console::kShiftBoth},
    {29, console::NamedKey::kF6, console::kShiftBoth},
    {31, console::NamedKey::kF7, console::kShiftBoth},
    {32, console::NamedKey::kF8, console::kShiftBoth},
    {33, console::NamedKey::kF9, console::kShiftBoth},
    {34, console::NamedKey::kF10, console::kShiftBoth},
});

// A key given by its Unicode code point and modifiers (CSI u, and xterm's CSI 27 ; m ; c ~).
std::optional<console::PcKey> codepoint_key(int cp, uint8_t mods) {
  switch (cp) {
    case 27:
      return console::named_key(console::NamedKey::kEsc, mods);
    case 13:
      return named_key(console::NamedKey::kEnter, mods);
    case 9:
      return named_key(console::NamedKey::kTab, mods);
    case 8:
    case 127:
      return named_key(console::NamedKey::kBackspace, mods);
    default:
      break;
  }
  if (cp < 0) return std::nullopt;
  if (cp < 128) {
    auto ch = static_cast<uint8_t>(cp);
    if ((mods & console::kShiftBoth) && ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 32);
    return byte_key(ch, mods);
  }
  return glyph(0, static_cast<char32_t>(cp)).key;
}

// Numeric parameters of a CSI sequence: the first sub-parameter of each, -1 where omitted.
// No key has more than three; further ones are read past.
class Params {
 public:
  explicit Params(std::string_view text) {
    int value = -1;
    bool in_sub = false;
    for (char c : text) {
      if (c == ';') {
        add(value);
        value = -1;
        in_sub = false;
      } else if (c == ':') {
        in_sub = true;
      } else if (c >= '0' && c <= '9' && !in_sub) {
        value = value < 0 ? 0 : value;
        if (value < 1000000) value = value * 10 + (c - '0');
      }
    }
    add(value);
  }
  size_t size() const { return count_; }
  int operator[](size_t i) const { return i < kKept && i < count_ ? values_[i] : -1; }
  int back() const { return (*this)[count_ - 1]; }

 private:
  static constexpr size_t kKept = 8;
  void add(int value) {
    if (count_ < kKept) values_[count_] = value;
    ++count_;
  }
  std::array<int, kKept> values_{};
  size_t count_ = 0;
};

int param(const Params& params, size_t i) {
  return params[i];
}

bool is_final(char c) {
  return c >= 0x40 && c <= 0x7e;
}

// A sequence that has not ended in the bytes there are: dropped with the rest of it when it has
// grown longer than any key's sequence (decided on its first bytes alone, so it does not matter
// how the bytes arrived), dropped when no more bytes will come, otherwise kept for later.
Result unfinished(std::string_view s, bool final) {
  if (s.size() >= KeyDecoder::kMaxSequence) return Step{KeyDecoder::kMaxSequence, {}, true};
  if (final) return skip(s.size());
  return std::nullopt;
}

std::optional<console::PcKey> csi_key(std::string_view params_text, std::string_view between,
                                      char f, uint8_t extra) {
  if (!params_text.empty() && params_text[0] >= '<' && params_text[0] <= '?') return std::nullopt;
  if (!between.empty()) return std::nullopt;
  const Params p(params_text);
  const uint8_t mods = static_cast<uint8_t>(mods_of(param(p, 1)) | extra);
  if (std::optional<console::NamedKey> key = key_by_final(f)) return console::named_key(*key, mods);
  switch (f) {
    case 'Z':
      return console::named_key(console::NamedKey::kTab, mods | console::kShiftBoth);
    case 'a':
      return named_key(console::NamedKey::kUp, extra | console::kShiftBoth);  // rxvt Shift+arrows
    case 'b':
      return named_key(console::NamedKey::kDown, extra | console::kShiftBoth);
    case 'c':
      return named_key(console::NamedKey::kRight, extra | console::kShiftBoth);
    case 'd':
      return named_key(console::NamedKey::kLeft, extra | console::kShiftBoth);
    case 'u':
      return codepoint_key(param(p, 0), mods);
    case '~':
    case '$':
    case '^':
    case '@':
      break;
    default:
      return std::nullopt;
  }
  const int number = param(p, 0);
  if (f == '~' && number == 27 && p.size() >= 3) return codepoint_key(param(p, 2), mods);
  // rxvt marks the modifiers by the final byte: $ Shift, ^ Ctrl, @ Ctrl+Shift.
  uint8_t key_mods = mods;
  if (f == '$') key_mods = extra | console::kShiftBoth;
  if (f == '^') key_mods = extra | console::kCtrl;
  if (f == '@') key_mods = extra | console::kCtrl | console::kShiftBoth;
  for (const TildeKey& t : kTildeKeys) {
    if (t.number == number) return console::named_key(t.key, key_mods | t.mods);
  }
  return std::nullopt;
}

Result parse_utf8(std::string_view s, bool final) {
  const console::Utf8Char u = console::decode_utf8(s);
  switch (u.kind) {
    case console::Utf8Char::Kind::kChar:
      return glyph(u.length, u.c);
    case console::Utf8Char::Kind::kInvalid:
      return skip(u.length);
    case console::Utf8Char::Kind::kIncomplete:
      break;
  }
  if (final) return skip(s.size());
  return std::nullopt;
}

// s starts with ESC [.
Result parse_csi(std::string_view s, bool final, uint8_t extra) {
  if (s.size() == 2) {
    if (final) return Step{2, console::char_key('[', console::kAlt | extra)};
    return std::nullopt;
  }
  if (s[2] == 'M') {  // an X10 mouse report: three bytes of any value follow
    constexpr size_t kX10Length = 6;
    if (s.size() < kX10Length) return unfinished(s, final);
    return mouse(kX10Length,
                 x10_report(static_cast<uint8_t>(s[3]), static_cast<uint8_t>(s[4]),
                            static_cast<uint8_t>(s[5])),
                 extra);
  }
  if (s[2] == '[') {  // Linux console: ESC [ [ A to E are F1 to F5
    if (s.size() == 3) {
      if (final) return skip(3);
      return std::nullopt;
    }
    const char f = s[3];
    if (!is_final(f)) return skip(3);
    if (f >= 'A' && f <= 'E') {
      return named(
          4, static_cast<console::NamedKey>(static_cast<int>(console::NamedKey::kF1) + (f - 'A')),
          extra);
    }
    return skip(4);
  }
  if (s[2] == '<') {  // an SGR mouse report: a drag sends many, so the usual form goes first
    std::optional<console::MouseEvent> event;
    if (const size_t used = read_sgr_report(s, event); used != 0) {
      return mouse(used, event, extra);
    }
  }
  const size_t end = std::min(s.size(), KeyDecoder::kMaxSequence);
  size_t j = 2;
  while (j < end && s[j] >= 0x30 && s[j] <= 0x3f) ++j;
  const size_t params_end = j;
  // '$' right after the parameters is rxvt's Shift mark, taken as the final byte.
  if (j < end && s[j] == '$') {
    return Step{j + 1, csi_key(s.substr(2, params_end - 2), {}, '$', extra)};
  }
  while (j < end && s[j] >= 0x20 && s[j] <= 0x2f) ++j;
  if (j == end) return unfinished(s, final);
  if (!is_final(s[j])) return skip(j);  // broken off by a byte no sequence holds
  const std::string_view params = s.substr(2, params_end - 2);
  if (params_end == j && params.starts_with('<') && (s[j] == 'M' || s[j] == 'm')) {
    // Whole, yet refused by the one-pass reading above (a number of more than six digits):
    // no report the program can use, swallowed.
    return mouse(j + 1, std::nullopt, extra);
  }
  if (params_end == j && s[j] == 'M') return mouse(j + 1, urxvt_report(params), extra);
  return Step{j + 1, csi_key(s.substr(2, params_end - 2), s.substr(params_end, j - params_end),
                             s[j], extra)};
}

// s starts with ESC O.
Result parse_ss3(std::string_view s, bool final, uint8_t extra) {
  if (s.size() == 2) {
    if (final) return Step{2, console::char_key('O', console::kAlt | extra)};
    return std::nullopt;
  }
  const size_t end = std::min(s.size(), KeyDecoder::kMaxSequence);
  size_t j = 2;
  while (j < end && ((s[j] >= '0' && s[j] <= '9') || s[j] == ';')) ++j;
  if (j == end) return unfinished(s, final);
  const char f = s[j];
  if (!is_final(f)) {
    if (j == 2) return Step{2, console::char_key('O', console::kAlt | extra)};
    return skip(j);
  }
  const Params p(s.substr(2, j - 2));
  const uint8_t mods = static_cast<uint8_t>(mods_of(p.back()) | extra);
  const size_t used = j + 1;
  if (std::optional<console::NamedKey> key = key_by_final(f)) return named(used, *key, mods);
  if (f >= 'a' && f <= 'd') {  // rxvt Ctrl+arrows
    static constexpr auto kArrows =
        std::to_array<console::NamedKey>({console::NamedKey::kUp, console::NamedKey::kDown,
                                          console::NamedKey::kRight, console::NamedKey::kLeft});
    static_assert(kArrows.size() == 4);
    return named(used, kArrows[static_cast<size_t>(f - 'a')], mods | console::kCtrl);
  }
  if (f == 'M') return named(used, console::NamedKey::kEnter, mods);
  // The keypad in application mode: * + , - . / then 0 to 9, and =.
  static constexpr std::string_view kKeypad = "*+,-./0123456789";
  if (f >= 'j' && f <= 'y')
    return Step{used, byte_key(static_cast<uint8_t>(kKeypad[static_cast<size_t>(f - 'j')]), mods)};
  if (f == 'X') return Step{used, byte_key('=', mods)};
  return skip(used);
}

Result parse_one(std::string_view s, bool final);

// s starts with ESC.
Result parse_escape(std::string_view s, bool final) {
  if (s.size() == 1) {
    if (final) return named(1, console::NamedKey::kEsc, 0);
    return std::nullopt;
  }
  const char c = s[1];
  if (c == '[') return parse_csi(s, final, 0);
  if (c == 'O') return parse_ss3(s, final, 0);
  if (c == kEsc) {
    // ESC ESC [ ... and ESC ESC O ...: a sequence key held with Alt (rxvt, and xterm's
    // metaSendsEscape). ESC ESC with anything else is Esc, then a fresh start at the second ESC.
    if (s.size() == 2) {
      if (final) return named(1, console::NamedKey::kEsc, 0);
      return std::nullopt;
    }
    Result inner;
    if (s[2] == '[')
      inner = parse_csi(s.substr(1), final, console::kAlt);
    else if (s[2] == 'O')
      inner = parse_ss3(s.substr(1), final, console::kAlt);
    else
      return named(1, console::NamedKey::kEsc, 0);
    if (!inner) return std::nullopt;
    inner->used += 1;
    return inner;
  }
  const auto b = static_cast<uint8_t>(c);
  if (b < 0x80) return Step{2, byte_key(b, console::kAlt)};
  // Alt with a non-ASCII character: a PC has no such key, so the character is typed.
  Result inner = parse_utf8(s.substr(1), final);
  if (!inner) return std::nullopt;
  inner->used += 1;
  return inner;
}

Result parse_one(std::string_view s, bool final) {
  const auto b = static_cast<uint8_t>(s[0]);
  if (b == 0x1b) return parse_escape(s, final);
  if (b < 0x80) return Step{1, byte_key(b, 0)};
  return parse_utf8(s, final);
}

// The decoder's own forms at the start of s.
Result builtin_key(std::string_view s, bool final, bool shifted_keys_from_f11) {
  Result step = parse_one(s, final);
  if (!step || !step->key || !shifted_keys_from_f11 || !step->key->extended()) return step;
  // F11 and F12 are the terminal's Shift+F1 and Shift+F2.
  const uint8_t shift = step->key->shift;
  if (step->key->scan == console::named_key(console::NamedKey::kF11, shift).scan)
    step->key = console::named_key(console::NamedKey::kF1, shift | console::kShiftBoth);
  else if (step->key->scan == console::named_key(console::NamedKey::kF12, shift).scan)
    step->key = console::named_key(console::NamedKey::kF2, shift | console::kShiftBoth);
  return step;
}

// The next key at the start of s: the longest of the entry's strings there, or Esc and one of
// them (Alt with its key), before the decoder's own forms. While the bytes are the beginning of
// a longer entry string, more of them may still come.
Result parse_key(std::string_view s, bool final, const KeyStrings& strings,
                 bool shifted_keys_from_f11) {
  if (strings.empty()) return builtin_key(s, final, shifted_keys_from_f11);
  KeyStrings::Match entry = strings.match(s);
  bool may_grow = entry.may_grow;
  uint8_t alt = 0;
  if (s.size() >= 2 && s[0] == kEsc) {
    const KeyStrings::Match after_esc = strings.match(s.substr(1));
    may_grow = may_grow || after_esc.may_grow;
    if (after_esc.key && after_esc.length + 1 > entry.length) {
      entry = after_esc;
      entry.length += 1;
      alt = console::kAlt;
    }
  }
  if (may_grow && !final) return std::nullopt;
  if (entry.key) return Step{entry.length, entry.key->pc_key(alt)};
  return builtin_key(s, final, shifted_keys_from_f11);
}

}  // namespace

void KeyDecoder::choose_table() {
  table_ = KeyStrings{};
  const std::vector<KeyString>& all = key_strings_.strings();
  const auto related = [&all](const std::string& bytes) {
    for (const KeyString& other : all) {
      if (other.bytes.size() == bytes.size()) continue;
      const std::string& shorter = other.bytes.size() < bytes.size() ? other.bytes : bytes;
      const std::string& longer = other.bytes.size() < bytes.size() ? bytes : other.bytes;
      if (longer.compare(0, shorter.size(), shorter) == 0) return true;
    }
    return false;
  };
  for (const KeyString& k : all) {
    const Result own = builtin_key(k.bytes, false, shifted_keys_from_f11_);
    const Result own_alt = builtin_key("\x1b" + k.bytes, false, shifted_keys_from_f11_);
    const bool same = own && own->used == k.bytes.size() && own->key == k.pc_key() && own_alt &&
                      own_alt->used == k.bytes.size() + 1 &&
                      own_alt->key == k.pc_key(console::kAlt);
    if (!same || related(k.bytes)) table_.add(k.bytes, k.key, k.mods);
  }
}

// Whether s, the end of the bytes there are, may be the start of a paste marker still coming.
bool may_be_marker_start(std::string_view s) {
  return kPasteEnd.starts_with(s) || kPasteStart.starts_with(s);
}

// The bytes of a paste go into its text, up to the end of the burst it came in: its markers are
// left out, and the bytes after its end marker in the same burst are text too, never keys, so a
// pasted text that holds an end marker cannot go on as key presses. The tail of s that may be
// the start of a marker still coming is kept for the next bytes. Returns the bytes used.
size_t KeyDecoder::take_paste_bytes(std::string_view s) {
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t esc = s.find(kEsc, pos);
    const size_t text_end = esc == std::string_view::npos ? s.size() : esc;
    add_paste_text(s.substr(pos, text_end - pos));
    pos = text_end;
    if (pos == s.size()) break;
    const std::string_view rest = s.substr(pos);
    if (rest.starts_with(kPasteEnd) || rest.starts_with(kPasteStart)) {
      if (rest.starts_with(kPasteEnd)) paste_ended_ = true;
      pos += kPasteEnd.size();
      continue;
    }
    if (rest.size() < kPasteEnd.size() && may_be_marker_start(rest)) break;
    add_paste_text(rest.substr(0, 1));
    ++pos;
  }
  return pos;
}

void KeyDecoder::add_paste_text(std::string_view text) {
  paste_.append(text.substr(0, std::min(text.size(), kMaxPaste - paste_.size())));
}

void KeyDecoder::end_paste(std::vector<console::PcKey>& keys) {
  pastes_.push_back(std::move(paste_));
  paste_.clear();
  in_paste_ = false;
  paste_ended_ = false;
  keys.push_back(console::kPasteKey);
}

std::optional<console::MouseEvent> KeyDecoder::take_mouse() {
  if (mice_.empty()) return std::nullopt;
  const console::MouseEvent event = mice_.front();
  mice_.pop_front();
  return event;
}

std::optional<std::string> KeyDecoder::take_paste() {
  if (pastes_.empty()) return std::nullopt;
  std::string text = std::move(pastes_.front());
  pastes_.pop_front();
  return text;
}

size_t KeyDecoder::decode(std::string_view s, bool final, std::vector<console::PcKey>& keys) {
  size_t pos = 0;
  while (pos < s.size()) {
    if (in_paste_) {
      pos += take_paste_bytes(s.substr(pos));
      break;
    }
    if (dropping_) {
      // The rest of an over-long sequence: parameter and intermediate bytes, then its final.
      const char c = s[pos];
      if (c >= 0x20 && c <= 0x3f) {
        ++pos;
        continue;
      }
      dropping_ = false;
      if (is_final(c)) ++pos;
      continue;
    }
    if (!final && s.substr(pos, kPasteStart.size()) == kPasteStart) {
      in_paste_ = true;
      pos += kPasteStart.size();
      continue;
    }
    Result step = parse_key(s.substr(pos), final, table_, shifted_keys_from_f11_);
    if (!step) break;
    pos += step->used;
    dropping_ = step->overlong;
    if (step->key) keys.push_back(*step->key);
    if (step->mouse && mouse_) {
      keys.push_back(console::kMouseKey);
      mice_.push_back(*step->mouse);
    }
  }
  return pos;
}

void KeyDecoder::feed(std::string_view bytes, std::vector<console::PcKey>& keys) {
  if (pending_.empty()) {
    // The usual case: the bytes are decoded where they are and only a sequence cut off at
    // their end is kept.
    pending_.assign(bytes.substr(decode(bytes, false, keys)));
    return;
  }
  pending_.append(bytes);
  pending_.erase(0, decode(pending_, false, keys));
}

void KeyDecoder::flush(std::vector<console::PcKey>& keys) {
  if (in_paste_) {
    // The burst is over: the paste is placed as the text that came, ended or not, and the
    // start of a marker that never came whole is part of it.
    add_paste_text(pending_);
    pending_.clear();
    end_paste(keys);
  }
  pending_.erase(0, decode(pending_, true, keys));
  dropping_ = false;  // after a pause, whatever comes is new
}

void KeyDecoder::reset() {
  pending_.clear();
  dropping_ = false;
  in_paste_ = false;
  paste_ended_ = false;
  paste_.clear();
  pastes_.clear();
  mice_.clear();
}

std::vector<console::PcKey> KeyDecoder::feed(std::string_view bytes) {
  std::vector<console::PcKey> keys;
  feed(bytes, keys);
  return keys;
}

std::vector<console::PcKey> KeyDecoder::flush() {
  std::vector<console::PcKey> keys;
  flush(keys);
  return keys;
}

}  // namespace terminal
