// A headless program whose own file lies in a temporary directory, so that its presets file and
// its output files are made there, with a record of what the prompt line showed at each pause.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "programmer/preset_record.h"

namespace test_support {

// Services whose program file is dir/bin/vistrel and whose working directory is dir.
class ProgramServices : public TestServices {
 public:
  explicit ProgramServices(const std::filesystem::path& dir)
      : TestServices(dir), program(dir / "bin" / "vistrel") {
    std::filesystem::create_directories(program.parent_path());
  }
  // Files through the given file system.
  ProgramServices(const std::filesystem::path& dir, os::FileSystem& fs)
      : TestServices(dir, fs), program(dir / "bin" / "vistrel") {
    std::filesystem::create_directories(program.parent_path());
  }
  void program_file_name(std::string& buffer, int16_t& length) override {
    const std::string name = program.string();
    length = 0;
    if (name.size() > buffer.size()) return;
    buffer.replace(0, name.size(), name);
    length = static_cast<int16_t>(name.size());
  }
  void dos_version(int16_t& major, int16_t& minor) override {
    major = dos_major;
    minor = 0;
  }

  std::filesystem::path program;
  int16_t dos_major = 5;
};

// The answers typed one after the other, each ended by Enter.
inline std::string answers(std::initializer_list<std::string> list) {
  std::string script;
  for (const std::string& a : list) script += a + "<Enter>";
  return script;
}

// The preset the worked example's answers give (numbered lines from 100 by 10, each wrapped in
// Put(^,1, ... ), quoted, trimmed on the right, the active area only), under a description.
inline programmer::PresetRecord worked_preset(const std::string& description) {
  programmer::PresetRecord preset;
  preset.description = description;
  preset.number_lines = 1;
  preset.start_text = " 100";
  preset.increment = 10;
  preset.right_trim = 1;
  preset.begin_text = "Put(^,1,";
  preset.end_text = ")";
  preset.quoted = 1;
  preset.active_area_only = 1;
  return preset;
}

// One program run on the directory; several runs may share one directory.
struct ProgramRun {
  ProgramServices& services;
  Session session;
  std::vector<std::string> prompt_at_pause;  // row 21 when a message pause began
  std::vector<uint8_t> attr_at_pause;        // and the attribute of its column 31

  explicit ProgramRun(ProgramServices& s) : services(s), session({}, s) {
    services.on_sleep = [this] {
      prompt_at_pause.push_back(session.screen_row(21));
      attr_at_pause.push_back(session.screen_attr(21, 31));
    };
  }
  ProgramRun& run(const std::string& script) {
    session.run(script);
    return *this;
  }
  std::filesystem::path presets_file() const {
    return services.program.parent_path() / "PRESETS.VR";
  }
};

}  // namespace test_support
