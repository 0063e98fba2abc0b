// What a capped read keeps of a text file: the start of each line, for the first lines only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace os {

// How much of a file a read keeps. Lines end with LF, CR LF or a lone CR. With every limit 0
// the whole file is kept; most_bytes alone bounds the read and keeps every byte up to it.
struct LineLimits {
  size_t lines = 0;        // stop after this many line ends (0: read to the end)
  size_t line_bytes = 0;   // keep only this many bytes of each line, and its line end (0: all)
  size_t whole_bytes = 0;  // the file's first bytes, kept exactly whatever the limits say
  size_t most_bytes = 0;   // read no more than this many bytes of the file (0: no bound)
};

// Takes a file's bytes in pieces cut anywhere and keeps what the limits say; the pieces give the
// same result however they are cut. The last line end is kept whole, a CR LF with its LF.
class LineCap {
 public:
  explicit LineCap(LineLimits limits) : limits_(limits) {}
  // Appends what is kept of piece to out. Returns false once nothing more will be kept.
  bool feed(std::string_view piece, std::string& out);
  bool done() const { return done_; }

 private:
  void keep_line_end(char byte, std::string& out);
  // The lines are all there and the bytes kept whole too; a CR LF may still lack its LF.
  bool at_last_line_end() const;
  bool all_kept() const;

  LineLimits limits_;
  size_t seen_ = 0;         // bytes of the file so far
  size_t line_length_ = 0;  // bytes of the current line so far
  size_t lines_ = 0;        // line ends so far
  bool after_cr_ = false;   // the last byte was a CR, whose LF belongs to the same line end
  bool done_ = false;
};

}  // namespace os
