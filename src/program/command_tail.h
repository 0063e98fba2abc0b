// The command tail split into the word list the start-up load takes its file name from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace program {

// Splits a command tail into words at single blanks: two blanks in a row give an empty word
// between them, and trailing blanks of each word are dropped. At most 15 words are kept.
std::vector<std::string> split_command_tail(std::string_view tail);

}  // namespace program
