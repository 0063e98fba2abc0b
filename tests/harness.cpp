// Headless sessions and temporary directories for tests.
#include "harness.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

Session::Session(std::vector<std::string> words) : console_(keys_), app_(console_, std::move(words)) {}

Session::Session(std::vector<std::string> words, platform::Services& services)
    : console_(keys_), app_(console_, std::move(words), services) {}

Session& Session::run(std::string_view script) {
  keys_.add(script);
  try {
    status_ = app_.run();
    ended_ = true;
  } catch (const platform::ScriptEnd&) {
  }
  return *this;
}

std::string padded(std::string_view text) {
  std::string row(text);
  row.resize(80, ' ');
  return row;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vistrel-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary dir");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
