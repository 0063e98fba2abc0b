// Keeping the start of each line of the first lines of a file, piece by piece.
#include "os/line_cap.h"

#include <algorithm>

namespace os {

void LineCap::keep_line_end(char byte, std::string& out) {
  out += byte;
  line_length_ = 0;
  if (byte == '\n' && after_cr_) {
    after_cr_ = false;  // the LF of a CR LF: the line end was counted at its CR
    return;
  }
  after_cr_ = byte == '\r';
  ++lines_;
}

bool LineCap::at_last_line_end() const {
  return limits_.lines > 0 && lines_ >= limits_.lines && seen_ >= limits_.whole_bytes;
}

bool LineCap::all_kept() const {
  if (limits_.most_bytes > 0 && seen_ >= limits_.most_bytes) return true;
  // The last line's CR may be the first half of a CR LF, which is one line end.
  return at_last_line_end() && !after_cr_;
}

bool LineCap::feed(std::string_view piece, std::string& out) {
  if (done_) return false;
  if (limits_.lines == 0 && limits_.line_bytes == 0) {
    if (limits_.most_bytes > 0) piece = piece.substr(0, limits_.most_bytes - seen_);
    out.append(piece);
    seen_ += piece.size();
    done_ = all_kept();
    return !done_;
  }
  while (!piece.empty() && !all_kept()) {
    if (at_last_line_end()) {
      // After the last line's CR only its LF is kept, and then nothing.
      if (piece[0] == '\n') {
        ++seen_;
        keep_line_end('\n', out);
        piece.remove_prefix(1);
      }
      after_cr_ = false;
      continue;
    }
    if (piece[0] == '\n' || piece[0] == '\r') {
      ++seen_;
      keep_line_end(piece[0], out);
      piece.remove_prefix(1);
      continue;
    }
    // The bytes up to the next line end at once, as far as the read goes on: to its bound, and
    // once the last line is complete, to the end of the bytes kept whole.
    size_t run = 1;
    while (run < piece.size() && piece[run] != '\n' && piece[run] != '\r') ++run;
    if (limits_.most_bytes > 0) run = std::min(run, limits_.most_bytes - seen_);
    if (limits_.lines > 0 && lines_ >= limits_.lines) {
      run = std::min(run, limits_.whole_bytes - seen_);
    }
    // Of those, the ones still among the first bytes kept whole or within the line's length.
    size_t keep = run;
    if (limits_.line_bytes > 0) {
      const size_t whole = limits_.whole_bytes > seen_ ? limits_.whole_bytes - seen_ : 0;
      const size_t line = limits_.line_bytes > line_length_ ? limits_.line_bytes - line_length_ : 0;
      keep = std::min(run, std::max(whole, line));
    }
    out.append(piece.substr(0, keep));
    after_cr_ = false;
    seen_ += run;
    line_length_ += run;
    piece.remove_prefix(run);
  }
  done_ = all_kept();
  return !done_;
}

}  // namespace os
