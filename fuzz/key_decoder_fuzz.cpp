// Fuzzes the terminal key decoder: any bytes, split anywhere, decode the same keys and mouse
// reports and never crash, with and without an entry's key strings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"
#include "terminal/key_strings.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// An entry with strings of every awkward kind: one that begins another, one over a form of the
// decoder's own, one with no final byte, and ones led by a control byte and by NUL.
terminal::KeyStrings odd_entry() {
  terminal::KeyStrings strings;
  strings.add("\x1bO", console::NamedKey::kTab, console::kShiftBoth);
  strings.add("\x1bOP", console::NamedKey::kF1, 0);
  strings.add("\x1bOt", console::NamedKey::kF5, 0);
  strings.add("\x1b[9", console::NamedKey::kDel, 0);
  strings.add("\x01@\r", console::NamedKey::kF2, 0);
  strings.add(std::string_view("\0;", 2), console::NamedKey::kF3, 0);
  return strings;
}

// The keys of the bytes, and the mouse reports they hold, in order.
struct Decoded {
  std::vector<console::PcKey> keys;
  std::vector<console::MouseEvent> reports;
  bool operator==(const Decoded&) const = default;
};

Decoded decode(std::string_view bytes, size_t piece, bool with_entry) {
  terminal::KeyDecoder d;
  if (with_entry) d.set_key_strings(odd_entry());
  std::vector<console::PcKey> keys;
  while (!bytes.empty()) {
    const size_t n = std::min(piece, bytes.size());
    for (const console::PcKey& k : d.feed(bytes.substr(0, n))) keys.push_back(k);
    bytes.remove_prefix(n);
  }
  for (const console::PcKey& k : d.flush()) keys.push_back(k);
  check(!d.has_partial());
  Decoded out{keys, {}};
  while (std::optional<console::MouseEvent> e = d.take_mouse()) out.reports.push_back(*e);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses how the rest is cut into reads, and whether an entry's strings are
  // matched beside the decoder's own forms.
  const size_t piece = 1 + data[0] % 16;
  const bool with_entry = (data[0] & 0x80) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const Decoded whole = decode(bytes, bytes.size() + 1, with_entry);
  const Decoded pieces = decode(bytes, piece, with_entry);
  check(whole == pieces);
  check(whole.keys.size() <= bytes.size() + 1);
  size_t mouse_keys = 0;
  for (const console::PcKey& k : whole.keys) {
    check(k.ch == 0 || k.code == 0);  // a character, or 0 and an extended code, never both
    if (k == console::kMouseKey) ++mouse_keys;
  }
  check(mouse_keys == whole.reports.size());  // every mouse key has its report
  for (const console::MouseEvent& e : whole.reports) check(e.row >= 1 && e.col >= 1);
  return 0;
}
