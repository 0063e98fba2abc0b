// The key strings of a terminal's own terminfo entry decode to their keys, beside the decoder's
// own forms, for every entry installed.
#include "terminal/entry_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/key_strings.h"
#include "terminal/terminal.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminfo.h"

namespace {

using console::char_key;
using console::kAlt;
using console::kCtrl;
using console::kShiftBoth;
using console::named_key;
using console::NamedKey;
using console::PcKey;
using terminal::KeyDecoder;
using terminal::KeyStrings;

// Tests how key strings from terminfo become PC keys, in three steps: which strings KeyStrings
// accepts, how KeyDecoder weighs them against its own forms, and whether real entries decode to
// the keys their capabilities name. Byte sequences are decoded both in one piece and byte by byte,
// and the two must agree. Results are compared as printed text, so a failure shows every field of
// every key. The last test walks the installed terminfo database, using check_entry on each entry
// and a Tally to collect the outcome.
std::string describe(const std::vector<PcKey>& keys) {
  std::string out;
  for (const PcKey& k : keys) {
    out += "{" + std::to_string(k.ch) + "," + std::to_string(k.code) + "," +
           std::to_string(k.scan) + "," + std::to_string(k.shift) + "}";
  }
  return out;
}

// The keys of bytes that arrive at once and are followed by silence.
std::vector<PcKey> decode_whole(KeyDecoder d, std::string_view bytes) {
  // The decoder is passed by value, so the caller's stays unused and can serve many calls.
  std::vector<PcKey> keys;
  d.feed(bytes, keys);
  // Flushing stands for the silence: it settles bytes that were held back because they might have
  // been the beginning of something longer.
  d.flush(keys);
  return keys;
}

// The keys of the same bytes arriving one at a time, then silence.
std::vector<PcKey> decode_bytewise(KeyDecoder d, std::string_view bytes) {
  std::vector<PcKey> keys;
  // The view points at the loop variable and is good only during this call. Nothing is flushed
  // between bytes, so they count as parts of one burst.
  for (char c : bytes) d.feed(std::string_view(&c, 1), keys);
  d.flush(keys);
  return keys;
}

PcKey key(NamedKey k, uint8_t mods = 0) {
  return named_key(k, mods);
}
// Counts from 1 and relies on the function keys being consecutive enumerators from kF1 on: n = 5
// gives kF1 + 4, which is F5.
PcKey function_key(int n, uint8_t mods = 0) {
  return named_key(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 1), mods);
}
// The result is dereferenced without a check, so pass only bytes that have a key.
PcKey ch(char c, uint8_t mods = 0) {
  return *char_key(static_cast<uint8_t>(c), mods);
}

TEST(KeyStrings, TakesOnlyStringsThatCannotHoldBackTyping) {
  using Taken = KeyStrings::Taken;
  struct Case {
    const char* why;
    // Kept as a std::string because some cases hold a NUL, which would end a plain C string; those
    // are built with an explicit length.
    std::string bytes;
    Taken taken;
  };
  // The 8-bit CSI case is split into two literals because a hex escape swallows every hex digit
  // after it, and would take in the 1 and the 7.
  const std::vector<Case> cases = {
      {"an escape sequence", "\x1bOt", Taken::kYes},
      {"a control byte and more (a Wyse-style F1)", "\x01@\r", Taken::kYes},
      {"a NUL and a byte (a PC-style F1)", std::string("\0;", 2), Taken::kYes},
      {"the 8-bit CSI",
       "\x9b"
       "17~",
       Taken::kYes},
      {"nothing", "", Taken::kEmpty},
      {"DEL, Backspace on every terminal", "\x7f", Taken::kOneByte},
      {"^H", "\x08", Taken::kOneByte},
      {"a letter", "a", Taken::kOneByte},
      {"a printable lead-in", "~\x12", Taken::kStartsWithText},
      {"a UTF-8 character", "\xc3\xa9", Taken::kStartsWithText},
      {"longer than any key", "\x1b[" + std::string(KeyStrings::kMaxLength, '1') + "~",
       Taken::kTooLong},
  };
  KeyStrings strings;
  // All cases go into the same object, so the size checked below is the number of accepted ones,
  // four. A refused string must leave nothing behind.
  for (const Case& c : cases) {
    EXPECT_EQ(strings.add(c.bytes, NamedKey::kF1, 0), c.taken) << c.why;
  }
  // A string two keys share keeps the first.
  EXPECT_EQ(strings.add("\x1bOt", NamedKey::kF2, 0), Taken::kSameAsEarlier);
  ASSERT_EQ(strings.strings().size(), 4u);
  EXPECT_EQ(strings.strings()[0].key, NamedKey::kF1);
}

