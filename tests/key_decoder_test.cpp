// Terminal byte sequences decode to the PC keys a person pressed.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using console::char_key;
using console::kAlt;
using console::kCtrl;
using console::kShiftBoth;
using console::named_key;
using console::NamedKey;
using console::PcKey;
using terminal::KeyDecoder;

PcKey key(NamedKey k, uint8_t mods = 0) {
  return named_key(k, mods);
}
// Dereferences what char_key returns without a check, so pass only characters that char_key has a
// key for. The cast to uint8_t keeps a byte above 127 from turning negative where char is signed.
PcKey ch(char c, uint8_t mods = 0) {
  return *char_key(static_cast<uint8_t>(c), mods);
}
// A character with code, scan and shift all 0, which is how the cases expect text decoded from
// UTF-8 to arrive: the bytes e2 95 94 must give {201,0,0,0}.
PcKey glyph(uint8_t b) {
  return PcKey{b, 0, 0, 0};
}

// Turns keys into text so that a failed comparison prints the four fields as numbers. The order is
// ch, code, scan, shift, so glyph(205) reads {205,0,0,0}; no keys give an empty string.
std::string describe(const std::vector<PcKey>& keys) {
  std::string out;
  for (const PcKey& k : keys) {
    out += "{" + std::to_string(k.ch) + "," + std::to_string(k.code) + "," +
           std::to_string(k.scan) + "," + std::to_string(k.shift) + "}";
  }
  return out;
}

// Everything the decoder makes of bytes that arrive at once and are followed by silence.
std::vector<PcKey> decode_all(std::string_view bytes) {
  KeyDecoder d;
  std::vector<PcKey> keys = d.feed(bytes);
  // The flush plays the part of the silence. A lone Esc comes out only here, because until then it
  // could still begin a sequence.
  for (const PcKey& k : d.flush()) keys.push_back(k);
  // After a flush nothing may be left waiting, whatever the bytes were; an unfinished sequence
  // such as Esc [ 1 ; has to be gone as well.
  EXPECT_FALSE(d.has_partial());
  return keys;
}

struct Case {
  const char* name;
  // A literal is split in two where the character after \x1b is itself a hex digit, as c or 1 is:
  // the escape would otherwise swallow it and name a different byte.
  std::string bytes;
  std::vector<PcKey> keys;
};

