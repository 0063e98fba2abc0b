// The preset record codec: byte layout, cuts and fills, and using a record.
#include "programmer/preset_record.h"

#include <gtest/gtest.h>

namespace {

using namespace programmer;

// Fills each text to its exact width (40, 5, 60 and 60) and gives the numbers values other than
// zero, so a field that is skipped or cut shows up.
PresetRecord full_record() {
  PresetRecord r;
  r.description = std::string(40, 'd');
  r.number_lines = 1;
  r.start_text = "-1234";
  r.increment = -2;
  r.right_trim = 1;
  r.begin_text = std::string(59, 'b') + "^";
  r.end_text = "^" + std::string(59, 'e');
  r.offset = 0x1234;
  r.quoted = 1;
  r.active_area_only = 0x0102;
  return r;
}

// Equality holds because the texts are already full width; a shorter one would come back filled
// with blanks. The size is 40 + 5 + 60 + 60 for the texts plus six two-byte numbers, 177 in all.
TEST(PresetRecord, RoundTripOfEveryField) {
  const PresetRecord r = full_record();
  const std::string bytes = encode_preset(r);
  ASSERT_EQ(bytes.size(), 177u);
  EXPECT_EQ(decode_preset(bytes), r);
}

TEST(PresetRecord, FieldsAtTheirOffsetsNumbersLowByteFirst) {
  const std::string b = encode_preset(full_record());
  // The cast matters where char is signed: there the byte 0xFE would compare as -2, not 254.
  auto byte = [&](size_t at) { return static_cast<uint8_t>(b[at]); };
  EXPECT_EQ(b.substr(0, 40), std::string(40, 'd'));
  EXPECT_EQ(byte(40), 1);
  EXPECT_EQ(byte(41), 0);
  EXPECT_EQ(b.substr(42, 5), "-1234");
  EXPECT_EQ(byte(47), 0xFE);  // -2
  EXPECT_EQ(byte(48), 0xFF);
  EXPECT_EQ(byte(49), 1);
  EXPECT_EQ(byte(50), 0);
  EXPECT_EQ(b.substr(51, 60), std::string(59, 'b') + "^");
  EXPECT_EQ(b.substr(111, 60), "^" + std::string(59, 'e'));
  // The two halves of 0x1234 differ, so swapped bytes would be noticed; a value such as 1 in both
  // halves would hide that.
  EXPECT_EQ(byte(171), 0x34);
  EXPECT_EQ(byte(172), 0x12);
  EXPECT_EQ(byte(173), 1);
  EXPECT_EQ(byte(174), 0);
  EXPECT_EQ(byte(175), 0x02);
  EXPECT_EQ(byte(176), 0x01);
}

TEST(PresetRecord, TextsCutOrFilledWithBlanks) {
  PresetRecord r;
  r.description = "Screens for menus";
  r.start_text = " 12345";  // the number text of 12345 is six characters
  r.begin_text = std::string(70, 'x');
  r.end_text = "";
  const std::string b = encode_preset(r);
  EXPECT_EQ(b.substr(0, 40), "Screens for menus" + std::string(23, ' '));
  // The cut takes the last digit, not the leading blank, so 12345 becomes 1234 for good.
  EXPECT_EQ(b.substr(42, 5), " 1234");
  EXPECT_EQ(b.substr(51, 60), std::string(60, 'x'));
  EXPECT_EQ(b.substr(111, 60), std::string(60, ' '));
  const PresetRecord back = decode_preset(b);
  EXPECT_EQ(back.description.size(), 40u);
  OutputSettings s;
  use_preset(back, s);
  EXPECT_EQ(s.start_text, " 1234");
  // The record has no field for the start number; use_preset gets it from the text, here the
  // shortened one.
  EXPECT_EQ(s.start_number, 1234);
  EXPECT_EQ(s.begin_text, std::string(60, 'x'));
  EXPECT_EQ(s.end_text, "");
}

TEST(PresetRecord, UsingDropsTrailingBlanksAndZeroBytesOnly) {
  PresetRecord r;
  r.start_text = "-5   ";
  r.begin_text = "Show " + std::string(55, ' ');
  // The explicit length 4 keeps the zero byte inside the literal, which would otherwise end the
  // string after the a. The tail mixes zeros, blanks and zeros, so dropping just one kind, or one
  // kind after the other once, would leave some of it behind.
  r.end_text = std::string(" a\0b", 4) + std::string(3, '\0') + "  " + std::string(53, '\0');
  r.number_lines = 1;
  r.increment = 3;
  r.right_trim = 1;
  r.offset = -1;
  r.quoted = 1;
  r.active_area_only = 1;
  OutputSettings s;
  // The file name is not part of a record, so using a preset must leave it alone.
  s.output_file_name = "KEEP.BAS";
  use_preset(r, s);
  EXPECT_EQ(s.start_text, "-5");
  EXPECT_EQ(s.start_number, -5);
  EXPECT_EQ(s.begin_text, "Show");
  EXPECT_EQ(s.end_text, std::string(" a\0b", 4));  // leading blanks and inner zeros stay
  EXPECT_EQ(s.number_lines, 1);
  EXPECT_EQ(s.increment, 3);
  EXPECT_EQ(s.right_trim, 1);
  EXPECT_EQ(s.offset, -1);
  EXPECT_EQ(s.quoted, 1);
  EXPECT_EQ(s.active_area_only, 1);
  EXPECT_EQ(s.output_file_name, "KEEP.BAS");
}

// The settings start with old values, so the zeros and empty texts below prove that they were
// overwritten, not merely left at their defaults.
TEST(PresetRecord, NeverSavedRecordGivesEmptyTextsAndZeros) {
  OutputSettings s;
  s.number_lines = 1;
  s.start_number = 9;
  s.start_text = " 9";
  s.begin_text = "old";
  s.increment = 4;
  use_preset(decode_preset(std::string(177, '\0')), s);
  EXPECT_EQ(s.number_lines, 0);
  EXPECT_EQ(s.start_number, 0);
  EXPECT_EQ(s.start_text, "");
  EXPECT_EQ(s.increment, 0);
  EXPECT_EQ(s.begin_text, "");
  EXPECT_EQ(s.end_text, "");
  // A record cut short reads its missing bytes as zeros.
  EXPECT_EQ(decode_preset(std::string_view("abc")).description,
            std::string("abc") + std::string(37, '\0'));
  // No bytes at all is the extreme of a short record and equals 177 zeros.
  EXPECT_EQ(decode_preset({}), decode_preset(std::string(177, '\0')));
}

TEST(PresetRecord, FromSettingsStoresTheSettingsAsTheyAre) {
  OutputSettings s;
  s.number_lines = 1;
  s.start_number = 120;
  s.start_text = " 120";
  s.increment = 10;
  s.begin_text = "Put(^,1,";
  s.end_text = ")";
  s.quoted = 1;
  const PresetRecord r = preset_from_settings(s, "desc");
  EXPECT_EQ(r.description, "desc");
  EXPECT_EQ(r.start_text, " 120");
  EXPECT_EQ(r.begin_text, "Put(^,1,");
  OutputSettings back;
  // Takes the settings through the whole path: record, bytes, record and settings again. The
  // number 120 survives by way of its text " 120", and the blanks added to fill the texts are
  // dropped at the end.
  use_preset(decode_preset(encode_preset(r)), back);
  EXPECT_EQ(back.start_number, 120);
  EXPECT_EQ(back.increment, 10);
  EXPECT_EQ(back.begin_text, "Put(^,1,");
  EXPECT_EQ(back.end_text, ")");
  EXPECT_EQ(back.quoted, 1);
  EXPECT_EQ(back.number_lines, 1);
}

}  // namespace
