// Where a preset record's fields lie: ten records of 177 bytes make the presets file.
#pragma once

#include <cstddef>

namespace programmer {

inline constexpr size_t kPresetCount = 10;
inline constexpr size_t kRecordLength = 177;
inline constexpr size_t kPresetsFileLength = kPresetCount * kRecordLength;  // 1770

inline constexpr size_t kDescriptionWidth = 40;
inline constexpr size_t kStartTextWidth = 5;
inline constexpr size_t kLineTextWidth = 60;  // begin and end texts

// Byte offsets of the fields. They follow each other without gaps, so the 16-bit numbers after
// the start text lie at odd offsets; numbers are stored least significant byte first.
inline constexpr size_t kDescriptionAt = 0;
inline constexpr size_t kNumberLinesAt = 40;
inline constexpr size_t kStartTextAt = 42;
inline constexpr size_t kIncrementAt = 47;
inline constexpr size_t kRightTrimAt = 49;
inline constexpr size_t kBeginTextAt = 51;
inline constexpr size_t kEndTextAt = 111;
inline constexpr size_t kOffsetAt = 171;
inline constexpr size_t kQuotedAt = 173;
inline constexpr size_t kActiveAreaAt = 175;

}  // namespace programmer
