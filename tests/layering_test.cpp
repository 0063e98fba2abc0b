// The include rule of src/: every include points to its own folder or a lower layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The layers, lowest first. A file may include headers of its own folder and of folders on a
// lower layer; folders on one layer never include each other. The one way up: editor/ may
// include the features' data headers (their *_state.h and what those include), which hold the
// parts of the program's state; a data header includes only platform/, window/ and other data
// headers, so it can never lead back up.
const std::map<std::string, int>& layers() {
  static const std::map<std::string, int> kLayers = {
      {"platform", 0}, {"window", 1},     {"editor", 2}, {"help", 3},    {"draw", 4},
      {"files", 4},    {"programmer", 4}, {"blocks", 4}, {"program", 5}, {"main.cpp", 6},
  };
  return kLayers;
}

constexpr int kEditorLayer = 2;

// File path relative to src/ -> the project headers it includes, as written.
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string folder_of(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

std::optional<int> layer_of(const std::string& path) {
  const auto it = layers().find(folder_of(path));
  if (it == layers().end()) return std::nullopt;
  return it->second;
}

bool is_state_header(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.size() > 8 && name.ends_with("_state.h");
}

// The data headers: the features' state headers editor/ includes, and all they include.
std::set<std::string> data_headers(const IncludeMap& files) {
  std::set<std::string> data;
  std::vector<std::string> todo;
  for (const auto& [path, includes] : files) {
    if (folder_of(path) != "editor") continue;
    for (const std::string& target : includes) {
      if (layer_of(target).value_or(0) > kEditorLayer && is_state_header(target)) {
        todo.push_back(target);
      }
    }
  }
  while (!todo.empty()) {
    const std::string path = todo.back();
    todo.pop_back();
    if (!data.insert(path).second) continue;
    const auto it = files.find(path);
    if (it == files.end()) continue;
    for (const std::string& target : it->second) {
      if (layer_of(target).value_or(0) > kEditorLayer) todo.push_back(target);
    }
  }
  return data;
}

// Every include that breaks the rule, as "file -> header".
std::vector<std::string> violations(const IncludeMap& files) {
  const std::set<std::string> data = data_headers(files);
  std::vector<std::string> found;
  for (const auto& [path, includes] : files) {
    const std::optional<int> own = layer_of(path);
    if (!own) {
      found.push_back(path + " is in a folder with no layer");
      continue;
    }
    for (const std::string& target : includes) {
      const std::optional<int> theirs = layer_of(target);
      bool allowed = false;
      if (!theirs) {
        allowed = false;
      } else if (data.contains(path)) {
        allowed = data.contains(target) || *theirs < kEditorLayer;
      } else if (folder_of(path) == folder_of(target)) {
        allowed = true;
      } else if (*theirs < *own) {
        allowed = true;
      } else if (folder_of(path) == "editor" && data.contains(target)) {
        allowed = true;
      }
      if (!allowed) found.push_back(path + " -> " + target);
    }
  }
  return found;
}

IncludeMap read_includes(const std::filesystem::path& src) {
  const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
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
      if (std::regex_search(line, match, include_line)) includes.push_back(match[1]);
    }
  }
  return files;
}

TEST(Layering, EveryIncludeInTheSourcesPointsDown) {
  const IncludeMap files = read_includes(VISTREL_SOURCE_DIR);
  ASSERT_GT(files.size(), 50u);  // the sources were found
  EXPECT_TRUE(files.contains("editor/state.h"));
  const std::vector<std::string> found = violations(files);
  EXPECT_TRUE(found.empty()) << [&] {
    std::string all;
    for (const std::string& v : found) all += v + "\n";
    return all;
  }();
}

TEST(Layering, TheRuleCatchesIncludesUpSidewaysAndThroughDataHeaders) {
  struct Case {
    const char* name;
    IncludeMap files;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"down and within a folder",
       {{"draw/boxes.cpp",
         {"draw/boxes.h", "editor/app.h", "window/video.h", "platform/display.h"}},
        {"program/program.cpp", {"draw/boxes.h", "files/file_menu.h"}}},
       {}},
      {"up", {{"window/video.cpp", {"editor/app.h"}}}, {"window/video.cpp -> editor/app.h"}},
      {"sideways", {{"files/menu.cpp", {"draw/boxes.h"}}}, {"files/menu.cpp -> draw/boxes.h"}},
      {"a data header the editor may include",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {"draw/box_style.h", "platform/check.h"}},
        {"draw/box_style.h", {}}},
       {}},
      {"a data header leading back up",
       {{"editor/state.h", {"draw/drawing_state.h"}},
        {"draw/drawing_state.h", {"draw/box_style.h"}},
        {"draw/box_style.h", {"editor/grid.h"}}},
       {"draw/box_style.h -> editor/grid.h"}},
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
