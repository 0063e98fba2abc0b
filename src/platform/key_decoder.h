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
  KeyDecoder() { pending_.reserve(kMaxRead + kMaxSequence); }

  // Decodes every complete key in the bytes held so far plus bytes, appending them to keys.
  // Nothing is allocated while keys has room and bytes are no longer than kMaxRead.
  void feed(std::string_view bytes, std::vector<PcKey>& keys);
  // True while the bytes held end in an incomplete sequence (a lone Esc included).
  bool has_partial() const { return !pending_.empty(); }
  // Called when no further byte came in time: a lone Esc becomes the Esc key, Esc and one
  // introducer become Alt and that character, and any other incomplete sequence is dropped.
  void flush(std::vector<PcKey>& keys);

  // The same, returning the keys.
  std::vector<PcKey> feed(std::string_view bytes);
  std::vector<PcKey> flush();

  // Longest sequence kept whole; a longer one is no key a terminal sends and is dropped, the
  // bytes still to come of it included.
  static constexpr size_t kMaxSequence = 64;
  // The most bytes a terminal read hands over at once.
  static constexpr size_t kMaxRead = 4096;

 private:
  // Decodes from the start of s, appending keys; returns how many bytes were used.
  size_t decode(std::string_view s, bool final, std::vector<PcKey>& keys);

  std::string pending_;
  bool dropping_ = false;  // inside the rest of an over-long sequence
};

}  // namespace platform
