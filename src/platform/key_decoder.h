// Turns the bytes a terminal sends for key presses into PC keys; pure, no I/O.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_key.h"

namespace platform {

// Knows the xterm and VT220 sequences with their modifier parameter, the SS3 forms, the rxvt and
// Linux-console function keys, CSI u, ESC-prefixed Alt and UTF-8 text (mapped to code page 437).
// Bytes may arrive in any pieces: an incomplete sequence at the end of one feed is kept and
// finished by the next. Sequences it does not know are swallowed whole, never typed as text.
class KeyDecoder {
 public:
  // Decodes every complete key in the bytes held so far plus bytes.
  std::vector<PcKey> feed(std::string_view bytes);
  // True while the bytes held end in an incomplete sequence (a lone Esc included).
  bool has_partial() const { return !pending_.empty(); }
  // Called when no further byte came in time: a lone Esc becomes the Esc key, Esc and one
  // introducer become Alt and that character, and any other incomplete sequence is dropped.
  std::vector<PcKey> flush();

  // Longest sequence kept whole; a longer one is no key a terminal sends and is dropped, the
  // bytes still to come of it included.
  static constexpr size_t kMaxSequence = 64;

 private:
  std::vector<PcKey> decode(bool final);

  std::string pending_;
  bool dropping_ = false;  // inside the rest of an over-long sequence
};

}  // namespace platform
