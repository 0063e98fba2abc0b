// Keeping the start of each line of the first lines of a file, piece by piece.
#include "os/line_cap.h"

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

bool LineCap::all_kept() const {
  if (limits_.most_bytes > 0 && seen_ >= limits_.most_bytes) return true;
  return limits_.lines > 0 && lines_ >= limits_.lines && seen_ >= limits_.whole_bytes;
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
  for (const char byte : piece) {
    if (all_kept()) break;
    const bool whole = seen_ < limits_.whole_bytes;
    ++seen_;
    if (byte == '\n' || byte == '\r') {
      keep_line_end(byte, out);
      continue;
    }
    after_cr_ = false;
    if (whole || limits_.line_bytes == 0 || line_length_ < limits_.line_bytes) out += byte;
    ++line_length_;
  }
  done_ = all_kept();
  return !done_;
}

}  // namespace os
