// What the program asks of the operating system, behind one interface a test can replace: the
// DOS version, the program's own file name, Split path, File exists and the keyboard toggle
// setter; the clock and the pause; whole-file reads, safe saves and the name test; and running
// a command.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "platform/keyboard_status.h"
#include "platform/split_path.h"

namespace platform {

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

  // Whole files, by the name the user typed (relative names from the working directory).
  // A save replaces the file safely (see write_file_atomically); a read may stop after the
  // first stop_after_lines lines and keep only the first line_bytes bytes of each line (see
  // read_whole_file).
  virtual FileResult save_file(std::string_view name, std::string_view bytes) = 0;
  virtual FileResult read_file(std::string_view name, std::string& out, size_t stop_after_lines = 0,
                               size_t line_bytes = 0) = 0;
  // Whether anything at all stands under the name (to tell an unreadable file from none).
  virtual bool name_taken(std::string_view name) = 0;

  // Runs a command line through /bin/sh in the working directory and waits for it. Returns
  // its exit status, or -1 when it could not be started.
  virtual int run_command(const std::string& command_line) = 0;

  // The same on every platform.
  void split_path(std::string_view path, std::string& drive, int16_t& drive_length,
                  std::string& directory, int16_t& directory_length, std::string& name,
                  int16_t& name_length) {
    platform::split_path(path, drive, drive_length, directory, directory_length, name, name_length);
  }
};

// The routines on Linux. A terminal has no lock states the program could switch, so the toggle
// setter works on the program's own record of the status byte. Relative file names are taken
// from the working directory given at construction (the process's current one by default).
class SystemServices : public Services {
 public:
  static constexpr int16_t kVersionMajor = 5;
  static constexpr int16_t kVersionMinor = 0;

  explicit SystemServices(std::filesystem::path working_directory = {});

  void dos_version(int16_t& major, int16_t& minor) override;
  void program_file_name(std::string& buffer, int16_t& length) override;
  void file_exists(std::string_view name, int16_t& result) override;
  void keyboard_toggle_setter(int16_t insert, int16_t caps, int16_t num, int16_t scroll) override;
  double seconds_since_midnight() override;
  void sleep_seconds(double seconds) override;
  FileResult save_file(std::string_view name, std::string_view bytes) override;
  FileResult read_file(std::string_view name, std::string& out, size_t stop_after_lines,
                       size_t line_bytes) override;
  bool name_taken(std::string_view name) override;
  int run_command(const std::string& command_line) override;

  const KeyboardStatus& keyboard_status() const { return status_; }
  // A name as the file routines open it: relative names are taken from the working directory.
  std::filesystem::path path_of(std::string_view name) const;

 private:
  std::filesystem::path working_directory_;
  KeyboardStatus status_;
};

}  // namespace platform
