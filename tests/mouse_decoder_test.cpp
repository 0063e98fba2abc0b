// Mouse reports in every encoding a terminal sends become mouse keys with their reports, never
// typed text, wherever the reads break.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/terminal.h"
#include "terminal/terminfo.h"

namespace {

using console::kAlt;
using console::kCtrl;
using console::kLeftButton;
using console::kMiddleButton;
using console::kMouseKey;
using console::kRightButton;
using console::kShiftBoth;
using console::kUnknownButton;
using console::MouseAction;
using console::MouseEvent;
using console::PcKey;
using terminal::KeyDecoder;

// A report as text: its action, button, row, column and keys held.
std::string text_of(const MouseEvent& e) {
  return " [" + std::to_string(static_cast<int>(e.action)) + " b" + std::to_string(e.button) +
         " r" + std::to_string(e.row) + " c" + std::to_string(e.col) + " m" +
         std::to_string(e.mods) + "]";
}

// Keys as text, a mouse key as M and another key as its character or {code}, and then the
// reports taken, so that one comparison shows what went wrong.
std::string describe(KeyDecoder& d, const std::vector<PcKey>& keys) {
  std::string out;
  for (const PcKey& k : keys) {
    if (k == kMouseKey) {
      out += "M";
    } else if (k.ch != 0) {
      out += static_cast<char>(k.ch);
    } else {
      out += "{" + std::to_string(k.code) + "}";
    }
  }
  while (const std::optional<MouseEvent> e = d.take_mouse()) out += text_of(*e);
  return out;
}

// The keys and reports of bytes fed in two reads cut at cut, then silence.
std::string decode_split(std::string_view bytes, size_t cut, bool mouse = true) {
  KeyDecoder d;
  d.set_mouse(mouse);
  std::vector<PcKey> keys;
  d.feed(bytes.substr(0, cut), keys);
  d.feed(bytes.substr(cut), keys);
  d.flush(keys);
  EXPECT_FALSE(d.has_partial());
  return describe(d, keys);
}

// What a report sent times times, with an x typed after, should give.
std::string expected(const std::optional<MouseEvent>& e, int times = 1) {
  if (!e) return "x";
  std::string out = std::string(static_cast<size_t>(times), 'M') + "x";
  for (int i = 0; i < times; ++i) out += text_of(*e);
  return out;
}

MouseEvent event(MouseAction action, uint8_t button, uint16_t row, uint16_t col, uint8_t mods = 0) {
  return MouseEvent{action, button, row, col, mods};
}

struct Case {
  const char* name;
  std::string bytes;
  std::optional<MouseEvent> event;  // none: swallowed, nothing typed
};

// Every encoding, every action, button and key held, and what is dropped.
const std::vector<Case>& report_cases() {
  static const std::vector<Case> cases = {
      // SGR: the code as it is, M pressed or moved, m released with its button.
      {"SGR left press", "\x1b[<0;10;5M", event(MouseAction::kPress, kLeftButton, 5, 10)},
      {"SGR middle press", "\x1b[<1;2;3M", event(MouseAction::kPress, kMiddleButton, 3, 2)},
      {"SGR right press", "\x1b[<2;80;25M", event(MouseAction::kPress, kRightButton, 25, 80)},
      {"SGR left release", "\x1b[<0;10;5m", event(MouseAction::kRelease, kLeftButton, 5, 10)},
      {"SGR right release", "\x1b[<2;1;1m", event(MouseAction::kRelease, kRightButton, 1, 1)},
      {"SGR left drag", "\x1b[<32;11;5M", event(MouseAction::kDrag, kLeftButton, 5, 11)},
      {"SGR right drag", "\x1b[<34;11;6M", event(MouseAction::kDrag, kRightButton, 6, 11)},
      {"SGR move with no button", "\x1b[<35;11;6M", std::nullopt},
      {"SGR wheel up", "\x1b[<64;40;12M", event(MouseAction::kWheelUp, kLeftButton, 12, 40)},
      {"SGR wheel down", "\x1b[<65;40;12M", event(MouseAction::kWheelDown, kLeftButton, 12, 40)},
      {"SGR wheel left", "\x1b[<66;40;12M", std::nullopt},
      {"SGR wheel right", "\x1b[<67;40;12M", std::nullopt},
      {"SGR Shift", "\x1b[<4;1;2M", event(MouseAction::kPress, kLeftButton, 2, 1, kShiftBoth)},
      {"SGR Alt", "\x1b[<8;1;2M", event(MouseAction::kPress, kLeftButton, 2, 1, kAlt)},
      {"SGR Ctrl", "\x1b[<16;1;2M", event(MouseAction::kPress, kLeftButton, 2, 1, kCtrl)},
      {"SGR Ctrl+Shift drag", "\x1b[<52;7;8M",
       event(MouseAction::kDrag, kLeftButton, 8, 7, kCtrl | kShiftBoth)},
      {"SGR Ctrl+wheel", "\x1b[<80;7;8M", event(MouseAction::kWheelUp, kLeftButton, 8, 7, kCtrl)},
      {"SGR all keys released", "\x1b[<30;7;8m",
       event(MouseAction::kRelease, kRightButton, 8, 7, kCtrl | kAlt | kShiftBoth)},
      {"SGR past the display", "\x1b[<0;300;100M",
       event(MouseAction::kPress, kLeftButton, 100, 300)},
      {"SGR largest cell", "\x1b[<0;65535;1M", event(MouseAction::kPress, kLeftButton, 1, 65535)},
      {"SGR button 8", "\x1b[<128;1;1M", std::nullopt},
      {"SGR cell 0", "\x1b[<0;0;1M", std::nullopt},
      {"SGR cell too large", "\x1b[<0;65536;1M", std::nullopt},
      {"SGR two numbers", "\x1b[<0;1M", std::nullopt},
      {"SGR four numbers", "\x1b[<0;1;2;3M", std::nullopt},
      {"SGR empty number", "\x1b[<0;;2M", std::nullopt},
      {"SGR sub-parameter", "\x1b[<0:1;1;2M", std::nullopt},
      {"SGR with an intermediate", "\x1b[<0;1;2 M", std::nullopt},
      // X10: three bytes, each plus 32; 3 is a release that does not name its button.
      {"X10 left press", "\x1b[M *%", event(MouseAction::kPress, kLeftButton, 5, 10)},
      {"X10 right press", "\x1b[M\"!!", event(MouseAction::kPress, kRightButton, 1, 1)},
      {"X10 release", "\x1b[M#*%", event(MouseAction::kRelease, kUnknownButton, 5, 10)},
      {"X10 drag", "\x1b[M@+%", event(MouseAction::kDrag, kLeftButton, 5, 11)},
      {"X10 move with no button", "\x1b[MC+%", std::nullopt},
      {"X10 wheel up", "\x1b[M`!!", event(MouseAction::kWheelUp, kLeftButton, 1, 1)},
      {"X10 wheel down", "\x1b[Ma!!", event(MouseAction::kWheelDown, kLeftButton, 1, 1)},
      {"X10 sideways wheel", "\x1b[Mb!!", std::nullopt},
      {"X10 Shift+Alt+Ctrl", "\x1b[M<!!",
       event(MouseAction::kPress, kLeftButton, 1, 1, kShiftBoth | kAlt | kCtrl)},
      // Bytes from 128 on are coordinates, no UTF-8: 0xe2 would begin a character.
      {"X10 high bytes", "\x1b[M \xff\xe2", event(MouseAction::kPress, kLeftButton, 194, 223)},
      {"X10 byte 128", "\x1b[M \x80\xc3", event(MouseAction::kPress, kLeftButton, 163, 96)},
      {"X10 past its last cell", std::string("\x1b[M \0!", 6),
       event(MouseAction::kPress, kLeftButton, 1, 224)},
      {"X10 cell 0", "\x1b[M  !", std::nullopt},
      {"X10 code below 32", "\x1b[M\x01!!", std::nullopt},
      {"X10 code holding Esc", "\x1b[M\x1b!!", std::nullopt},
      // urxvt: decimal numbers, the code plus 32 as in X10.
      {"urxvt press", "\x1b[32;10;5M", event(MouseAction::kPress, kLeftButton, 5, 10)},
      {"urxvt release", "\x1b[35;10;5M", event(MouseAction::kRelease, kUnknownButton, 5, 10)},
      {"urxvt drag", "\x1b[66;300;5M", event(MouseAction::kDrag, kRightButton, 5, 300)},
      {"urxvt wheel down", "\x1b[97;3;4M", event(MouseAction::kWheelDown, kLeftButton, 4, 3)},
      {"urxvt Ctrl press", "\x1b[48;3;4M", event(MouseAction::kPress, kLeftButton, 4, 3, kCtrl)},
      {"urxvt code below 32", "\x1b[3;3;4M", std::nullopt},
      {"urxvt two numbers", "\x1b[32;3M", std::nullopt},
      // An Esc before a report, as a terminal sending Alt as Esc may add: Alt is held.
      {"Esc before SGR", "\x1b\x1b[<0;1;2M", event(MouseAction::kPress, kLeftButton, 2, 1, kAlt)},
      {"Esc before X10", "\x1b\x1b[M !\"", event(MouseAction::kPress, kLeftButton, 2, 1, kAlt)},
  };
  return cases;
}

TEST(MouseDecoder, EachEncodingGivesItsReportWhereverTheReadsBreak) {
  for (const Case& c : report_cases()) {
    const std::string bytes = c.bytes + "x";
    const std::string want = expected(c.event);
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
      ASSERT_EQ(decode_split(bytes, cut), want) << c.name << ", cut at " << cut;
    }
    // Byte by byte, and twice in a row in one read.
    KeyDecoder d;
    std::vector<PcKey> keys;
    for (const char b : bytes) d.feed(std::string_view(&b, 1), keys);
    d.flush(keys);
    EXPECT_EQ(describe(d, keys), want) << c.name << ", byte by byte";
    EXPECT_EQ(decode_split(c.bytes + bytes, 0), expected(c.event, 2)) << c.name << ", twice";
  }
}

