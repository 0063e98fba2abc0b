// Formatting the entries of a directory as the columns of a long listing.
#include "files/directory_lines.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <ctime>

#include "console/cp437.h"
#include "console/utf8.h"

namespace files {
namespace {

// Dates older than this, or in the future, show the year instead of the time.
constexpr std::time_t kHalfYear = 31556952 / 2;

char kind_letter(mode_t mode) {
  if (S_ISDIR(mode)) return 'd';
  if (S_ISLNK(mode)) return 'l';
  if (S_ISCHR(mode)) return 'c';
  if (S_ISBLK(mode)) return 'b';
  if (S_ISFIFO(mode)) return 'p';
  if (S_ISSOCK(mode)) return 's';
  return '-';
}

std::string permissions(mode_t mode) {
  std::string text = {kind_letter(mode)};
  const char* const letters = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit) {
    text += (mode & (0400 >> bit)) ? letters[bit] : '-';
  }
  // Set-user-ID, set-group-ID and sticky take the place of an execute letter.
  auto mark = [&text, mode](size_t at, mode_t flag, char with_x, char without_x) {
    if (mode & flag) text[at] = text[at] == 'x' ? with_x : without_x;
  };
  mark(3, S_ISUID, 's', 'S');
  mark(6, S_ISGID, 's', 'S');
  mark(9, S_ISVTX, 't', 'T');
  return text;
}

std::string size_text(const os::DirectoryEntry& entry) {
  if (S_ISCHR(entry.mode) || S_ISBLK(entry.mode)) {
    return std::to_string(major(entry.device)) + ", " + std::to_string(minor(entry.device));
  }
  return std::to_string(entry.size);
}

std::string date_text(std::time_t modified, std::time_t now) {
  std::tm local{};
  localtime_r(&modified, &local);
  const bool recent = modified <= now && now - modified < kHalfYear;
  char text[32];
  std::strftime(text, sizeof text, recent ? "%b %e %H:%M" : "%b %e  %Y", &local);
  return text;
}

std::string right(const std::string& text, size_t width) {
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string left(const std::string& text, size_t width) {
  return text + std::string(width - std::min(width, text.size()), ' ');
}

// The columns of one entry before its name; all "?" for an entry that could not be looked at.
struct Columns {
  std::string permissions, links, owner, group, size, date;
};

Columns columns_of(const os::DirectoryEntry& entry, std::time_t now) {
  if (!entry.known) return {"??????????", "?", "?", "?", "?", "           ?"};
  return {permissions(entry.mode),
          std::to_string(entry.links),
          name_as_page_text(entry.owner),
          name_as_page_text(entry.group),
          size_text(entry),
          date_text(entry.modified, now)};
}

}  // namespace

std::string name_as_page_text(std::string_view name) {
  std::string text;
  while (!name.empty()) {
    const console::Utf8Char u = console::decode_utf8(name);
    if (u.kind == console::Utf8Char::Kind::kChar && u.length > 1) {
      if (const std::optional<uint8_t> byte = console::unicode_to_cp437(u.c)) {
        text += static_cast<char>(*byte);
        name.remove_prefix(u.length);
        continue;
      }
    }
    text += name.front();
    name.remove_prefix(1);
  }
  return text;
}

std::vector<std::string> directory_lines(const os::DirectoryListing& listing) {
  std::vector<Columns> columns;
  size_t links = 0, owner = 0, group = 0, size = 0;
  for (const os::DirectoryEntry& entry : listing.entries) {
    columns.push_back(columns_of(entry, listing.read_at));
    links = std::max(links, columns.back().links.size());
    owner = std::max(owner, columns.back().owner.size());
    group = std::max(group, columns.back().group.size());
    size = std::max(size, columns.back().size.size());
  }
  std::vector<std::string> lines;
  const bool nothing_read = !listing.result.ok && listing.entries.empty();
  if (!nothing_read) lines.push_back("total " + std::to_string(listing.kilobytes));
  for (size_t i = 0; i < columns.size(); ++i) {
    const Columns& c = columns[i];
    const os::DirectoryEntry& entry = listing.entries[i];
    std::string line = c.permissions + ' ' + right(c.links, links) + ' ' + left(c.owner, owner) +
                       ' ' + left(c.group, group) + ' ' + right(c.size, size) + ' ' + c.date + ' ' +
                       name_as_page_text(entry.name);
    if (!entry.link_target.empty()) line += " -> " + name_as_page_text(entry.link_target);
    lines.push_back(std::move(line));
  }
  if (!listing.result.ok) lines.push_back("Can't read this folder: " + listing.result.reason);
  return lines;
}

}  // namespace files
