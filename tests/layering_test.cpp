// The include rule of src/: every include points to its own folder or a lower layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// One folder of src/ (or main.cpp) and where it stands.
struct Layer {
  int level;
  // When set, the only folder whose files may include this one's (the terminal is wired to the
  // console by main.cpp alone; the program's logic never sees it).
  const char* only_from = nullptr;
};

// The layers, lowest first. A file may include headers of its own folder and of folders on a
// lower layer; folders on one layer never include each other. The one way up: editor/ may
// include the features' data headers (their *_state.h and the data headers those include),
// which hold the parts of the program's state. A data header has no code of its own (no .cpp
// beside it) and includes only data headers and the layers below the editor, so it can never
// lead back up into a feature's commands.
const std::map<std::string, Layer>& layers() {
  static const std::map<std::string, Layer> kLayers = {
      {"console", {0}}, {"os", {1}},      {"terminal", {1, "main.cpp"}},
      {"window", {2}},  {"editor", {3}},  {"help", {4}},
      {"draw", {5}},    {"files", {5}},   {"programmer", {5}},
      {"blocks", {5}},  {"program", {6}}, {"main.cpp", {7}},
  };
  return kLayers;
}

constexpr int kEditorLevel = 3;

// File path relative to src/ -> the project headers it includes, as written.
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string folder_of(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

const Layer* layer_of(const std::string& path) {
  const auto it = layers().find(folder_of(path));
  return it == layers().end() ? nullptr : &it->second;
}

int level_of(const std::string& path) {
  const Layer* layer = layer_of(path);
  return layer == nullptr ? 0 : layer->level;
}

bool is_state_header(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.size() > 8 && name.ends_with("_state.h");
}

// A header with a .cpp beside it declares code: functions a caller could run.
bool has_code(const IncludeMap& files, const std::string& header) {
  if (!header.ends_with(".h")) return true;
  return files.contains(header.substr(0, header.size() - 2) + ".cpp");
}

// The data headers: the features' state headers editor/ includes, and the feature headers
// they include in turn. Whether each may be one is judged in violations().
std::set<std::string> data_headers(const IncludeMap& files) {
  std::set<std::string> data;
  std::vector<std::string> todo;
  for (const auto& [path, includes] : files) {
    if (folder_of(path) != "editor") continue;
    for (const std::string& target : includes) {
      if (level_of(target) > kEditorLevel && is_state_header(target)) todo.push_back(target);
    }
  }
  while (!todo.empty()) {
    const std::string path = todo.back();
    todo.pop_back();
    if (!data.insert(path).second) continue;
    const auto it = files.find(path);
    if (it == files.end()) continue;
    for (const std::string& target : it->second) {
      if (level_of(target) > kEditorLevel) todo.push_back(target);
    }
  }
  return data;
}

bool include_allowed(const IncludeMap& files, const std::set<std::string>& data,
                     const std::string& path, const std::string& target) {
  const Layer* own = layer_of(path);
  const Layer* theirs = layer_of(target);
  if (theirs == nullptr) return false;
  if (theirs->only_from != nullptr && folder_of(path) != folder_of(target) &&
      folder_of(path) != theirs->only_from) {
    return false;
  }
  if (data.contains(path)) {
    return theirs->level < kEditorLevel || (data.contains(target) && !has_code(files, target));
  }
  if (folder_of(path) == folder_of(target)) return true;
  if (theirs->level < own->level) return true;
  return folder_of(path) == "editor" && data.contains(target) && !has_code(files, target);
}

// Every include that breaks the rule, as "file -> header".
std::vector<std::string> violations(const IncludeMap& files) {
  const std::set<std::string> data = data_headers(files);
  std::vector<std::string> found;
  for (const auto& [path, includes] : files) {
    if (layer_of(path) == nullptr) {
      found.push_back(path + " is in a folder with no layer");
      continue;
    }
    if (data.contains(path) && has_code(files, path)) {
      found.push_back(path + " is reached as data but has code");
    }
    for (const std::string& target : includes) {
      if (!include_allowed(files, data, path, target)) found.push_back(path + " -> " + target);
    }
  }
  return found;
}

// Whether an include names a header of the project: a quoted one always, an angle-bracket one
// when its path lies in src/ or starts with one of its folders (`#include <editor/app.h>`
// finds the project's header as well, through the include path).
bool project_include(const std::filesystem::path& src, char opening, const std::string& target) {
  if (opening == '"') return true;
  const bool in_a_project_folder =
      target.find('/') != std::string::npos && layers().contains(folder_of(target));
  return in_a_project_folder || std::filesystem::exists(src / target);
}

IncludeMap read_includes(const std::filesystem::path& src) {
  const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  IncludeMap files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string path = std::filesystem::relative(entry.path(), src).generic_string();
    std::vector<std::string>& includes = files[path];
    std::ifstream in(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, match, include_line)) continue;
      if (project_include(src, match.str(1)[0], match.str(2))) includes.push_back(match.str(2));
    }
  }
  return files;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(Layering, EveryIncludeInTheSourcesPointsDown) {
  const IncludeMap files = read_includes(VISTREL_SOURCE_DIR);
  ASSERT_GT(files.size(), 50u);  // the sources were found
  EXPECT_TRUE(files.contains("editor/state.h"));
  const std::vector<std::string> found = violations(files);
  EXPECT_TRUE(found.empty()) << listed(found);
}