TEST(MouseDecoder, WithoutTheMouseReportsAreSwallowedAndNothingIsTyped) {
  for (const Case& c : report_cases()) {
    const std::string bytes = c.bytes + "x";
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
      ASSERT_EQ(decode_split(bytes, cut, false), "x") << c.name << ", cut at " << cut;
    }
  }
}

TEST(MouseDecoder, ReportsAmongKeysInOneReadKeepTheirOrder) {
  KeyDecoder d;
  const std::vector<PcKey> keys = d.feed("\x1b[<0;3;4Mab\x1b[M@%$\x1b[A\x1b[<0;5;4mc\x1b[<64;1;1M");
  EXPECT_EQ(describe(d, keys),
            "MabM{72}McM [0 b0 r4 c3 m0] [1 b0 r4 c5 m0] [2 b0 r4 c5 m0] [3 b0 r1 c1 m0]");
  EXPECT_FALSE(d.take_mouse()) << "each report is taken once";
}

TEST(MouseDecoder, BrokenAndOverlongReportsAreNeverTyped) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"SGR cut short by silence", "\x1b[<0;10"},
      {"X10 cut short by silence", "\x1b[M *"},
      {"SGR broken by a control byte", "\x1b[<0;1\r"},
      {"SGR that never ends", "\x1b[<" + std::string(200, '1') + ";1;1M"},
      {"urxvt that never ends", "\x1b[" + std::string(200, '3') + ";1;1M"},
      {"SGR with a huge number", "\x1b[<0;99999999999;1M"},
  };
  for (const auto& [name, bytes] : cases) {
    for (size_t cut = 0; cut <= bytes.size(); cut += 7) {
      const std::string got = decode_split(bytes, cut);
      // A control byte that breaks a report off is the key it is (Enter); no digit, no ';'
      // and no letter of the report is ever typed.
      EXPECT_EQ(got.find_first_of("0123456789;M<["), std::string::npos)
          << name << ", cut at " << cut << ": " << got;
    }
  }
  // After the silence, what comes is new: keys are keys again.
  KeyDecoder d;
  std::vector<PcKey> keys;
  d.feed("\x1b[<0;10", keys);
  d.flush(keys);
  d.feed("ab", keys);
  EXPECT_EQ(describe(d, keys), "ab");
}

