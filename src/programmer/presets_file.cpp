// Where the presets file lies, creating it, and reading and replacing its records.
#include "programmer/presets_file.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "console/check.h"
#include "os/private_folder.h"
#include "os/services.h"
#include "os/user_folders.h"

namespace programmer {
namespace {

// The buffer for the program's own file name; a longer name counts as not known.
constexpr size_t kProgramNameBuffer = 80;

// The program's own directory as drive and directory, or false when it is not known.
bool program_directory(os::Services& services, std::string& drive, std::string& directory) {
  std::string buffer(kProgramNameBuffer, ' ');
  int16_t length = 0;
  services.program_file_name(buffer, length);
  if (length <= 0) return false;
  const std::string name = buffer.substr(0, static_cast<size_t>(length));
  std::string drive_buffer(1, ' ');
  std::string directory_buffer(name.size(), ' ');
  std::string name_buffer(name.size(), ' ');
  int16_t drive_length = 0;
  int16_t directory_length = 0;
  int16_t name_length = 0;
  services.split_path(name, drive_buffer, drive_length, directory_buffer, directory_length,
                      name_buffer, name_length);
  if (directory_length <= 0) return false;
  drive = drive_buffer.substr(0, static_cast<size_t>(drive_length));
  directory = directory_buffer.substr(0, static_cast<size_t>(directory_length));
  return true;
}

}  // namespace

std::string presets_path_beside(std::string_view drive, std::string_view directory) {
  std::string path;
  char separator = '/';
  if (!drive.empty()) {
    path = std::string(drive) + ':';
    separator = '\\';
  } else if (directory.find('/') == std::string_view::npos) {
    separator = '\\';
  }
  path += directory;
  if (directory != std::string_view(&separator, 1)) path += separator;
  return path + std::string(kPresetsFileName);
}

std::string config_home(const char* xdg_config_home, const char* home) {
  return os::user_folder(xdg_config_home, home, ".config");
}

PresetsLocation find_presets_file(os::Services& services, int16_t dos_major,
                                  const std::string& config_home) {
  PresetsLocation location;
  const auto decide = [&location](std::string path, std::string folder) {
    location.looked.push_back(path);
    location.path = std::move(path);
    location.folder = std::move(folder);
    return location;
  };
  if (dos_major < 3) return decide(std::string(kPresetsFileName), {});
  std::string drive;
  std::string directory;
  if (program_directory(services, drive, directory)) {
    const std::string beside = presets_path_beside(drive, directory);
    int16_t exists = 0;
    services.file_exists(beside, exists);
    const std::string own = drive.empty() ? directory : drive + ':' + directory;
    // A program installed where its users cannot write keeps their presets elsewhere.
    if (exists != 0 || access(own.c_str(), W_OK | X_OK) == 0) return decide(beside, {});
    location.looked.push_back(beside);
  }
  if (config_home.empty()) return decide(std::string(kPresetsFileName), {});
  const std::string folder = config_home + "/vistrel";
  // A config folder that is not this user's own (a link to another user's folder, or one
  // others may write in) is not used: the working folder is, as it has no config folder.
  os::PosixFileSystem fs;
  if (!os::may_be_private_folder(fs, folder)) {
    location.looked.push_back(folder + '/' + std::string(kPresetsFileName));
    return decide(std::string(kPresetsFileName), {});
  }
  return decide(folder + '/' + std::string(kPresetsFileName), folder);
}

std::string locate_presets_file(os::Services& services, int16_t dos_major,
                                const std::string& config_home) {
  const PresetsLocation location = find_presets_file(services, dos_major, config_home);
  if (!location.folder.empty()) {
    // A folder that cannot be made shows when a preset is saved; one that turns out not to be
    // this user's own is not used.
    os::PosixFileSystem fs;
    const os::FileResult made = os::make_private_folder(fs, location.folder);
    if (!made.ok && made.reason == os::kUnsafeFolder) return std::string(kPresetsFileName);
  }
  return location.path;
}

os::FileResult read_presets_file(os::Services& services, const std::string& path,
                                 std::string& bytes) {
  std::string read;
  os::FileResult result = services.read_file_start(path, read, kPresetsFileLength);
  if (!result.ok && result.error == ENOENT) {
    read.clear();
    result = {};
  }
  if (!result.ok) return result;
  read.resize(kPresetsFileLength, '\0');
  bytes = std::move(read);
  return result;
}

os::FileResult create_presets_file(os::Services& services, const std::string& path) {
  if (services.name_taken(path)) return {};
  return services.save_file(path, std::string(kPresetsFileLength, '\0'));
}

os::FileResult save_preset_record(os::Services& services, const std::string& path, int number,
                                  std::string_view record) {
  VISTREL_CHECK(number >= 1 && number <= static_cast<int>(kPresetCount));
  return services.update_file_start(path, kPresetsFileLength, [&](std::string& records) {
    records.resize(kPresetsFileLength, '\0');
    records.replace(static_cast<size_t>(number - 1) * kRecordLength, kRecordLength,
                    record.substr(0, kRecordLength));
    return true;
  });
}

std::string_view preset_bytes(std::string_view file, int number) {
  VISTREL_CHECK(number >= 1 && number <= static_cast<int>(kPresetCount));
  const size_t at = static_cast<size_t>(number - 1) * kRecordLength;
  if (at >= file.size()) return {};
  return file.substr(at, kRecordLength);
}

}  // namespace programmer