// A decoder with a small entry of odd strings beside ordinary ones.
KeyDecoder odd_entry_decoder() {
  // Strings that overlap are put together on purpose: one is the beginning of another, one begins
  // with a byte that is a key by itself, and one matches a form the decoder already knows.
  KeyStrings strings;
  strings.add("\x1bOt", NamedKey::kF5, 0);           // vt100: the keypad's 4 elsewhere
  strings.add("\x1bO", NamedKey::kTab, kShiftBoth);  // a prefix of the next (att4426)
  strings.add("\x1bOP", NamedKey::kF1, 0);
  strings.add("\x01@\r", NamedKey::kF2, 0);  // starts with Ctrl+A, the erase key
  strings.add("\x1b[9", NamedKey::kDel, 0);  // mach: no final byte of its own
  strings.add(std::string("\0;", 2), NamedKey::kF3, 0);
  strings.add("\x7f", NamedKey::kDel, 0);  // not taken: DEL stays Backspace
  KeyDecoder d;
  d.set_key_strings(strings);
  return d;
}

TEST(KeyDecoder, EntryStringsComeFirstAndOddOnesLeaveTypingAlone) {
  // The expected keys must come out in this order, with none added and none missing.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<PcKey> keys;
  };
  // The entry's strings win over the decoder's own forms, and among themselves the longest match
  // wins. ESC O u therefore gives Shift+Tab and the letter u, since no entry string goes on with
  // u, while ESC O P gives F1. When a match breaks off, as in 01 x @ CR, the held byte becomes its
  // own key and the rest is read as ordinary typing.
  const std::vector<Case> cases = {
      {"entry string over the keypad form", "\x1bOt", {key(NamedKey::kF5)}},
      {"the decoder's own forms still work",
       "\x1b[21~\x1b[1;5H",
       {key(NamedKey::kF10), key(NamedKey::kHome, kCtrl)}},
      {"an entry string before a longer form of the decoder's own",
       "\x1bOu",
       {key(NamedKey::kTab, kShiftBoth), ch('u')}},
      {"longer of two entry strings", "\x1bOP", {key(NamedKey::kF1)}},
      {"the shorter one when no more comes", "\x1bO", {key(NamedKey::kTab, kShiftBoth)}},
      {"the shorter one when another key follows",
       "\x1bO\x1bOt",
       {key(NamedKey::kTab, kShiftBoth), key(NamedKey::kF5)}},
      {"a control-led string", "\x01@\r", {key(NamedKey::kF2)}},
      {"its first byte alone is the key it is", "\x01", {ch(1)}},
      {"its first byte before text", "\x01x@\r", {ch(1), ch('x'), ch('@'), ch(13)}},
      {"half of it, then text", "\x01@x", {ch(1), ch('@'), ch('x')}},
      {"a string with no final byte", "\x1b[9", {key(NamedKey::kDel)}},
      {"the same before text", "\x1b[9a", {key(NamedKey::kDel), ch('a')}},
      {"a NUL-led string", std::string("\0;", 2), {key(NamedKey::kF3)}},
      {"DEL stays Backspace", "\x7f", {key(NamedKey::kBackspace)}},
      {"Alt by Esc before an entry string", "\x1b\x1bOt", {key(NamedKey::kF5, kAlt)}},
      {"Esc alone", "\x1b", {key(NamedKey::kEsc)}},
      {"Alt+letter", "\x1br", {PcKey{0, 19, 19, kAlt}}},
      {"text", "abc", {ch('a'), ch('b'), ch('c')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(decode_whole(odd_entry_decoder(), c.bytes)), describe(c.keys)) << c.name;
    // How the bytes are divided between reads must not change the keys, as a terminal may deliver
    // one sequence in several pieces.
    EXPECT_EQ(describe(decode_bytewise(odd_entry_decoder(), c.bytes)), describe(c.keys))
        << c.name << ", byte by byte";
  }
}

