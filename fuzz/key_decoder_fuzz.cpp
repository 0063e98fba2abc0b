// Fuzzes the terminal key decoder: any bytes, split anywhere, decode the same and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

std::vector<console::PcKey> decode(std::string_view bytes, size_t piece) {
  terminal::KeyDecoder d;
  std::vector<console::PcKey> keys;
  while (!bytes.empty()) {
    const size_t n = std::min(piece, bytes.size());
    for (const console::PcKey& k : d.feed(bytes.substr(0, n))) keys.push_back(k);
    bytes.remove_prefix(n);
  }
  for (const console::PcKey& k : d.flush()) keys.push_back(k);
  check(!d.has_partial());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses how the rest is cut into reads.
  const size_t piece = 1 + data[0] % 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<console::PcKey> whole = decode(bytes, bytes.size() + 1);
  const std::vector<console::PcKey> pieces = decode(bytes, piece);
  check(whole == pieces);
  check(whole.size() <= bytes.size() + 1);
  for (const console::PcKey& k : whole) {
    check(k.ch == 0 || k.code == 0);  // a character, or 0 and an extended code, never both
  }
  return 0;
}
