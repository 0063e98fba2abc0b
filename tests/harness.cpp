// Headless sessions and temporary directories for tests.
#include "harness.h"

#include <cstdlib>
#include <stdexcept>

#include "program/program.h"

namespace test_support {

// The name is written over the first bytes of the caller's buffer, whose size stays the same, and
// length tells how many of them count. A name longer than the buffer leaves it untouched, with a
// length of 0.
void TestServices::program_file_name(std::string& buffer, int16_t& length) {
  const std::string name = (program_dir_.path() / "vistrel").string();
  length = 0;
  if (name.size() > buffer.size()) return;
  buffer.replace(0, name.size(), name);
  length = static_cast<int16_t>(name.size());
}

Session::Session(std::vector<std::string> words)
    : own_services_(std::make_unique<SessionServices>()),
      console_(keys_),
      app_(console_, std::move(words), *own_services_) {
  app_.state.blocks.clip_file = (state_dir_.path() / "vistrel" / "clip.txt").string();
}

Session::Session(std::vector<std::string> words, os::Services& services)
    : console_(keys_), app_(console_, std::move(words), services) {
  app_.state.blocks.clip_file = (state_dir_.path() / "vistrel" / "clip.txt").string();
}

Session& Session::run(std::string_view script) {
  if (press_through_opening_) keys_.add("<Esc><Esc>");  // the title page, the notice page
  keys_.add(script);
  // ScriptEnd means that the keys ran out while the program was waiting for one. It is swallowed
  // here, so ended_ stays false and exit_status() stays -1; both change just when program::run
  // returns by itself.
  try {
    status_ = program::run(app_);
    ended_ = true;
  } catch (const console::ScriptEnd&) {
  }
  return *this;
}

std::string Session::enabled_slots() const {
  std::string slots;
  for (int slot = 1; slot <= console::kSlotCount; ++slot) {
    slots += console_.keyboard().slot(slot).enabled ? 'x' : '.';
  }
  return slots;
}

std::string screen_picture(const console::Display& display) {
  std::string picture;
  for (int row = 1; row <= console::kDisplayRows; ++row) {
    std::string text = test_support::dump_row(display, row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    picture += text + "\n";
  }
  for (int row = 1; row <= console::kDisplayRows; ++row) {
    std::string letters;
    for (int col = 1; col <= console::kDisplayCols; ++col) {
      switch (display.cell(row, col).attr) {
        case 0x1E:
          letters += 'Y';
          break;
        case console::kReverseVideo:
          letters += 'R';
          break;
        case console::kNormalAttribute:
          letters += '.';
          break;
        default:
          letters += '?';
          break;
      }
    }
    while (!letters.empty() && letters.back() == '.') letters.pop_back();
    picture += letters + "\n";
  }
  return picture;
}

std::string padded(std::string_view text) {
  std::string row(text);
  // resize also cuts: text longer than 80 bytes loses its tail. Bytes are counted, so line-drawing
  // characters must already be in code page 437, one byte a column.
  row.resize(80, ' ');
  return row;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vistrel-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in pattern, so pattern holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary dir");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
