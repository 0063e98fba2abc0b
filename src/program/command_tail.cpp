// Splitting a command tail given as one text into words.
#include "program/command_tail.h"

namespace program {

std::vector<std::string> split_command_tail(std::string_view tail) {
  std::vector<std::string> words;
  if (tail.empty()) return words;
  std::string rest = std::string(tail) + " ";
  while (!rest.empty() && words.size() < 15) {
    size_t blank = rest.find(' ');
    std::string word = rest.substr(0, blank);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    words.push_back(word);
    rest = rest.substr(blank + 1);
  }
  return words;
}

}  // namespace program
