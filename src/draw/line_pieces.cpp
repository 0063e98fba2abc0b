// The code page 437 line characters as a table of arms and weights, and its look-ups.
#include "draw/line_pieces.h"

#include <array>

namespace draw {
namespace {

// Translates between line characters and the arm bits that describe them, so callers can reason
// about edges instead of character codes. line_piece searches one constant table by arms and
// weight; box_part_with_arms searches another whose index is the box part itself. Both need an
// exact match, and a combination not listed gives nothing.
struct LinePiece {
  uint8_t ch;
  uint8_t arms;
  LineWeight weight;
};

// Each arm is its own bit, so masks combine with |: vertical is 1 | 2 = 3, horizontal 4 | 8 = 12,
// all four 15.
constexpr uint8_t kVerticalArms = kArmUp | kArmDown;
constexpr uint8_t kHorizontalArms = kArmLeft | kArmRight;
constexpr uint8_t kAllArms = kVerticalArms | kHorizontalArms;

// No pair of arms and weight occurs twice, so the order of rows does not matter to line_piece.
constexpr auto kPieces = std::to_array<LinePiece>({
    {179, kVerticalArms, LineWeight::kSingle},               // │
    {196, kHorizontalArms, LineWeight::kSingle},             // ─
    {218, kArmDown | kArmRight, LineWeight::kSingle},        // ┌
    {191, kArmDown | kArmLeft, LineWeight::kSingle},         // ┐
    {192, kArmUp | kArmRight, LineWeight::kSingle},          // └
    {217, kArmUp | kArmLeft, LineWeight::kSingle},           // ┘
    {195, kVerticalArms | kArmRight, LineWeight::kSingle},   // ├
    {180, kVerticalArms | kArmLeft, LineWeight::kSingle},    // ┤
    {194, kHorizontalArms | kArmDown, LineWeight::kSingle},  // ┬
    {193, kHorizontalArms | kArmUp, LineWeight::kSingle},    // ┴
    {197, kAllArms, LineWeight::kSingle},                    // ┼
    {186, kVerticalArms, LineWeight::kDouble},               // ║
    {205, kHorizontalArms, LineWeight::kDouble},             // ═
    {201, kArmDown | kArmRight, LineWeight::kDouble},        // ╔
    {187, kArmDown | kArmLeft, LineWeight::kDouble},         // ╗
    {200, kArmUp | kArmRight, LineWeight::kDouble},          // ╚
    {188, kArmUp | kArmLeft, LineWeight::kDouble},           // ╝
    {204, kVerticalArms | kArmRight, LineWeight::kDouble},   // ╠
    {185, kVerticalArms | kArmLeft, LineWeight::kDouble},    // ╣
    {203, kHorizontalArms | kArmDown, LineWeight::kDouble},  // ╦
    {202, kHorizontalArms | kArmUp, LineWeight::kDouble},    // ╩
    {206, kAllArms, LineWeight::kDouble},                    // ╬
});

// The arms of each box part, in BoxPart order.
constexpr auto kBoxPartArms = std::to_array<uint8_t>({
    kArmDown | kArmRight,
    kArmDown | kArmLeft,
    kArmUp | kArmRight,
    kArmUp | kArmLeft,
    kVerticalArms,
    kHorizontalArms,
});
// Checks the count only; entries out of BoxPart order would still compile and yield wrong parts.
static_assert(kBoxPartArms.size() == kBoxPartCount);

}  // namespace

std::optional<uint8_t> line_piece(uint8_t arms, LineWeight weight) {
  for (const LinePiece& piece : kPieces) {
    if (piece.arms == arms && piece.weight == weight) return piece.ch;
  }
  return std::nullopt;
}

// The matching index is cast to the part: up and right, 1 | 8 = 9, match entry 2.
std::optional<BoxPart> box_part_with_arms(uint8_t arms) {
  for (size_t i = 0; i < kBoxPartArms.size(); ++i) {
    if (kBoxPartArms[i] == arms) return static_cast<BoxPart>(i);
  }
  return std::nullopt;
}

}  // namespace draw
