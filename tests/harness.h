// Runs the whole program headless on a key script and reads back what a person would see.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "display_dump.h"
#include "editor/app.h"
#include "key_script.h"

namespace test_support {

// A fresh, empty directory under the system's temporary directory, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The system's services on a temporary working directory with a clock that only moves when the
// program sleeps, so pauses take no time; files through the system's calls or a test's.
class TestServices : public os::SystemServices {
 public:
  explicit TestServices(const std::filesystem::path& dir) : SystemServices(dir) {}
  TestServices(const std::filesystem::path& dir, os::FileSystem& fs) : SystemServices(dir, fs) {}
  // The program's file name lies in a temporary directory of its own, so the presets file made
  // at start-up stays there.
  void program_file_name(std::string& buffer, int16_t& length) override;
  const std::filesystem::path& program_directory() const { return program_dir_.path(); }
  double seconds_since_midnight() override { return now; }
  void sleep_seconds(double seconds) override {
    if (on_sleep) on_sleep();
    now += seconds;
    slept += seconds;
  }

  double now = 1000.2;
  double slept = 0;
  std::function<void()> on_sleep;

 private:
  TempDir program_dir_;
};

// A temporary directory made before the services that work in it.
struct OwnDirectory {
  TempDir dir;
};

// The services a session gets when the test gives none, on a temporary directory of its own.
class SessionServices : private OwnDirectory, public TestServices {
 public:
  SessionServices() : TestServices(dir.path()) {}
};

class Session {
 public:
  explicit Session(std::vector<std::string> words = {});
  // The program on the given services (a fake version, a temporary directory); they outlive it.
  Session(std::vector<std::string> words, os::Services& services);

  // Plays the script (key script notation) from start-up until the program would wait for a key
  // with nothing left to read, or until it ends. Call once per session. Unless told otherwise,
  // a key for each of the two opening pages goes first, so the script starts in the editor.
  Session& run(std::string_view script);
  // The script itself meets the opening pages: run() adds no keys before it.
  Session& keep_opening_pages() {
    press_through_opening_ = false;
    return *this;
  }
  // Queues more keys without running anything, for a test that calls a command itself.
  void press(std::string_view script) { keys_.add(script); }

  bool ended() const { return ended_; }
  int exit_status() const { return status_; }

  editor::App& app() { return app_; }
  editor::EditorState& editor() { return app_.state.editor; }
  const console::Display& display() const { return console_.display(); }
  uint8_t grid(int row, int col) const { return app_.state.editor.screen.at(row, col); }
  // Columns 1 to 80 of a page row of the grid, bytes as stored.
  std::string grid_row(int row) const { return app_.state.editor.screen.row_text(row); }
  // A display row as UTF-8 glyphs, and one display cell's byte.
  std::string screen_row(int row) const { return test_support::dump_row(console_.display(), row); }
  uint8_t screen_char(int row, int col) const { return console_.display().cell(row, col).ch; }
  uint8_t screen_attr(int row, int col) const { return console_.display().cell(row, col).attr; }
  // The block file Clip writes: in a temporary folder of the session's own.
  const std::string& clip_file() const { return app_.state.blocks.clip_file; }
  // The texts the program put on the terminal's clipboard.
  const std::vector<std::string>& clipboard() const { return keys_.clipboard; }
  int cursor_row() const { return console_.display().cursor().row; }
  int cursor_col() const { return console_.display().cursor().col; }
  int bells() const { return console_.display().bell_count(); }
  // One letter a slot, 1 to 25: x where it is enabled, . where it is not.
  std::string enabled_slots() const;
  // The display as last shown outside the idle wait, and the whole repaints asked for.
  const std::optional<console::Display>& presented() const { return keys_.presented(); }
  int repaints() const { return keys_.repaints(); }

 private:
  std::unique_ptr<SessionServices> own_services_;  // when the test gives none
  TempDir state_dir_;                              // where the block file goes
  test_support::ScriptKeySource keys_;
  console::Console console_;
  editor::App app_;
  bool ended_ = false;
  int status_ = -1;
  bool press_through_opening_ = true;
};

// The whole display as a test writes it: the 25 rows of glyphs, then the 25 rows of attributes
// with one letter a cell (Y yellow on blue, R the soft-key labels' reverse video, . grey on black,
// ? anything else), one row a line; blanks and dots at the end of a row are left off.
std::string screen_picture(const console::Display& display);

// The soft-key line of the editor in text mode.
inline const std::string kEditorLabels =
    "1Help   2File   3AltBox 4Prog   5Xing   6Draw   7Redraw 8GRPH   9Init   10Exit  ";

// A file's bytes, all of them (empty when it cannot be read), and a file made of bytes.
inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void put_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A page row given as text: padded with blanks to 80 columns.
std::string padded(std::string_view text);

}  // namespace test_support
