// The rescue copy a crash writes: the page saved from inside the signal handler, by calls that
// are safe there alone.
#pragma once

#include <climits>
#include <ctime>

#include "editor/grid.h"
#include "files/rescue_copy.h"

namespace files {

// Everything a crash handler needs to save the page, prepared while the program runs: the page
// is a fixed array of bytes, the folders are kept as fixed strings and the local time is the
// clock's with the offset from UTC it had at the start. Nothing is allocated once it is made.
class CrashRescue {
 public:
  CrashRescue(const editor::Grid& page, const RescueFolders& folders, long utc_offset_seconds);

  // Writes the page as "vistrel-rescue-YYYYMMDD-HHMMSS.scr" (with "-2" ... when taken) into the
  // working folder when this user may write there, else into the state folder, made 0700 when
  // missing, and used only when it and the folder above it are this user's own and no one
  // else's to write in; a page with colours also as its cells in the ".bin" of the same name. Only
  // open, write, fsync, close, unlink, access, mkdir, stat, geteuid and clock_gettime are
  // called. A blank
  // page writes nothing. True when a copy was written.
  bool write() const noexcept;

  // The same, for a handler that holds only a pointer to the rescue.
  static void write_from(const void* rescue) noexcept {
    static_cast<const CrashRescue*>(rescue)->write();
  }

 private:
  bool write_into(const char* folder, const std::tm& local) const noexcept;

  const editor::Grid* page_;
  char working_[PATH_MAX] = {};
  char state_[PATH_MAX] = {};
  long utc_offset_;
};

// The date and time of seconds since the epoch, as gmtime gives them, without a lock or the
// time zone files (what a signal handler may use).
std::tm civil_time(long long seconds) noexcept;

}  // namespace files
