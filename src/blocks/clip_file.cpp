// Finding the block file's place and writing it through the services' safe save.
#include "blocks/clip_file.h"

#include <cerrno>
#include <filesystem>

#include "os/services.h"
#include "os/user_folders.h"

namespace blocks {

std::string clip_file_path(const char* xdg_state_home, const char* home) {
  const std::string folder = os::user_folder(xdg_state_home, home, ".local/state");
  if (folder.empty()) return {};
  return folder + "/vistrel/clip.txt";
}

os::FileResult write_clip_file(os::Services& services, const std::string& path,
                               std::string_view text) {
  if (path.empty()) return {false, ENOENT, "no home folder"};
  std::error_code ignored;  // a folder that cannot be made shows as the save's own failure
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return services.save_file(path, text);
}

}  // namespace blocks
