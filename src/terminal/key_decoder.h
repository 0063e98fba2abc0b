// Turns the bytes a terminal sends for key presses into PC keys; pure, no I/O.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/mouse_event.h"
#include "console/pc_key.h"
#include "console/ring_queue.h"
#include "terminal/key_strings.h"

namespace terminal {

// Knows the xterm and VT220 sequences with their modifier parameter, the SS3 forms, the rxvt and
// Linux-console function keys, CSI u, ESC-prefixed Alt and UTF-8 text (mapped to code page 437),
// and beside them the key strings of the terminal's own entry, which come first where the two
// disagree. Mouse reports (X10, SGR and urxvt) are read too, and never typed. Bytes may arrive in
// any pieces: an incomplete sequence at the end of one feed is kept and finished by the next.
// Sequences it does not know are swallowed whole, never typed as text.
class KeyDecoder {
 public:
  KeyDecoder() { pending_.reserve(kMaxRead + kMaxSequence); }

  // Terminals with ten function keys in mind (rxvt, the Linux console, VT220 keyboards) send
  // Shift+F1 to Shift+F10 as F11 to F20; from F13 on those codes are no key of their own and
  // always read as the shifted keys, but F11 and F12 are F11 and F12 elsewhere. With this set,
  // F11 and F12 read as Shift+F1 and Shift+F2, so every shifted F-key acts as its F-key.
  void set_shifted_keys_from_f11(bool on) {
    shifted_keys_from_f11_ = on;
    choose_table();
  }

  // The key strings of the terminal's entry, matched before the decoder's own forms: the
  // longest entry string the bytes start with gives its key (vt100's ESC O t is F5, not the
  // keypad's 4), and Esc before an entry string is Alt with its key. Bytes that are the
  // beginning of a longer entry string wait for the rest as an unfinished sequence does; when
  // a byte comes that does not go on with it, or no byte comes in time, the longest string
  // they hold gives its key, or the decoder's own forms take them (a lone control byte that
  // begins an entry string is still the key it is).
  // Strings the decoder's own forms read as the same key, and that neither begin nor extend
  // another of the entry's strings, are left to those forms: the table matched is only what
  // the entry adds, so most terminals' keys cost no table look-up at all.
  void set_key_strings(KeyStrings strings) {
    key_strings_ = std::move(strings);
    choose_table();
  }

  // Decodes every complete key in the bytes held so far plus bytes, appending them to keys.
  // Nothing is allocated while keys has room, bytes are no longer than kMaxRead and no paste
  // is under way.
  void feed(std::string_view bytes, std::vector<console::PcKey>& keys);
  // True while the bytes held end in an incomplete sequence (a lone Esc included), or a paste
  // has begun and its burst has not ended.
  bool has_partial() const { return !pending_.empty() || in_paste_; }
  // Called when no further byte came in time: a lone Esc becomes the Esc key, Esc and one
  // introducer become Alt and that character, and any other incomplete sequence is dropped. A
  // paste under way ends here, whether its end marker came or not: the paste key stands for
  // all the text that came, and none of it is ever taken as keys.
  void flush(std::vector<console::PcKey>& keys);

  // Mouse reports in the X10 (ESC [ M and three bytes), SGR (ESC [ < b ; x ; y M or m) and
  // urxvt (ESC [ b ; x ; y M) encodings are read wherever the bytes break, whether the program
  // asked for them or not, and never typed. With this set (the default) each report that names
  // an event the program uses (see mouse_event_of) is kMouseKey among the keys, and
  // take_mouse() gives the reports in the same order; without it, reports are dropped.
  void set_mouse(bool on) { mouse_ = on; }
  std::optional<console::MouseEvent> take_mouse();

  // Forgets every byte held, every paste, begun or ended, and every report not taken, keeping
  // the settings (the shifted keys, the entry's strings and the mouse): the input after the
  // terminal was given back is new.
  void reset();

  // The same, returning the keys.
  std::vector<console::PcKey> feed(std::string_view bytes);
  std::vector<console::PcKey> flush();

  // Bracketed paste (mode 2004): the bytes from ESC [ 200 ~ on are a text, not keys, up to the
  // end of their burst: the bytes after the end marker ESC [ 201 ~ that come with no pause
  // (the same read, or before the next flush) are text as well, since a pasted text may hold
  // an end marker of its own followed by the bytes of keys. The markers are left out. When
  // the burst ends (flush), kPasteKey stands where it ended among the keys, and take_paste()
  // gives the texts in the same order.
  std::optional<std::string> take_paste();
  // True while a paste has begun and its end marker has not come: the wait for more of it is
  // longer than the wait for the rest of a key.
  bool in_paste() const { return in_paste_ && !paste_ended_; }
  // Bytes of one paste that are kept; the rest of a longer one is dropped.
  static constexpr size_t kMaxPaste = 64 * 1024;

  // Longest sequence kept whole; a longer one is no key a terminal sends and is dropped, the
  // bytes still to come of it included.
  static constexpr size_t kMaxSequence = 64;
  // The most bytes a terminal read hands over at once.
  static constexpr size_t kMaxRead = 4096;
  static_assert(KeyStrings::kMaxLength <= kMaxSequence);

 private:
  // Decodes from the start of s, appending keys; returns how many bytes were used.
  size_t decode(std::string_view s, bool final, std::vector<console::PcKey>& keys);
  size_t take_paste_bytes(std::string_view s);
  void add_paste_text(std::string_view text);
  void end_paste(std::vector<console::PcKey>& keys);

  std::string pending_;
  bool dropping_ = false;  // inside the rest of an over-long sequence
  bool shifted_keys_from_f11_ = false;
  KeyStrings key_strings_;  // as the entry gives them
  KeyStrings table_;        // the ones the decoder's own forms do not read the same
  void choose_table();
  bool in_paste_ = false;           // a paste's burst is under way
  bool paste_ended_ = false;        // and its end marker has come
  std::string paste_;               // the paste begun so far
  std::deque<std::string> pastes_;  // ended pastes not yet taken
  bool mouse_ = true;
  console::RingQueue<console::MouseEvent> mice_;  // reports not yet taken, reused
};

}  // namespace terminal