TEST(KeyDecoder, ABeginningOfAnEntryStringWaitsOnlyWhileItMayGrow) {
  // One decoder is used for all the steps, so each step must end with nothing held or the next
  // would start with leftover bytes.
  KeyDecoder d = odd_entry_decoder();
  EXPECT_TRUE(d.feed("\x01").empty());  // may be F2's beginning
  EXPECT_TRUE(d.has_partial());
  // No string goes on from 01 with z, so both keys come out of this feed and no flush is needed.
  EXPECT_EQ(describe(d.feed("z")), describe({ch(1), ch('z')}));  // at once, no wait
  EXPECT_FALSE(d.has_partial());
  EXPECT_TRUE(d.feed("\x1bO").empty());  // Shift+Tab, or the beginning of F1
  // The P completes the longer string, so the Shift+Tab that ESC O would have meant is never sent.
  EXPECT_EQ(describe(d.feed("P")), describe({key(NamedKey::kF1)}));
  EXPECT_FALSE(d.has_partial());
  // A paste is a paste, whatever the entry's strings begin with.
  EXPECT_TRUE(d.feed("\x1b[200~\x01@\r\x1b[201~").empty());
  // The paste shows up as a single key, and its bytes are collected separately. They stay raw,
  // although the same three bytes typed outside a paste would be F2.
  EXPECT_EQ(describe(d.flush()), describe({console::kPasteKey}));
  EXPECT_EQ(d.take_paste(), "\x01@\r");
}

TEST(KeyDecoder, ResetKeepsTheEntrysStrings) {
  KeyDecoder d = odd_entry_decoder();
  // With this set, ESC [ 23 ~ means Shift+F1 and not F11, so the last check can tell whether reset
  // kept the setting.
  d.set_shifted_keys_from_f11(true);
  EXPECT_TRUE(d.feed("\x1bO").empty());
  // Drops the held ESC O. If it stayed, the next feed would begin with a Shift+Tab.
  d.reset();
  EXPECT_FALSE(d.has_partial());
  EXPECT_EQ(describe(d.feed("\x1bOt\x1b[23~")),
            describe({key(NamedKey::kF5), key(NamedKey::kF1, kShiftBoth)}));
}

// The key each capability names, written out here as the terminal's user expects it, in the
// order that says which key a string two capabilities share belongs to.
struct Expected {
  const char* name;
  PcKey key;
};

