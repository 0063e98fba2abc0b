// Code page 437 line characters described by the arms they reach out with, single or double.
#pragma once

#include <cstdint>
#include <optional>

#include "draw/box_style.h"

namespace draw {

// Arms of a line character: the cell edges its lines run to.
inline constexpr uint8_t kArmUp = 1;
inline constexpr uint8_t kArmDown = 2;
inline constexpr uint8_t kArmLeft = 4;
inline constexpr uint8_t kArmRight = 8;

enum class LineWeight : uint8_t { kSingle, kDouble };

// The straight piece, corner, T-junction or crossing with exactly these arms, all of this
// weight, or nothing.
std::optional<uint8_t> line_piece(uint8_t arms, LineWeight weight);

// The part of a box style whose character has these arms: a corner or a side. Nothing for arms
// no box part has (a junction, a single arm).
std::optional<BoxPart> box_part_with_arms(uint8_t arms);

}  // namespace draw
