// The 128-byte description record that art files carry after their end-of-file byte, and the
// comment block before it: writing one, and finding and checking one at a file's end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

inline constexpr size_t kSauceSize = 128;
inline constexpr size_t kSauceCommentLineSize = 64;
inline constexpr char kEndOfFileByte = 26;  // Ctrl+Z: where the text of an art file ends

// The kinds of data and files this program writes and reads.
inline constexpr uint8_t kSauceCharacterData = 1;
inline constexpr uint8_t kSauceAnsiFile = 1;
inline constexpr uint8_t kSauceBinaryTextData = 5;
// Flag bit 0: the top bit of an attribute is a bright background, not blink.
inline constexpr uint8_t kSauceBrightBackgroundFlag = 0x01;

// The record's fields. Texts are code page 437 bytes; a longer one is cut to its field.
struct SauceRecord {
  std::string title;       // 35 bytes, blank padded
  std::string author;      // 20 bytes, blank padded
  std::string group;       // 20 bytes, blank padded
  std::string date;        // CCYYMMDD
  uint32_t file_size = 0;  // the bytes before the end-of-file byte
  uint8_t data_type = 0;
  uint8_t file_type = 0;
  uint16_t info1 = 0;  // character data: the width
  uint16_t info2 = 0;  // character data: the number of lines
  uint16_t info3 = 0;
  uint16_t info4 = 0;
  uint8_t comment_lines = 0;
  uint8_t flags = 0;
  std::string font;  // 22 bytes, zero padded
};

// The record as its 128 bytes: "SAUCE", version "00", then the fields in order, numbers little
// endian.
std::string encode_sauce(const SauceRecord& record);

// A file split into its data and the record at its end.
struct SauceSplit {
  std::string_view data;  // what comes before the comment block and the record
  std::optional<SauceRecord> record;
};

// Looks for a record in the last 128 bytes. One that does not start "SAUCE00", or whose comment
// lines do not fit in the file or lack their "COMNT" block, is damaged and counts as none: the
// whole file is data. With a record, the data ends before the comment block (or the record),
// and an end-of-file byte right there is left off too.
SauceSplit split_sauce(std::string_view bytes);

// Today's local date as CCYYMMDD.
std::string today_date();

// A record title from a file name: the name after its last slash, without the extension, with bytes
// that are control characters as '?'.
std::string sauce_title(std::string_view name);

}  // namespace files