// Each row is decoded by a fresh decoder, so no state passes between rows. In the xterm forms the
// modifier parameter is one more than a sum of Shift 1, Alt 2, Ctrl 4 and Meta 8: 5 is Ctrl, 6 is
// Shift and Ctrl, and 9 is Meta, which is expected as Alt. After a double Esc the next bytes
// decide: [2~ makes it Alt+Ins, x makes it Esc and Alt+x, and silence makes it two Escs.
TEST(KeyDecoder, SequencesGiveTheirKeys) {
  const std::vector<Case> cases = {
      // Plain bytes.
      {"text", "aZ1 ", {ch('a'), ch('Z'), ch('1'), ch(' ')}},
      {"enter", "\r", {ch(13)}},
      {"line feed is Ctrl+Enter", "\n", {key(NamedKey::kEnter, kCtrl)}},
      {"tab", "\t", {ch(9)}},
      {"DEL is Backspace", "\x7f", {key(NamedKey::kBackspace)}},
      {"^H is Backspace", "\x08", {key(NamedKey::kBackspace)}},
      {"control letters", "\x01\x17\x1a", {ch(1), ch(23), ch(26)}},
      // xterm and VT220 with modifiers.
      {"arrows",
       "\x1b[A\x1b[B\x1b[C\x1b[D",
       {key(NamedKey::kUp), key(NamedKey::kDown), key(NamedKey::kRight), key(NamedKey::kLeft)}},
      {"application arrows", "\x1bOA\x1bOD", {key(NamedKey::kUp), key(NamedKey::kLeft)}},
      {"Ctrl+Home", "\x1b[1;5H", {key(NamedKey::kHome, kCtrl)}},
      {"Alt+Home", "\x1b[1;3H", {key(NamedKey::kHome, kAlt)}},
      {"Alt+Ins", "\x1b[2;3~", {key(NamedKey::kIns, kAlt)}},
      {"Alt+Del", "\x1b[3;3~", {key(NamedKey::kDel, kAlt)}},
      {"Shift+Ctrl arrow", "\x1b[1;6C", {key(NamedKey::kRight, kCtrl | kShiftBoth)}},
      {"Meta counts as Alt", "\x1b[1;9H", {key(NamedKey::kHome, kAlt)}},
      {"editing block",
       "\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[H\x1b[F",
       {key(NamedKey::kIns), key(NamedKey::kDel), key(NamedKey::kPgUp), key(NamedKey::kPgDn),
        key(NamedKey::kHome), key(NamedKey::kEnd)}},
      {"F1-F4 SS3",
       "\x1bOP\x1bOQ\x1bOR\x1bOS",
       {key(NamedKey::kF1), key(NamedKey::kF2), key(NamedKey::kF3), key(NamedKey::kF4)}},
      {"F1-F4 CSI",
       "\x1b[11~\x1b[14~\x1b[1;5P",
       {key(NamedKey::kF1), key(NamedKey::kF4), key(NamedKey::kF1, kCtrl)}},
      {"F5-F10",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {key(NamedKey::kF5), key(NamedKey::kF6), key(NamedKey::kF7), key(NamedKey::kF8),
        key(NamedKey::kF9), key(NamedKey::kF10)}},
      {"Shift+Tab", "\x1b[Z", {key(NamedKey::kTab, kShiftBoth)}},
      // rxvt.
      {"rxvt Home End", "\x1b[7~\x1b[8~", {key(NamedKey::kHome), key(NamedKey::kEnd)}},
      {"rxvt Ctrl and Shift marks",
       "\x1b[7^\x1b[2$\x1b[3@",
       {key(NamedKey::kHome, kCtrl), key(NamedKey::kIns, kShiftBoth),
        key(NamedKey::kDel, kCtrl | kShiftBoth)}},
      {"rxvt Alt by double Esc", "\x1b\x1b[2~", {key(NamedKey::kIns, kAlt)}},
      {"rxvt Ctrl arrow", "\x1bOa", {key(NamedKey::kUp, kCtrl)}},
      // Linux console.
      {"console F1 F5", "\x1b[[A\x1b[[E", {key(NamedKey::kF1), key(NamedKey::kF5)}},
      {"console Home End", "\x1b[1~\x1b[4~", {key(NamedKey::kHome), key(NamedKey::kEnd)}},
      {"console Shift+F3", "\x1b[25~", {key(NamedKey::kF3, kShiftBoth)}},
      // CSI u and xterm's modified characters.
      {"CSI u Ctrl+a", "\x1b[97;5u", {ch('a', kCtrl)}},
      {"CSI u Alt+r", "\x1b[114;3u", {ch('r', kAlt)}},
      {"CSI u Esc Enter",
       "\x1b[27u\x1b[13;5u",
       {key(NamedKey::kEsc), key(NamedKey::kEnter, kCtrl)}},
      {"CSI u sub-parameters", "\x1b[97:65;3:1u", {ch('a', kAlt)}},
      {"modifyOtherKeys", "\x1b[27;5;119~", {ch('w', kCtrl)}},
      // Esc-prefixed Alt.
      {"Alt+R", "\x1br", {PcKey{0, 19, 19, kAlt}}},
      {"Alt+H Alt+C Alt+V",
       "\x1bh\x1b"
       "c\x1bv",
       {PcKey{0, 35, 35, kAlt}, PcKey{0, 46, 46, kAlt}, PcKey{0, 47, 47, kAlt}}},
      {"Alt+1",
       "\x1b"
       "1",
       {PcKey{0, 120, 2, kAlt}}},
      {"Alt+Backspace", "\x1b\x7f", {key(NamedKey::kBackspace, kAlt)}},
      {"lone Esc", "\x1b", {key(NamedKey::kEsc)}},
      {"Esc Esc", "\x1b\x1b", {key(NamedKey::kEsc), key(NamedKey::kEsc)}},
      {"Esc then Alt+x", "\x1b\x1bx", {key(NamedKey::kEsc), ch('x', kAlt)}},
      {"Alt+[ on its own", "\x1b[", {ch('[', kAlt)}},
      {"Alt+O on its own", "\x1bO", {ch('O', kAlt)}},
      // UTF-8 text as code page 437.
      {"box glyphs", "\xe2\x95\x94\xe2\x94\x80", {glyph(201), glyph(196)}},
      {"accented", "\xc3\xa9", {glyph(130)}},
      {"PC symbol glyph", "\xe2\x98\xba", {glyph(1)}},
      {"no CP437 byte is dropped", "a\xe2\x82\xacz", {ch('a'), ch('z')}},
      {"emoji dropped", "\xf0\x9f\x98\x80", {}},
      {"stray continuation dropped", "\x80q", {ch('q')}},
      {"broken character dropped", "\xe2\x95q", {ch('q')}},
      {"overlong dropped", "\xe0\x80\xa1q", {ch('q')}},
      // Unknown sequences are swallowed whole.
      {"unknown CSI", "\x1b[99~x", {ch('x')}},
      {"private CSI", "\x1b[?1;2cx", {ch('x')}},
      {"mouse report", "\x1b[<0;10;5Mx", {console::kMouseKey, ch('x')}},
      {"unknown SS3", "\x1bOzx", {ch('x')}},
      {"cursor style reply", "\x1b[2 qx", {ch('x')}},
      {"incomplete then silence", "\x1b[1;", {}},
      {"sequence broken by Esc", "\x1b[1\x1b[A", {key(NamedKey::kUp)}},
  };
  for (const Case& c : cases) {
    // Both sides go through describe, so an empty expected list also checks that the bytes gave no
    // key at all, as for the emoji.
    EXPECT_EQ(describe(decode_all(c.bytes)), describe(c.keys)) << c.name;
  }
}