// The order of the list matters: check_entry gives a string that several capabilities share to the
// one listed first. Shift+Tab is listed before the shifted function keys, so a terminal that sends
// the same bytes for Shift+Tab and Shift+F2 is expected to give Shift+Tab.
std::vector<Expected> expected_keys(bool ten_function_keys) {
  std::vector<Expected> out = {
      {"kcuu1", key(NamedKey::kUp)},
      {"kcud1", key(NamedKey::kDown)},
      {"kcub1", key(NamedKey::kLeft)},
      {"kcuf1", key(NamedKey::kRight)},
      {"khome", key(NamedKey::kHome)},
      {"kend", key(NamedKey::kEnd)},
      {"kpp", key(NamedKey::kPgUp)},
      {"knp", key(NamedKey::kPgDn)},
      {"kich1", key(NamedKey::kIns)},
      {"kdch1", key(NamedKey::kDel)},
      {"kbs", key(NamedKey::kBackspace)},
      {"kent", key(NamedKey::kEnter)},
      {"kcbt", key(NamedKey::kTab, kShiftBoth)},
  };
  static const char* const kPlainF[] = {"kf1", "kf2", "kf3", "kf4", "kf5",
                                        "kf6", "kf7", "kf8", "kf9", "kf10"};
  for (int n = 0; n < 10; ++n) out.push_back({kPlainF[n], function_key(n + 1)});
  const std::vector<Expected> modified = {
      {"kHOM5", key(NamedKey::kHome, kCtrl)},     {"kHOM3", key(NamedKey::kHome, kAlt)},
      {"kIC3", key(NamedKey::kIns, kAlt)},        {"kDC3", key(NamedKey::kDel, kAlt)},
      {"kri", key(NamedKey::kUp, kShiftBoth)},    {"kind", key(NamedKey::kDown, kShiftBoth)},
      {"kLFT", key(NamedKey::kLeft, kShiftBoth)}, {"kRIT", key(NamedKey::kRight, kShiftBoth)},
      {"kHOM", key(NamedKey::kHome, kShiftBoth)}, {"kEND", key(NamedKey::kEnd, kShiftBoth)},
      {"kPRV", key(NamedKey::kPgUp, kShiftBoth)}, {"kNXT", key(NamedKey::kPgDn, kShiftBoth)},
      {"kIC", key(NamedKey::kIns, kShiftBoth)},   {"kDC", key(NamedKey::kDel, kShiftBoth)},
  };
  out.insert(out.end(), modified.begin(), modified.end());
  static const char* const kHigherF[] = {"kf11", "kf12", "kf13", "kf14", "kf15", "kf16",
                                         "kf17", "kf18", "kf19", "kf20", "kf21", "kf22"};
  // With ten function keys, kf11 to kf20 are Shift+F1 to Shift+F10. Otherwise kf11 and kf12 are
  // keys of their own and the shifted ones are kf13 to kf22.
  if (!ten_function_keys) {
    out.push_back({"kf11", key(NamedKey::kF11)});
    out.push_back({"kf12", key(NamedKey::kF12)});
  }
  // The offset skips the two names already used for F11 and F12. The highest index is 2 + 9 = 11,
  // the last of the twelve names.
  const int first = ten_function_keys ? 0 : 2;
  for (int n = 0; n < 10; ++n) {
    out.push_back({kHigherF[first + n], function_key(n + 1, kShiftBoth)});
  }
  return out;
}

// What a walk through entries found.
struct Tally {
  // Counts only entries that gave usable capabilities; the others are left before this is raised.
  int entries = 0;
  int checked = 0;    // strings decoded to their key, whole and byte by byte
  int unchanged = 0;  // strings not taken, which decode as without the entry
  // Holds the entry and capability name of each failure, so that one run can report on the whole
  // database and not stop at the first.
  std::vector<std::string> faults;
};

