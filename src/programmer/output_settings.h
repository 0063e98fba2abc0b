// The output settings: the Programmer's Interface answers the formatted output is built from.
#pragma once

#include <cstdint>
#include <string>

namespace programmer {

// The line counter metacharacter: its first occurrence in the begin and end texts stands for
// the row number plus the offset.
inline constexpr char kLineCounter = '^';

// The answers a preset stores. Flags hold 1 for yes and 0 for no.
struct PresetAnswers {
  int16_t number_lines = 0;
  std::string start_text;  // number text of the next output line's number
  int16_t increment = 0;
  int16_t right_trim = 0;
  std::string begin_text;
  std::string end_text;
  int16_t offset = 0;
  int16_t quoted = 0;
  int16_t active_area_only = 0;
  bool operator==(const PresetAnswers&) const = default;
};

// The answers in force, with the start number the start text spells and the output file's name.
// The start number, start text, increment, begin text and end text carry over from one use of
// the Programmer's Interface to the next; the flags and the offset are reset each time it opens.
struct OutputSettings : PresetAnswers {
  int16_t start_number = 0;
  std::string output_file_name;
};

}  // namespace programmer
