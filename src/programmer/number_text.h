// Number text: the form line numbers take in the output, a blank or a minus sign, then digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace programmer {

// ' 0', ' 10', ' 32767', '-5', '-32768'.
std::string number_text(int16_t value);

// The number a text spells in number text form: an optional leading blank or minus sign, then
// the digits up to the first other character, in 16-bit arithmetic. 0 when it spells none.
int16_t number_from_text(std::string_view text);

}  // namespace programmer