TEST(MouseDecoder, ResetForgetsReportsNotTaken) {
  KeyDecoder d;
  EXPECT_EQ(d.feed("\x1b[<0;1;1M").size(), 1u);
  d.reset();
  EXPECT_FALSE(d.take_mouse());
}

// The report start an entry names (kmous) is no key: an xterm's and a screen's entries still
// give reports; only where the entry's own key is ESC [ M (cons25's F1) does the key win, as
// that terminal sends no reports.
TEST(MouseDecoder, EntryKeyStringsAndReports) {
  for (const char* term :
       {"xterm-256color", "screen", "putty-256color", "rxvt-unicode-256color", "linux"}) {
    const std::optional<terminal::TerminfoEntry> entry = terminal::read_terminfo(term);
    ASSERT_TRUE(entry) << term;
    const std::optional<terminal::TerminalCaps> caps =
        terminal::caps_from_terminfo(*entry, terminal::TerminalSetting{});
    ASSERT_TRUE(caps) << term;
    EXPECT_TRUE(caps->mouse) << term;
    KeyDecoder d = terminal::key_decoder_for(*caps);
    std::vector<PcKey> keys;
    d.feed("\x1b[<0;3;4M\x1b[M *%\x1b[32;1;2M", keys);
    d.flush(keys);
    EXPECT_EQ(describe(d, keys), "MMM [0 b0 r4 c3 m0] [0 b0 r5 c10 m0] [0 b0 r2 c1 m0]") << term;
  }
  const std::optional<terminal::TerminfoEntry> cons25 = terminal::read_terminfo("cons25");
  ASSERT_TRUE(cons25);
  const terminal::TerminalCaps caps =
      *terminal::caps_from_terminfo(*cons25, terminal::TerminalSetting{});
  EXPECT_FALSE(caps.mouse);
  KeyDecoder d = terminal::key_decoder_for(caps);
  const std::vector<PcKey> keys = d.feed("\x1b[M");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], console::named_key(console::NamedKey::kF1, 0));
}

}  // namespace
