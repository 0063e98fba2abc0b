// The preset record codec: the answers laid out in 177 bytes and read back.
#include "programmer/preset_record.h"

#include "programmer/number_text.h"

namespace programmer {
namespace {

// Converts a preset between its answers and a fixed 177-byte record. Two field tables pair byte
// offsets with members, and encoding, decoding and use_preset all walk them, so the three stay in
// step. Decoded texts keep their fill; use_preset strips it when the answers are put in force.
void put_text(std::string& bytes, size_t at, size_t width, std::string_view text) {
  std::string field(text.substr(0, width));
  // Longer text has been cut to the width and shorter text is padded with blanks, so the
  // replacement never shifts later fields.
  field.resize(width, ' ');
  bytes.replace(at, width, field);
}

void put_number(std::string& bytes, size_t at, int16_t value) {
  // Unsigned, so the shift brings in no sign bits: -2 becomes 0xFFFE and is stored as FE, then FF.
  const auto v = static_cast<uint16_t>(value);
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

std::string get_text(std::string_view bytes, size_t at, size_t width) {
  return std::string(bytes.substr(at, width));
}

int16_t get_number(std::string_view bytes, size_t at) {
  // Plain char may be signed, so each byte passes through uint8_t first; bytes 2C 01 read back as
  // 300.
  const auto low = static_cast<uint8_t>(bytes[at]);
  const auto high = static_cast<uint8_t>(bytes[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
}

std::string without_trailing_fill(std::string_view text) {
  // The explicit length 2 keeps the zero byte in the set, since a plain literal would end before
  // it.
  const size_t last = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : text.substr(0, last + 1));
}

// The answers as the record lays them out: numbers as two bytes, texts as fixed-width fields.
struct NumberField {
  size_t at;
  int16_t PresetAnswers::*member;
};
struct TextField {
  size_t at;
  size_t width;
  std::string PresetAnswers::*member;
};

constexpr NumberField kNumberFields[] = {
    {kNumberLinesAt, &PresetAnswers::number_lines},
    {kIncrementAt, &PresetAnswers::increment},
    {kRightTrimAt, &PresetAnswers::right_trim},
    {kOffsetAt, &PresetAnswers::offset},
    {kQuotedAt, &PresetAnswers::quoted},
    {kActiveAreaAt, &PresetAnswers::active_area_only},
};
constexpr TextField kTextFields[] = {
    {kStartTextAt, kStartTextWidth, &PresetAnswers::start_text},
    {kBeginTextAt, kLineTextWidth, &PresetAnswers::begin_text},
    {kEndTextAt, kLineTextWidth, &PresetAnswers::end_text},
};

}  // namespace

std::string encode_preset(const PresetRecord& record) {
  std::string bytes(kRecordLength, '\0');
  put_text(bytes, kDescriptionAt, kDescriptionWidth, record.description);
  for (const NumberField& f : kNumberFields) put_number(bytes, f.at, record.*f.member);
  for (const TextField& f : kTextFields) put_text(bytes, f.at, f.width, record.*f.member);
  return bytes;
}

PresetRecord decode_preset(std::string_view stored) {
  std::string bytes(stored.substr(0, kRecordLength));
  // A short record is filled with zero bytes, so each field offset is in range and missing numbers
  // read as 0.
  bytes.resize(kRecordLength, '\0');
  PresetRecord r;
  r.description = get_text(bytes, kDescriptionAt, kDescriptionWidth);
  for (const NumberField& f : kNumberFields) r.*f.member = get_number(bytes, f.at);
  for (const TextField& f : kTextFields) r.*f.member = get_text(bytes, f.at, f.width);
  return r;
}

PresetRecord preset_from_settings(const OutputSettings& settings, std::string_view description) {
  PresetRecord r;
  // Copies the PresetAnswers part alone; the start number and output file name stay out of the
  // preset.
  static_cast<PresetAnswers&>(r) = settings;
  r.description = std::string(description);
  return r;
}

void use_preset(const PresetRecord& r, OutputSettings& s) {
  for (const NumberField& f : kNumberFields) s.*f.member = r.*f.member;
  for (const TextField& f : kTextFields) s.*f.member = without_trailing_fill(r.*f.member);
  // Must follow the text loop, which sets start_text: a stored " 10  " is trimmed to " 10" and
  // gives 10.
  s.start_number = number_from_text(s.start_text);
}

}  // namespace programmer