// The expected codes are written out as numbers here instead of being taken from named_key, which
// pins the numbers themselves. The code changes with the modifier while the scan stays: Home has
// scan 71 both times, but code 119 with Ctrl and 151 with Alt.
TEST(KeyDecoder, PcCodesOfKeysTheEditorUses) {
  struct Expect {
    std::string bytes;
    uint8_t code, scan, shift;
  };
  const std::vector<Expect> expects = {
      {"\x1b[1;5H", 119, 71, kCtrl}, {"\x1b[2;3~", 162, 82, kAlt}, {"\x1b[3;3~", 163, 83, kAlt},
      {"\x1b[1;3H", 151, 71, kAlt},  {"\x1b[21~", 68, 68, 0},      {"\x1bOP", 59, 59, 0},
      {"\x1b[6~", 81, 81, 0},        {"\x1b[2~", 82, 82, 0},
  };
  for (const Expect& e : expects) {
    std::vector<PcKey> keys = decode_all(e.bytes);
    // This must be an ASSERT, since keys[0] below needs an element. The message leaves out the
    // first byte, the Esc, which would upset a terminal that prints it.
    ASSERT_EQ(keys.size(), 1u) << e.bytes.substr(1);
    // The character is 0 for these keys; code, scan and shift alone tell them apart.
    EXPECT_EQ(keys[0], (PcKey{0, e.code, e.scan, e.shift})) << e.bytes.substr(1);
  }
}

// One decoder serves the whole test, so every step starts from what the step before left in it.
TEST(KeyDecoder, KeepsIncompleteSequencesForTheNextFeed) {
  KeyDecoder d;
  // The x comes out at once, while the Esc is held back because it may begin a sequence.
  EXPECT_TRUE(d.feed("x\x1b").size() == 1);
  EXPECT_TRUE(d.has_partial());
  EXPECT_TRUE(d.feed("[1;").empty());
  EXPECT_TRUE(d.has_partial());
  // The three pieces join to Esc [1;5H, which is Ctrl+Home. The final H completes it, so no flush
  // is needed.
  EXPECT_EQ(describe(d.feed("5H")), describe({key(NamedKey::kHome, kCtrl)}));
  EXPECT_FALSE(d.has_partial());

  // A character split between reads.
  EXPECT_TRUE(d.feed("\xe2").empty());
  // Two bytes of a three-byte character still give nothing; the third, 0x90, completes U+2550,
  // which is 205 in code page 437.
  EXPECT_TRUE(d.feed("\x95").empty());
  EXPECT_EQ(describe(d.feed("\x90")), describe({glyph(205)}));

  // Esc then a key in a later read, after the pause, is Esc and that key.
  EXPECT_TRUE(d.feed("\x1b").empty());
  // The flush settles the Esc as a key of its own. Without it the r that follows would join it and
  // decode as Alt+R.
  EXPECT_EQ(describe(d.flush()), describe({key(NamedKey::kEsc)}));
  EXPECT_EQ(describe(d.feed("r")), describe({ch('r')}));
  // A flush with nothing held gives no keys, so a caller may flush at every pause.
  EXPECT_TRUE(d.flush().empty());
}

