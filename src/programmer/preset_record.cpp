// The preset record codec.
#include "programmer/preset_record.h"

#include "programmer/number_text.h"

namespace programmer {
namespace {

void put_text(std::string& bytes, size_t at, size_t width, std::string_view text) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  bytes.replace(at, width, field);
}

void put_number(std::string& bytes, size_t at, int16_t value) {
  const auto v = static_cast<uint16_t>(value);
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

std::string get_text(std::string_view bytes, size_t at, size_t width) {
  return std::string(bytes.substr(at, width));
}

int16_t get_number(std::string_view bytes, size_t at) {
  const auto low = static_cast<uint8_t>(bytes[at]);
  const auto high = static_cast<uint8_t>(bytes[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}

std::string without_trailing_fill(std::string_view text) {
  const size_t last = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : text.substr(0, last + 1));
}

}  // namespace

std::string encode_preset(const PresetRecord& record) {
  std::string bytes(kRecordLength, '\0');
  put_text(bytes, kDescriptionAt, kDescriptionWidth, record.description);
  put_number(bytes, kNumberLinesAt, record.number_lines);
  put_text(bytes, kStartTextAt, kStartTextWidth, record.start_text);
  put_number(bytes, kIncrementAt, record.increment);
  put_number(bytes, kRightTrimAt, record.right_trim);
  put_text(bytes, kBeginTextAt, kLineTextWidth, record.begin_text);
  put_text(bytes, kEndTextAt, kLineTextWidth, record.end_text);
  put_number(bytes, kOffsetAt, record.offset);
  put_number(bytes, kQuotedAt, record.quoted);
  put_number(bytes, kActiveAreaAt, record.active_area_only);
  return bytes;
}

PresetRecord decode_preset(std::string_view stored) {
  std::string bytes(stored.substr(0, kRecordLength));
  bytes.resize(kRecordLength, '\0');
  PresetRecord r;
  r.description = get_text(bytes, kDescriptionAt, kDescriptionWidth);
  r.number_lines = get_number(bytes, kNumberLinesAt);
  r.start_text = get_text(bytes, kStartTextAt, kStartTextWidth);
  r.increment = get_number(bytes, kIncrementAt);
  r.right_trim = get_number(bytes, kRightTrimAt);
  r.begin_text = get_text(bytes, kBeginTextAt, kLineTextWidth);
  r.end_text = get_text(bytes, kEndTextAt, kLineTextWidth);
  r.offset = get_number(bytes, kOffsetAt);
  r.quoted = get_number(bytes, kQuotedAt);
  r.active_area_only = get_number(bytes, kActiveAreaAt);
  return r;
}

PresetRecord preset_from_settings(const OutputSettings& s, std::string_view description) {
  PresetRecord r;
  r.description = std::string(description);
  r.number_lines = s.number_lines;
  r.start_text = s.start_text;
  r.increment = s.increment;
  r.right_trim = s.right_trim;
  r.begin_text = s.begin_text;
  r.end_text = s.end_text;
  r.offset = s.offset;
  r.quoted = s.quoted;
  r.active_area_only = s.active_area_only;
  return r;
}

void use_preset(const PresetRecord& r, OutputSettings& s) {
  s.number_lines = r.number_lines;
  s.increment = r.increment;
  s.right_trim = r.right_trim;
  s.offset = r.offset;
  s.quoted = r.quoted;
  s.active_area_only = r.active_area_only;
  s.start_text = without_trailing_fill(r.start_text);
  s.start_number = number_from_text(s.start_text);
  s.begin_text = without_trailing_fill(r.begin_text);
  s.end_text = without_trailing_fill(r.end_text);
}

}  // namespace programmer