// Checks every key string of one entry with the decoder the program builds for it.
void check_entry(const std::string& name, const terminal::TerminfoEntry& entry, Tally& tally) {
  const terminal::TerminalSetting setting;
  const std::optional<terminal::TerminalCaps> caps = terminal::caps_from_terminfo(entry, setting);
  if (!caps) return;  // refused by the program: no cursor addressing
  ++tally.entries;
  const KeyDecoder decoder = terminal::key_decoder_for(*caps);
  // The baseline for strings that are not taken. It gets the same F11 setting as the real decoder,
  // so the two differ only in the entry's strings.
  KeyDecoder without_entry;
  without_entry.set_shifted_keys_from_f11(caps->shifted_keys_from_f11);
  std::map<std::string, PcKey> first_key;  // of each string, by the order above
  for (const Expected& e : expected_keys(caps->shifted_keys_from_f11)) {
    const std::string bytes(entry.key_string(e.name));
    // An empty string means there is nothing to check for this capability.
    if (bytes.empty()) continue;
    // try_emplace leaves an existing key alone, so a later capability with the same bytes is still
    // expected to give the earlier one's key.
    first_key.try_emplace(bytes, e.key);
    // States the acceptance rule again without asking KeyStrings, so the two check each other. A
    // string needs at least two bytes, must fit the length limit, and may not begin with printable
    // ASCII or with a UTF-8 lead byte: a leading ~ is out, a leading 0x9b is in. The casts are
    // needed because char may be signed, which would make 0x9b negative.
    const bool taken =
        bytes.size() > 1 && bytes.size() <= KeyStrings::kMaxLength &&
        !(static_cast<uint8_t>(bytes[0]) >= 0x20 && static_cast<uint8_t>(bytes[0]) < 0x7f) &&
        !(static_cast<uint8_t>(bytes[0]) >= 0xc2 && static_cast<uint8_t>(bytes[0]) <= 0xf4);
    // A string that is not taken must decode just as it would if the entry had no strings at all.
    const std::string want =
        taken ? describe({first_key.at(bytes)}) : describe(decode_whole(without_entry, bytes));
    // Twice in a row, as a key repeats: the first is not taken for the beginning of more.
    const std::string twice =
        taken ? want + want : describe(decode_whole(without_entry, bytes + bytes));
    const std::string got = describe(decode_whole(decoder, bytes));
    const std::string got_bytewise = describe(decode_bytewise(decoder, bytes));
    const std::string got_twice = describe(decode_whole(decoder, bytes + bytes));
    // One wrong result is enough, and a capability is recorded once however many of its three
    // decodings differ.
    if (got != want || got_bytewise != want || got_twice != twice) {
      tally.faults.push_back(name + " " + e.name);
    } else if (taken) {
      ++tally.checked;
    } else {
      ++tally.unchanged;
    }
  }
}

TEST(EntryKeys, NamedEntriesGiveTheirKeys) {
  struct Case {
    const char* term;
    std::vector<std::pair<std::string, PcKey>> keys;
  };
  const std::vector<Case> cases = {
      {"vt100",
       {{"\x1bOt", key(NamedKey::kF5)},
        {"\x1bOl", key(NamedKey::kF8)},
        {"\x1bOx", key(NamedKey::kF10)},
        {"\x1bOA", key(NamedKey::kUp)},
        {"\x08", key(NamedKey::kBackspace)}}},
      {"sun",
       {{"\x1b[224z", key(NamedKey::kF1)},
        {"\x1b[233z", key(NamedKey::kF10)},
        {"\x1b[214z", key(NamedKey::kHome)},
        {"\x1b[247z", key(NamedKey::kIns)},
        {"\x7f", key(NamedKey::kBackspace)}}},  // its kdch1 is DEL, Backspace as before
      {"cons25",
       {{"\x1b[M", key(NamedKey::kF1)},
        {"\x1b[V", key(NamedKey::kF10)},
        {"\x1b[Y", key(NamedKey::kF1, kShiftBoth)},
        {"\x1b[Z", key(NamedKey::kTab, kShiftBoth)},  // also its Shift+F2: Shift+Tab first
        {"\x1b[L", key(NamedKey::kIns)},
        {"\x1b[G", key(NamedKey::kPgDn)}}},
      {"mach",
       {{"\x1bOT", key(NamedKey::kF5)},
        {"\x1bOY", key(NamedKey::kF10)},
        {"\x1b[9", key(NamedKey::kDel)},
        {"\x1b[@", key(NamedKey::kIns)},
        {"\x1b[U", key(NamedKey::kPgDn)}}},
      {"xterm",
       {{"\x1bOP", key(NamedKey::kF1)},
        {"\x1b[21~", key(NamedKey::kF10)},
        {"\x1b[23~", key(NamedKey::kF11)},
        {"\x1b[1;2P", key(NamedKey::kF1, kShiftBoth)},
        {"\x1b[1;5H", key(NamedKey::kHome, kCtrl)},
        {"\x1b[3;3~", key(NamedKey::kDel, kAlt)}}},
      {"linux",
       {{"\x1b[[A", key(NamedKey::kF1)},
        {"\x1b[23~", key(NamedKey::kF1, kShiftBoth)},
        {"\x1b[34~", key(NamedKey::kF10, kShiftBoth)},
        {"\x1b[1~", key(NamedKey::kHome)},
        {"\x1b\t", key(NamedKey::kTab, kShiftBoth)}}},
      {"rxvt",
       {{"\x1b[11~", key(NamedKey::kF1)},
        {"\x1b[7~", key(NamedKey::kHome)},
        {"\x1b[24~", key(NamedKey::kF2, kShiftBoth)},
        {"\x1b\x1b[2~", key(NamedKey::kIns, kAlt)}}},
      {"screen",
       {{"\x1bOP", key(NamedKey::kF1)},
        {"\x1b[21~", key(NamedKey::kF10)},
        {"\x1b[4~", key(NamedKey::kEnd)},
        {"\x1bOD", key(NamedKey::kLeft)}}},
      {"tmux",
       {{"\x1bOP", key(NamedKey::kF1)},
        {"\x1b[21~", key(NamedKey::kF10)},
        {"\x1b[1;3H", key(NamedKey::kHome, kAlt)},
        {"\x1b[2;3~", key(NamedKey::kIns, kAlt)}}},
  };
  for (const Case& c : cases) {
    const std::optional<terminal::TerminfoEntry> entry = terminal::read_terminfo(c.term);
    ASSERT_TRUE(entry) << c.term << " is in ncurses-base";
    const std::optional<terminal::TerminalCaps> caps =
        terminal::caps_from_terminfo(*entry, terminal::TerminalSetting{});
    ASSERT_TRUE(caps) << c.term;
    const KeyDecoder decoder = terminal::key_decoder_for(*caps);
    for (const auto& [bytes, want] : c.keys) {
      // The message leaves out the first byte, usually an escape that would upset the output. For
      // a one-byte string this prints nothing, which substr allows.
      EXPECT_EQ(describe(decode_whole(decoder, bytes)), describe({want}))
          << c.term << " " << bytes.substr(1);
      EXPECT_EQ(describe(decode_bytewise(decoder, bytes)), describe({want}))
          << c.term << " " << bytes.substr(1) << ", byte by byte";
    }
    // Besides the strings picked above, the whole entry is checked. A new tally for each terminal
    // keeps its faults apart.
    Tally tally;
    check_entry(c.term, *entry, tally);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(tally.faults.empty()) << tally.faults.front();
  }
}

