// The rescue copy written from a crash handler with async-signal-safe calls only.
#include "files/crash_rescue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "os/private_folder.h"

namespace files {
namespace {

constexpr size_t kTextBytes = editor::kPageRows * (editor::kPageCols + 2);
constexpr size_t kCellBytes = editor::kPageRows * editor::kPageCols * 2;

// Copies text into a fixed string, leaving it empty when it does not fit.
void keep(char (&to)[PATH_MAX], const std::string& text) {
  if (text.size() < sizeof to) std::memcpy(to, text.c_str(), text.size() + 1);
}

// Appends text at end of a buffer of size bytes, keeping it terminated; false when full.
bool append(char* buffer, size_t size, size_t& end, const char* text) {
  for (; *text != '\0'; ++text) {
    if (end + 1 >= size) return false;
    buffer[end++] = *text;
  }
  buffer[end] = '\0';
  return true;
}

// Appends value with digits figures, zeros first.
void append_number(char* out, size_t& end, long value, int digits) {
  for (int i = digits - 1; i >= 0; --i) {
    out[end + static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  end += static_cast<size_t>(digits);
  out[end] = '\0';
}

bool write_whole(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A new file at path holding bytes, flushed; nothing is left when it fails.
bool write_new_file(const char* path, const char* bytes, size_t size, bool& taken) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  taken = fd < 0 && errno == EEXIST;
  if (fd < 0) return false;
  const bool ok = write_whole(fd, bytes, size) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ok) {
    ::unlink(path);
    return false;
  }
  return true;
}

}  // namespace

std::tm civil_time(long long seconds) noexcept {
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Days since 1970-01-01 to a date in the proleptic Gregorian calendar.
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long day_of_era = z - era * 146097;
  const long long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long long day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long long month_index = (5 * day_of_year + 2) / 153;
  const long long month = month_index < 10 ? month_index + 3 : month_index - 9;
  std::tm civil{};
  civil.tm_year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0) - 1900);
  civil.tm_mon = static_cast<int>(month - 1);
  civil.tm_mday = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  civil.tm_hour = static_cast<int>(rest / 3600);
  civil.tm_min = static_cast<int>(rest / 60 % 60);
  civil.tm_sec = static_cast<int>(rest % 60);
  return civil;
}

CrashRescue::CrashRescue(const editor::Grid& page, const RescueFolders& folders,
                         long utc_offset_seconds)
    : page_(&page), utc_offset_(utc_offset_seconds) {
  keep(working_, folders.working);
  keep(state_, folders.state);
}

bool CrashRescue::write_into(const char* folder, const std::tm& local) const noexcept {
  char text[kTextBytes];
  size_t at = 0;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) text[at++] = static_cast<char>(page_->at(r, c));
    text[at++] = '\r';
    text[at++] = '\n';
  }
  char cells[kCellBytes];
  bool coloured = false;
  at = 0;
  for (int r = 1; r <= editor::kPageRows; ++r) {
    for (int c = 1; c <= editor::kPageCols; ++c) {
      cells[at++] = static_cast<char>(page_->at(r, c));
      cells[at++] = static_cast<char>(page_->attr(r, c));
      coloured = coloured || page_->attr(r, c) != editor::kDefaultAttribute;
    }
  }
  for (int attempt = 1; attempt <= 100; ++attempt) {
    char path[PATH_MAX + 64];
    size_t end = 0;
    if (!append(path, sizeof path, end, folder) || !append(path, sizeof path, end, "/") ||
        !append(path, sizeof path, end, "vistrel-rescue-")) {
      return false;
    }
    append_number(path, end, local.tm_year + 1900L, 4);
    append_number(path, end, local.tm_mon + 1L, 2);
    append_number(path, end, local.tm_mday, 2);
    append(path, sizeof path, end, "-");
    append_number(path, end, local.tm_hour, 2);
    append_number(path, end, local.tm_min, 2);
    append_number(path, end, local.tm_sec, 2);
    if (attempt > 1) {
      append(path, sizeof path, end, "-");
      append_number(path, end, attempt, attempt < 10 ? 1 : attempt < 100 ? 2 : 3);
    }
    append(path, sizeof path, end, ".scr");
    bool taken = false;
    if (!write_new_file(path, text, sizeof text, taken)) {
      if (taken) continue;
      return false;
    }
    if (!coloured) return true;
    // The colours as the cells of a binary text, 80 columns wide, which is how one without a
    // record is read.
    std::memcpy(path + end - 4, ".bin", 4);
    if (write_new_file(path, cells, sizeof cells, taken)) return true;
    std::memcpy(path + end - 4, ".scr", 4);
    ::unlink(path);
    if (!taken) return false;
  }
  return false;
}

bool CrashRescue::write() const noexcept {
  bool blank = true;
  for (int r = 1; blank && r <= editor::kPageRows; ++r) {
    for (int c = 1; blank && c <= editor::kPageCols; ++c) {
      blank = page_->cell(r, c) == editor::PageCell{};
    }
  }
  if (blank) return false;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::tm local = civil_time(static_cast<long long>(now.tv_sec) + utc_offset_);
  if (working_[0] != '\0' && ::access(working_, W_OK | X_OK) == 0 && write_into(working_, local)) {
    return true;
  }
  if (state_[0] == '\0') return false;
  // The state folder and those above it, for this user only, when they are missing.
  char part[PATH_MAX];
  std::memcpy(part, state_, sizeof part);
  for (char* slash = std::strchr(part + 1, '/'); slash != nullptr;
       slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    ::mkdir(part, 0700);
    *slash = '/';
  }
  ::mkdir(state_, 0700);
  // Only a folder of this user's own, as is the one above it (see os/private_folder).
  struct stat info {};
  if (::stat(state_, &info) != 0 || !os::private_folder_info(info, ::geteuid())) return false;
  std::memcpy(part, state_, sizeof part);
  if (char* slash = std::strrchr(part, '/'); slash != nullptr && slash != part) *slash = '\0';
  if (::stat(part, &info) != 0 || !os::private_folder_info(info, ::geteuid())) return false;
  return write_into(state_, local);
}

}  // namespace files