TEST(KeyDecoder, ByteByByteGivesWhatOneReadGives) {
  const std::string all =
      "ab\x1b[1;5H\x1b[2;3~\xe2\x95\x9d\x1bOQ\x1b[[B\x1b[97;5u\x1b\x1b[3~\x1bx\x1b[99~\x7f";
  std::vector<PcKey> whole = decode_all(all);
  // The keys of every piece are appended to what the buffer holds, as the terminal keeps them.
  KeyDecoder d;
  std::vector<PcKey> pieces;
  // This form of feed appends to the caller's vector. There is no flush between the bytes, so each
  // Esc stays joined to the byte after it, just as in one read.
  for (char c : all) d.feed(std::string_view(&c, 1), pieces);
  d.flush(pieces);
  EXPECT_EQ(describe(pieces), describe(whole));
  // The count keeps two equally wrong results from passing: a, b, Ctrl+Home, Alt+Ins, glyph 188,
  // F2 twice, Ctrl+a, Alt+Del, Alt+x and Backspace make 11, and Esc [99~ adds none.
  EXPECT_EQ(whole.size(), 11u);
}

TEST(KeyDecoder, OverlongSequenceIsDroppedToItsEndNotHoarded) {
  const std::string endless = "\x1b[" + std::string(1000, '1') + ";5Hq";
  KeyDecoder d;
  std::vector<PcKey> keys;
  // The 1006 bytes arrive in eleven pieces, the last being 11;5Hq. The decoder has to remember
  // between feeds that it is dropping a sequence, or the later digits would come out as typed
  // text. The H ends the sequence, and q is a key again.
  for (size_t i = 0; i < endless.size(); i += 100) {
    for (const PcKey& k : d.feed(endless.substr(i, 100))) keys.push_back(k);
  }
  EXPECT_EQ(describe(keys), describe({ch('q')}));
  EXPECT_EQ(describe(decode_all(endless)), describe({ch('q')}));
}

}  // namespace