// The names of every entry in the terminfo database folders.
std::set<std::string> installed_entry_names() {
  // A set, because several folders may hold the same name; each is then looked up once, and in a
  // fixed order.
  std::set<std::string> names;
  for (const char* folder : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"}) {
    // With an error code, a folder that does not exist gives an empty iteration instead of an
    // exception, so systems that lack some of these folders still work.
    std::error_code error;
    for (const auto& letter : std::filesystem::directory_iterator(folder, error)) {
      // Entries are looked for one level down, inside subfolders; plain files at the top are
      // passed over.
      if (!letter.is_directory()) continue;
      for (const auto& file : std::filesystem::directory_iterator(letter.path(), error)) {
        names.insert(file.path().filename().string());
      }
    }
  }
  return names;
}

TEST(EntryKeys, EveryInstalledEntryDecodesEveryKeyItDefines) {
  Tally tally;
  const std::set<std::string> names = installed_entry_names();
  for (const std::string& name : names) {
    const std::optional<terminal::TerminfoEntry> entry = terminal::read_terminfo(name);
    // Names that cannot be read as an entry are skipped and not counted as faults.
    if (entry) check_entry(name, *entry, tally);
  }
  std::printf(
      "%zu names, %d entries with cursor addressing: %d key strings decoded to their "
      "keys, %d left as the bytes they are\n",
      names.size(), tally.entries, tally.checked, tally.unchanged);
  // Without this, a machine with no usable entries would pass the test having checked nothing.
  ASSERT_GT(tally.entries, 0) << "no terminfo entry installed (ncurses-base)";
  EXPECT_TRUE(tally.faults.empty())
      << tally.faults.size() << " faults, the first " << tally.faults.front();
}

}  // namespace
