// What the program asks of the operating system, behind one interface a test can replace: the
// DOS version, the program's own file name, Split path, File exists and the keyboard toggle
// setter; the clock and the pause; file reads, safe saves, the name test and the directory
// listing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "console/keyboard_status.h"
#include "os/directory_reader.h"
#include "os/file_io.h"
#include "os/file_save.h"
#include "os/file_system.h"
#include "os/output_file.h"
#include "os/split_path.h"

namespace os {

// Every result goes into a variable the caller passes. Text results are written into the
// caller's buffer from its first character on, without changing its length; the routine reports
// how many characters it wrote and never writes past the buffer's end.
class Services {
 public:
  virtual ~Services() = default;

  // The version whose behaviour the system follows; 3 or more finds the presets file beside the
  // program. A major version of 0 is reported as 1.0.
  virtual void dos_version(int16_t& major, int16_t& minor) = 0;
  // The running program's full file name, or length 0 (buffer untouched) when it is not known
  // or does not fit into the buffer.
  virtual void program_file_name(std::string& buffer, int16_t& length) = 0;
  // -1 when a file of that name can be opened for reading, else 0. Only the name's first 79
  // characters, up to a first 0 character, are taken. Nothing is read or changed.
  virtual void file_exists(std::string_view name, int16_t& result) = 0;
  // Switches the Insert, Caps Lock, Num Lock and Scroll Lock states: on for a flag that is not
  // 0, off for 0.
  virtual void keyboard_toggle_setter(int16_t insert, int16_t caps, int16_t num,
                                      int16_t scroll) = 0;

  // Clock: seconds since midnight, with fractions; and a pause that sleeps instead of spinning.
  virtual double seconds_since_midnight() = 0;
  virtual void sleep_seconds(double seconds) = 0;

  // Files, by the name the user typed (relative names from the working directory).
  // A save replaces the file safely and keeps its permissions, owner and links (see
  // os::save_file); a read keeps what the limits say (see LineCap).
  virtual FileResult save_file(std::string_view name, std::string_view bytes) = 0;
  virtual FileResult read_file(std::string_view name, std::string& out, LineLimits limits = {}) = 0;
  // At most the first size bytes of the file, and no more of it.
  virtual FileResult read_file_start(std::string_view name, std::string& out, size_t size) = 0;
  // The first size bytes changed by update and saved with the rest of the file kept, under a
  // lock that keeps other programs' updates of the file out meanwhile (see
  // os::update_file_start).
  virtual FileResult update_file_start(std::string_view name, size_t size,
                                       const std::function<bool(std::string&)>& update) = 0;
  // A command's output (see os::write_output_file): saved as save_file saves, except that a
  // FIFO or a character device is written straight into. The editor's own saves never do, so
  // that a save cannot wait for a reader that never comes.
  virtual FileResult write_output_file(std::string_view name, std::string_view bytes) = 0;
  // Standard input, read as read_file reads a file (see os::read_stream).
  virtual FileResult read_standard_input(std::string& out, LineLimits limits = {}) = 0;
  // Whether a file of that name is there at all, readable or not, to tell an unreadable file
  // from none. A symbolic link that points nowhere names no file.
  virtual bool name_taken(std::string_view name) = 0;
  // The working directory's entries, as os::read_directory gives them.
  virtual DirectoryListing list_directory() = 0;

  // The same on every platform.
  void split_path(std::string_view path, std::string& drive, int16_t& drive_length,
                  std::string& directory, int16_t& directory_length, std::string& name,
                  int16_t& name_length) {
    os::split_path(path, drive, drive_length, directory, directory_length, name, name_length);
  }
};

// The routines on Linux. A terminal has no lock states the program could switch, so the toggle
// setter works on the program's own record of the status byte. Relative file names are taken
// from the working directory given at construction (the process's current one by default), and
// files are reached through the system's own calls or the file system given.
class SystemServices : public Services {
 public:
  static constexpr int16_t kVersionMajor = 5;
  static constexpr int16_t kVersionMinor = 0;

  explicit SystemServices(std::filesystem::path working_directory = {});
  // The file system outlives the services.
  SystemServices(std::filesystem::path working_directory, FileSystem& file_system);

  void dos_version(int16_t& major, int16_t& minor) override;
  void program_file_name(std::string& buffer, int16_t& length) override;
  void file_exists(std::string_view name, int16_t& result) override;
  void keyboard_toggle_setter(int16_t insert, int16_t caps, int16_t num, int16_t scroll) override;
  double seconds_since_midnight() override;
  void sleep_seconds(double seconds) override;
  FileResult save_file(std::string_view name, std::string_view bytes) override;
  FileResult read_file(std::string_view name, std::string& out, LineLimits limits) override;
  FileResult read_file_start(std::string_view name, std::string& out, size_t size) override;
  FileResult update_file_start(std::string_view name, size_t size,
                               const std::function<bool(std::string&)>& update) override;
  FileResult write_output_file(std::string_view name, std::string_view bytes) override;
  FileResult read_standard_input(std::string& out, LineLimits limits) override;
  bool name_taken(std::string_view name) override;
  DirectoryListing list_directory() override;

  // Where read_standard_input reads from: the process's standard input unless a test gives
  // another descriptor, which stays the caller's to close.
  void read_standard_input_from(int fd) { standard_input_ = fd; }

  const console::KeyboardStatus& keyboard_status() const { return status_; }
  // A name as the file routines open it: relative names are taken from the working directory.
  std::filesystem::path path_of(std::string_view name) const;

 private:
  std::filesystem::path working_directory_;
  PosixFileSystem own_file_system_;
  FileSystem* file_system_;
  std::string backup_folder_;  // where a save in place keeps the old bytes when the file's
                               // own folder cannot take them: the user's state folder
  int standard_input_ = 0;     // the process's standard input
  console::KeyboardStatus status_;
};

}  // namespace os
