// Box styles: the six characters a frame is drawn with, and the fixed single and double styles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace draw {

enum class BoxPart : uint8_t {
  kUpperLeft,
  kUpperRight,
  kLowerLeft,
  kLowerRight,
  kVertical,    // the left and right sides between the corners
  kHorizontal,  // the top and bottom edges between the corners
};

inline constexpr size_t kBoxPartCount = 6;

// Six entries in BoxPart order, each one code page 437 character or empty. An empty entry
// leaves the cells it would go to unchanged.
struct BoxStyle {
  std::array<std::optional<uint8_t>, kBoxPartCount> entries{};

  constexpr std::optional<uint8_t> operator[](BoxPart part) const {
    return entries[static_cast<size_t>(part)];
  }
  constexpr std::optional<uint8_t>& operator[](BoxPart part) {
    return entries[static_cast<size_t>(part)];
  }
  bool operator==(const BoxStyle&) const = default;
};

// A style with all six entries filled, given in BoxPart order.
constexpr BoxStyle make_box_style(uint8_t upper_left, uint8_t upper_right, uint8_t lower_left,
                                  uint8_t lower_right, uint8_t vertical, uint8_t horizontal) {
  return BoxStyle{{upper_left, upper_right, lower_left, lower_right, vertical, horizontal}};
}

inline constexpr BoxStyle kSingleBoxStyle = make_box_style(218, 191, 192, 217, 179, 196);
inline constexpr BoxStyle kDoubleBoxStyle = make_box_style(201, 187, 200, 188, 186, 205);

}  // namespace draw
