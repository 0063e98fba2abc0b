// The rendition an SGR sequence (ESC [ ... m) leaves, as a PC attribute byte: what reading ANSI
// art and coloured text shares.
#pragma once

#include <cstdint>
#include <string_view>

namespace files {

// The colours, bold, blink and reverse that the SGR codes so far have set. Starts as after
// ESC [ 0 m: grey on black.
class SgrState {
 public:
  // Applies the parameters of one sequence (the text between ESC [ and m): 0 or none resets;
  // 1 bold (a bright foreground), 22 not bold; 5 and 6 blink, 25 not; 7 reverse, 27 not; 30-37
  // and 90-97 (bright) the foreground, 39 grey; 40-47 the background, 49 black, 100-107 a
  // bright background, which the page holds as the top bit, as it holds blink. Other codes
  // change nothing; 38 and 48 take their colour's parameters with them.
  void apply(std::string_view parameters);
  void reset() { *this = SgrState{}; }
  // The PC attribute: foreground (bright with bold) in the low nibble, background above it,
  // blink in the top bit; with reverse the two colours change places.
  uint8_t attribute() const;

 private:
  void apply_code(int code);

  int foreground_ = 7;  // PC colours 0-7
  int background_ = 0;
  bool bold_ = false;
  bool blink_ = false;
  bool reverse_ = false;
};

}  // namespace files
