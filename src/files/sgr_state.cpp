// SGR codes applied to a rendition, and the PC attribute it gives.
#include "files/sgr_state.h"

#include <vector>

#include "files/attribute_sgr.h"

namespace files {
namespace {

// The numbers of the parameter text, an empty one as 0, each held below 10000.
std::vector<int> codes_of(std::string_view parameters) {
  std::vector<int> codes{0};
  for (char c : parameters) {
    if (c == ';' || c == ':') {
      codes.push_back(0);
    } else if (c >= '0' && c <= '9' && codes.back() < 10000) {
      codes.back() = codes.back() * 10 + (c - '0');
    }
  }
  return codes;
}

}  // namespace

void SgrState::apply(std::string_view parameters) {
  const std::vector<int> codes = codes_of(parameters);
  for (size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 38 || code == 48) {
      // An extended colour: 5 and one index, or 2 and three components; none has a PC colour.
      if (i + 1 < codes.size()) i += codes[i + 1] == 5 ? 2 : codes[i + 1] == 2 ? 4 : 1;
      continue;
    }
    apply_code(code);
  }
}

void SgrState::apply_code(int code) {
  if (code == 0) {
    reset();
  } else if (code == 1) {
    bold_ = true;
  } else if (code == 22) {
    bold_ = false;
  } else if (code == 5 || code == 6) {
    blink_ = true;
  } else if (code == 25) {
    blink_ = false;
  } else if (code == 7) {
    reverse_ = true;
  } else if (code == 27) {
    reverse_ = false;
  } else if (code >= 30 && code <= 37) {
    foreground_ = ansi_colour_of(code - 30);  // the order is its own inverse
  } else if (code == 39) {
    foreground_ = 7;
  } else if (code >= 40 && code <= 47) {
    background_ = ansi_colour_of(code - 40);
  } else if (code == 49) {
    background_ = 0;
  } else if (code >= 90 && code <= 97) {
    foreground_ = ansi_colour_of(code - 90);
    bold_ = true;
  } else if (code >= 100 && code <= 107) {
    background_ = ansi_colour_of(code - 100);
    blink_ = true;
  }
}

uint8_t SgrState::attribute() const {
  const int shown_foreground = reverse_ ? background_ : foreground_;
  const int shown_background = reverse_ ? foreground_ : background_;
  return static_cast<uint8_t>(shown_foreground | (bold_ ? 0x08 : 0) | (shown_background << 4) |
                              (blink_ ? 0x80 : 0));
}

}  // namespace files
