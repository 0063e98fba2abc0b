// The Linux console keymap lines in the manual page give the keys the program's decoder reads.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

using console::kAlt;
using console::kCtrl;
using console::named_key;
using console::NamedKey;
using console::PcKey;

// The loadkeys lines of the page's example blocks: string definitions and key assignments.
struct Snippet {
  std::map<int, std::string> strings;                          // F number -> string as written
  std::vector<std::pair<std::string, int>> keys;               // (modifier, keycode) in order
  std::map<std::pair<std::string, int>, int> function_of_key;  // (modifier, keycode) -> F number
};

Snippet read_snippet(const std::string& path) {
  std::ifstream page(path);
  EXPECT_TRUE(page) << path;
  const std::regex string_line(R"re(^string F(\d+) = "(.*)"$)re");
  const std::regex key_line(R"re(^(control|alt|shift) keycode (\d+) = F(\d+)$)re");
  Snippet snippet;
  bool in_example = false;
  std::string line;
  std::smatch m;
  while (std::getline(page, line)) {
    if (line == ".EX") in_example = true;
    if (line == ".EE") in_example = false;
    if (!in_example) continue;
    if (std::regex_match(line, m, string_line)) snippet.strings[std::stoi(m[1])] = m[2];
    if (std::regex_match(line, m, key_line)) {
      const std::pair<std::string, int> key{m[1], std::stoi(m[2])};
      snippet.keys.push_back(key);
      snippet.function_of_key[key] = std::stoi(m[3]);
    }
  }
  return snippet;
}

// A string as the page writes it (roff's \e for a backslash), then as loadkeys reads it (octal
// escapes such as \033, and \\ and \").
std::string loadkeys_bytes(const std::string& written) {
  std::string text = std::regex_replace(written, std::regex(R"(\\e)"), "\\");
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    size_t digits = 0;
    int value = 0;
    while (digits < 3 && i + 1 + digits < text.size() && text[i + 1 + digits] >= '0' &&
           text[i + 1 + digits] <= '7') {
      value = value * 8 + (text[i + 1 + digits] - '0');
      ++digits;
    }
    if (digits > 0) {
      bytes += static_cast<char>(value);
      i += digits;
    } else {
      bytes += text[++i];
    }
  }
  return bytes;
}

std::vector<PcKey> decode(const std::string& bytes) {
  terminal::KeyDecoder decoder;
  std::vector<PcKey> keys = decoder.feed(bytes);
  for (const PcKey& k : decoder.flush()) keys.push_back(k);
  return keys;
}

TEST(ManPageKeymap, GivesTheConsoleTheKeysItHasNoCodesFor) {
  struct Case {
    const char* name;
    std::string modifier;
    int keycode;
    PcKey expected;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Home", "control", KEY_HOME, named_key(NamedKey::kHome, kCtrl)},
      {"Alt+Home", "alt", KEY_HOME, named_key(NamedKey::kHome, kAlt)},
      {"Alt+Ins", "alt", KEY_INSERT, named_key(NamedKey::kIns, kAlt)},
      {"Alt+Del", "alt", KEY_DELETE, named_key(NamedKey::kDel, kAlt)},
  };
  const Snippet snippet = read_snippet(VISTREL_MAN_PAGE);
  EXPECT_EQ(snippet.keys.size(), cases.size()) << "one keymap line per key";
  for (const Case& c : cases) {
    const auto f = snippet.function_of_key.find({c.modifier, c.keycode});
    ASSERT_NE(f, snippet.function_of_key.end()) << c.name << ": no keymap line";
    // F1 to F20 carry the function keys' own strings in the usual keymaps.
    EXPECT_GT(f->second, 20) << c.name;
    const auto written = snippet.strings.find(f->second);
    ASSERT_NE(written, snippet.strings.end()) << c.name << ": F" << f->second << " has no string";
    const std::vector<PcKey> keys = decode(loadkeys_bytes(written->second));
    ASSERT_EQ(keys.size(), 1u) << c.name << ": " << written->second;
    EXPECT_EQ(keys[0], c.expected) << c.name << ": " << written->second;
  }
}

}  // namespace
