// Writing, finding and checking the description record at the end of an art file.
#include "files/sauce_record.h"

#include <ctime>

namespace files {
namespace {

// Converts between a SauceRecord and its fixed 128 bytes, and splits a file into data and record.
// encode_sauce appends the fields in order and decode_sauce reads them back at fixed offsets, so a
// change to one field's width must be made in both. split_sauce works from the end of the file
// backwards: the record, then the comment block its count calls for, then the end-of-file byte.
constexpr std::string_view kSauceId = "SAUCE00";
constexpr std::string_view kCommentId = "COMNT";

// Adds exactly size bytes whatever the length of text, since the fields after it depend on their
// offsets.
void put_text(std::string& out, std::string_view text, size_t size, char pad) {
  text = text.substr(0, size);
  out += text;
  out.append(size - text.size(), pad);
}

void put_number(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Starts at the highest byte, undoing put_number: 50 00 reads as 0x0050, or 80. The cast keeps a
// byte of 0x80 or above from being sign-extended over the others.
uint32_t number_at(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

// A text field without the padding after it (blanks, or zero bytes for the font).
std::string text_at(std::string_view bytes, size_t at, size_t size) {
  std::string_view text = bytes.substr(at, size);
  // The length is given because a zero byte would otherwise end the literal after the blank.
  const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

// Needs all 128 bytes, as r is indexed without a check. Each offset is the one before plus that
// field's size: 7 + 35 = 42, 42 + 20 = 62.
SauceRecord decode_sauce(std::string_view r) {
  SauceRecord record;
  record.title = text_at(r, 7, 35);
  record.author = text_at(r, 42, 20);
  record.group = text_at(r, 62, 20);
  record.date = text_at(r, 82, 8);
  record.file_size = number_at(r, 90, 4);
  record.data_type = static_cast<uint8_t>(r[94]);
  record.file_type = static_cast<uint8_t>(r[95]);
  record.info1 = static_cast<uint16_t>(number_at(r, 96, 2));
  record.info2 = static_cast<uint16_t>(number_at(r, 98, 2));
  record.info3 = static_cast<uint16_t>(number_at(r, 100, 2));
  record.info4 = static_cast<uint16_t>(number_at(r, 102, 2));
  record.comment_lines = static_cast<uint8_t>(r[104]);
  record.flags = static_cast<uint8_t>(r[105]);
  record.font = text_at(r, 106, 22);
  return record;
}

}  // namespace

std::string encode_sauce(const SauceRecord& record) {
  std::string out(kSauceId);
  put_text(out, record.title, 35, ' ');
  put_text(out, record.author, 20, ' ');
  put_text(out, record.group, 20, ' ');
  put_text(out, record.date, 8, ' ');
  put_number(out, record.file_size, 4);
  put_number(out, record.data_type, 1);
  put_number(out, record.file_type, 1);
  put_number(out, record.info1, 2);
  put_number(out, record.info2, 2);
  put_number(out, record.info3, 2);
  put_number(out, record.info4, 2);
  put_number(out, record.comment_lines, 1);
  put_number(out, record.flags, 1);
  put_text(out, record.font, 22, '\0');
  return out;
}

SauceSplit split_sauce(std::string_view bytes) {
  SauceSplit split{bytes, std::nullopt};
  if (bytes.size() < kSauceSize) return split;
  const std::string_view raw = bytes.substr(bytes.size() - kSauceSize);
  if (!raw.starts_with(kSauceId)) return split;
  SauceRecord record = decode_sauce(raw);
  size_t data_end = bytes.size() - kSauceSize;
  if (record.comment_lines > 0) {
    const size_t block = kCommentId.size() + record.comment_lines * kSauceCommentLineSize;
    // The size is compared first, since data_end - block would wrap round for a block larger than
    // what is left. Two comment lines need 5 + 2 * 64 = 133 bytes.
    if (block > data_end || bytes.substr(data_end - block, kCommentId.size()) != kCommentId) {
      return split;
    }
    data_end -= block;
  }
  // The end-of-file byte goes before the comment block and the record; a file whose size field
  // says the data runs up to the record has none, and its last byte is data.
  if (data_end > 0 && bytes[data_end - 1] == kEndOfFileByte && record.file_size != data_end) {
    // With 1000 bytes of data and the end-of-file byte, data_end is 1001 and file_size 1000, so
    // the byte goes; a file_size of 1001 keeps it.
    --data_end;
  }
  // The data is a view into the caller's bytes, which must outlive it; the record holds copies.
  split.data = bytes.substr(0, data_end);
  split.record = std::move(record);
  return split;
}

std::string today_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y%m%d", &local);
  return date;
}

std::string sauce_title(std::string_view name) {
  const size_t slash = name.find_last_of('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.find_last_of('.');
  // Only the last extension goes, and a leading dot is no extension: "art/logo.v2.ans" gives
  // "logo.v2", and ".ans" stays whole.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  std::string title(name);
  for (char& c : title) {
    // Unsigned, so that bytes from 128 up are not negative and taken for control characters.
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return title;
}

}  // namespace files