TEST(Layering, AngleBracketIncludesOfProjectHeadersAreRead) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("layering_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "window");
  std::filesystem::create_directories(dir / "editor");
  std::ofstream(dir / "editor" / "app.h") << "#pragma once\n";
  std::ofstream(dir / "window" / "video.cpp")
      << "#include <string>\n#include <gtest/gtest.h>\n#include <editor/app.h>\n"
         "#  include \"console/display.h\"\n";
  const IncludeMap files = read_includes(dir);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(files.at("window/video.cpp"),
            (std::vector<std::string>{"editor/app.h", "console/display.h"}));
  EXPECT_EQ(violations(files), std::vector<std::string>{"window/video.cpp -> editor/app.h"});
}

TEST(Layering, TheRuleCatchesIncludesUpSidewaysAndThroughDataHeaders) {
  struct Case {
    const char* name;
    IncludeMap files;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"down and within a folder",
       {{"draw/boxes.cpp", {"draw/boxes.h", "editor/app.h", "window/video.h", "console/display.h"}},
        {"program/program.cpp", {"draw/boxes.h", "files/file_menu.h"}},
        {"os/services.h", {"console/keyboard_status.h"}}},
       {}},
      {"up", {{"window/video.cpp", {"editor/app.h"}}}, {"window/video.cpp -> editor/app.h"}},
      {"sideways", {{"files/menu.cpp", {"draw/boxes.h"}}}, {"files/menu.cpp -> draw/boxes.h"}},
      {"sideways below the window layer",
       {{"terminal/terminal.cpp", {"os/services.h"}}},
       {"terminal/terminal.cpp -> os/services.h"}},
      {"the terminal from anywhere but main.cpp",
       {{"main.cpp", {"terminal/terminal.h"}},
        {"terminal/terminal.h", {"terminal/key_decoder.h", "console/console.h"}},
        {"window/video.cpp", {"terminal/pen.h"}},
        {"program/program.cpp", {"terminal/terminal.h"}}},
       {"program/program.cpp -> terminal/terminal.h", "window/video.cpp -> terminal/pen.h"}},
      {"a data header the editor may include",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {"draw/box_style.h", "console/check.h", "os/text_format.h"}},
        {"draw/box_style.h", {}}},
       {}},
      {"a data header leading back up",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {"draw/box_style.h"}},
        {"draw/box_style.h", {"editor/grid.h"}}},
       {"draw/box_style.h -> editor/grid.h"}},
      {"a data header including a feature's code",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {"draw/boxes.h"}},
        {"draw/boxes.h", {}},
        {"draw/boxes.cpp", {"draw/boxes.h"}}},
       {"draw/boxes.h is reached as data but has code", "draw/drawing_state.h -> draw/boxes.h"}},
      {"a state header with code of its own",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {}},
        {"draw/drawing_state.cpp", {"draw/drawing_state.h"}}},
       {"draw/drawing_state.h is reached as data but has code",
        "editor/state.h -> draw/drawing_state.h"}},
      {"a feature's command header is no data header",
       {{"editor/grid.cpp", {"draw/boxes.h"}}},
       {"editor/grid.cpp -> draw/boxes.h"}},
      {"another feature's data header is still sideways",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {}},
        {"files/menu.cpp", {"draw/drawing_state.h"}}},
       {"files/menu.cpp -> draw/drawing_state.h"}},
      {"a folder with no layer",
       {{"extra/x.cpp", {}}},
       {"extra/x.cpp is in a folder with no layer"}},
  };
  for (const Case& c : cases) EXPECT_EQ(violations(c.files), c.expected) << c.name;
}

}  // namespace
