// F1 to F10 held with Shift, Ctrl or Alt act as the plain F-keys, in every terminal's encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "key_script.h"
#include "terminal/key_decoder.h"
#include "terminal/terminal_caps.h"

namespace {

using console::PcKey;
using terminal::KeyDecoder;

struct Encoding {
  const char* terminal;
  bool shifted_keys_from_f11;  // as the terminal's entry tells (its F13 is CSI 25 ~)
  // The bytes of F-key n (1 to 10) in each form the terminal sends; empty where it sends none.
  std::vector<std::string> (*forms)(int n);
};

// The number of "CSI n ~" for F-key n, and for F-key n + 10 (the shifted key of the terminals
// that count F11 to F20 as Shift+F1 to Shift+F10).
int tilde_number(int n) {
  static const int kNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                 23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
  return kNumbers[n - 1];
}

std::string csi(int number, const std::string& tail) {
  return "\x1b[" + std::to_string(number) + tail;
}

std::vector<std::string> xterm_forms(int n) {
  std::vector<std::string> forms;
  for (const char* mod : {"", "2", "3", "5", "6", "7"}) {  // plain, Shift, Alt, Ctrl, ...
    const std::string m = mod;
    if (n <= 4) {
      const char final = static_cast<char>('P' + n - 1);
      forms.push_back(m.empty() ? std::string("\x1bO") + final : "\x1b[1;" + m + final);
    } else {
      forms.push_back(csi(tilde_number(n), m.empty() ? "~" : ";" + m + "~"));
    }
  }
  return forms;
}

std::vector<std::string> rxvt_forms(int n) {
  const std::string plain = csi(tilde_number(n), "~");
  return {plain, csi(tilde_number(n + 10), "~"),  // Shift
          csi(tilde_number(n), "^"),              // Ctrl
          csi(tilde_number(n + 10), "^"),         // Ctrl+Shift
          "\x1b" + plain};                        // Alt, as Esc before the key
}

std::vector<std::string> linux_console_forms(int n) {
  // Ctrl gives the plain key in the console's own keymap; Alt switches consoles and never
  // reaches a program.
  const std::string plain =
      n <= 5 ? std::string("\x1b[[") + static_cast<char>('A' + n - 1) : csi(tilde_number(n), "~");
  return {plain, csi(tilde_number(n + 10), "~")};
}

TEST(FunctionKeyModifiers, EveryFormOfF1ToF10ArrivesAsThatKey) {
  const Encoding encodings[] = {
      {"xterm", false, &xterm_forms},
      {"rxvt", true, &rxvt_forms},
      {"linux console", true, &linux_console_forms},
  };
  test_support::ScriptKeySource no_keys;
  console::Keyboard keyboard(no_keys);
  for (int slot = 1; slot <= 10; ++slot) keyboard.enable(slot);
  for (const Encoding& e : encodings) {
    for (int n = 1; n <= 10; ++n) {
      for (const std::string& bytes : e.forms(n)) {
        KeyDecoder decoder;
        decoder.set_shifted_keys_from_f11(e.shifted_keys_from_f11);
        std::vector<PcKey> keys = decoder.feed(bytes);
        for (const PcKey& k : decoder.flush()) keys.push_back(k);
        ASSERT_EQ(keys.size(), 1u) << e.terminal << " F" << n << " " << bytes.substr(1);
        EXPECT_EQ(keyboard.match(keys[0]), n) << e.terminal << " F" << n << " " << bytes.substr(1);
      }
    }
  }
}

TEST(FunctionKeyModifiers, F11AndF12StayThemselvesWhereTheTerminalHasThem) {
  test_support::ScriptKeySource no_keys;
  console::Keyboard keyboard(no_keys);
  for (int slot = 1; slot <= 10; ++slot) keyboard.enable(slot);
  for (const char* bytes : {"\x1b[23~", "\x1b[24~"}) {
    KeyDecoder decoder;  // xterm's F11 and F12 are keys of their own, which trap nothing
    const std::vector<PcKey> keys = decoder.feed(bytes);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keyboard.match(keys[0]), 0) << bytes + 1;
  }
}

TEST(FunctionKeyModifiers, TheEntryTellsWhichTerminalsCountShiftedKeysFromF11) {
  terminal::TerminfoEntry e;
  e.cup = "\x1b[3;4H";
  const terminal::TerminalSetting setting;
  e.keys = {{"kf13", "\x1b[1;2P"}};  // xterm: F13 is Shift+F1 of its own
  EXPECT_FALSE(terminal::caps_from_terminfo(e, setting)->shifted_keys_from_f11);
  e.keys = {{"kf13", "\x1b[25~"}};  // rxvt, the Linux console, VT220: F13 is Shift+F3
  EXPECT_TRUE(terminal::caps_from_terminfo(e, setting)->shifted_keys_from_f11);
}

}  // namespace