namespace {

// Keys and pasted texts of bursts of bytes, each fed in two pieces split at split (or whole,
// when it is shorter) and followed by silence.
struct Decoded {
  std::string keys;
  // The texts in the order take_paste hands them out. An empty paste counts as an entry of its
  // own.
  std::vector<std::string> pastes;
};

// One decoder takes the bursts in turn, and the flush after each stands for the pause that ends
// it.
Decoded decode_bursts(const std::vector<std::string>& bursts, size_t split) {
  KeyDecoder d;
  std::vector<PcKey> keys;
  for (const std::string_view burst : bursts) {
    // A split of 0, or one at or past the end of the burst, makes one of the two pieces empty, so
    // feed is also tried with no bytes.
    const size_t cut = std::min(split, burst.size());
    for (const PcKey& k : d.feed(burst.substr(0, cut))) keys.push_back(k);
    for (const PcKey& k : d.feed(burst.substr(cut))) keys.push_back(k);
    for (const PcKey& k : d.flush()) keys.push_back(k);
  }
  // The texts are collected only after the last burst, so the decoder must keep several pastes in
  // order until they are taken. The loop ends when no paste is left, not at an empty text.
  Decoded out{describe(keys), {}};
  while (std::optional<std::string> text = d.take_paste()) out.pastes.push_back(*text);
  return out;
}

TEST(KeyDecoder, APasteIsOneKeyWithTheTextOfItsWholeBurstWhereverTheBytesBreak) {
  const PcKey paste = console::kPasteKey;
  const PcKey f10 = console::named_key(console::NamedKey::kF10, 0);
  const PcKey enter = console::named_key(console::NamedKey::kEnter, 0);
  struct Case {
    const char* name;
    std::vector<std::string> bursts;  // each followed by a pause
    std::vector<PcKey> keys;
    std::vector<std::string> pastes;
  };
  // The end marker is cut out of the text, and so are the markers of a second paste in the same
  // burst, while the bytes around them stay. If the end never comes, the pause closes the paste
  // and the partial marker Esc [20 remains as text; the next burst is keys again.
  const std::vector<Case> cases = {
      {"pastes apart, keys between",
       {"a\x1b[200~one\r\n\x1b[A\x1b\x1b[201~", "b\x1b[200~two\x1b[201~", "\x1b[200~\x1b[201~"},
       {ch('a'), paste, ch('b'), paste, paste},
       {"one\r\n\x1b[A\x1b", "two", ""}},
      // A pasted text that holds an end marker and then the bytes of F10, Y and Enter: they
      // came with the paste, so they are its text, never the keys that would end the program.
      {"keys after the end marker in the same burst",
       {"\x1b[200~x\x1b[201~\x1b[21~y\r"},
       {paste},
       {"x\x1b[21~y\r"}},
      {"a second paste in the same burst",
       {"\x1b[200~x\x1b[201~\x1b[200~\x1b[21~\x1b[201~y"},
       {paste},
       {"x\x1b[21~y"}},
      {"an end marker alone in the burst",
       {"\x1b[200~x\x1b[201~", "\x1b[21~"},
       {paste, f10},
       {"x"}},
      {"a paste whose end never comes",
       {"\x1b[200~ab\x1b[20", "\r"},
       {paste, enter},
       {"ab\x1b[20"}},
      {"a paste after an over-long sequence",
       {"\x1b[" + std::string(70, '&') + "\x1b[200~%%0~"},
       {paste},
       {"%%0~"}},
  };
  for (const Case& c : cases) {
    size_t longest = 0;
    for (const std::string& burst : c.bursts) longest = std::max(longest, burst.size());
    // The bound is inclusive, so the last round feeds each burst whole. For the bursts of 13 and 5
    // bytes, split runs from 0 to 13, and from 5 on the F10 burst is no longer cut.
    for (size_t split = 0; split <= longest; ++split) {
      const Decoded d = decode_bursts(c.bursts, split);
      // ASSERT stops at the first split that fails, instead of repeating the same failure for
      // every later one.
      ASSERT_EQ(d.keys, describe(c.keys)) << c.name << ", split at " << split;
      ASSERT_EQ(d.pastes, c.pastes) << c.name << ", split at " << split;
    }
  }
}

TEST(KeyDecoder, APasteWaitsLongForItsEndAndBrieflyForTheRestOfItsBurst) {
  KeyDecoder d;
  // The text ends in what may be the start of the end marker, so the paste is still open and
  // nothing is reported yet.
  EXPECT_TRUE(d.feed("\x1b[200~ab\x1b[20").empty());
  EXPECT_TRUE(d.in_paste());
  EXPECT_TRUE(d.has_partial());
  // The end marker has come: the terminal waits only as long as for a key's bytes.
  EXPECT_TRUE(d.feed("1~c").empty());
  // The paste is no longer open, yet bytes are still held: the c came in the same burst and
  // belongs to the text. The key is given out only at the flush, when the burst is known to be
  // over.
  EXPECT_FALSE(d.in_paste());
  EXPECT_TRUE(d.has_partial());
  EXPECT_EQ(describe(d.flush()), describe({console::kPasteKey}));
  EXPECT_FALSE(d.has_partial());
  // The marker that was split over two feeds is gone from the text, and the c after it is joined
  // on: ab and c give abc.
  EXPECT_EQ(d.take_paste(), "abc");
}

TEST(KeyDecoder, AHugePasteKeepsItsFirstBytesOnly) {
  KeyDecoder d;
  // The text is 100 bytes over the limit, and those 100 are dropped; the paste still gives its one
  // key.
  const std::string text(KeyDecoder::kMaxPaste + 100, 'x');
  EXPECT_TRUE(d.feed("\x1b[200~" + text + "\x1b[201~").empty());
  EXPECT_EQ(describe(d.flush()), describe({console::kPasteKey}));
  EXPECT_EQ(d.take_paste(), std::string(KeyDecoder::kMaxPaste, 'x'));
}

}  // namespace
