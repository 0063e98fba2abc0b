// User and group names from the name services, or from the account files a line at a time.
#include "os/account_names.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace os {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Every line of the file that names an account goes into names; the first line for a number
// is the one that counts, as the system's own lookups take the first match.
void read_table(const std::string& file, std::map<unsigned long, std::string>& names) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "re"));
  if (!in) return;
  char* buffer = nullptr;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&buffer, &capacity, in.get())) > 0) {
    std::string_view line(buffer, static_cast<size_t>(length));
    if (line.back() == '\n') line.remove_suffix(1);
    if (const auto account = parse_account_line(line))
      names.emplace(account->id, std::string(account->name));
  }
  std::free(buffer);
}

#ifndef VISTREL_ACCOUNT_FILES_ONLY
// Buffer sizes tried for one lookup: the C library's suggestion first, doubled while it says
// the entry does not fit, up to a bound no real entry comes near.
constexpr size_t kLargestEntry = 1 << 20;

size_t first_buffer_size(int which) {
  const long suggested = sysconf(which);
  return suggested > 0 ? static_cast<size_t>(suggested) : 1024;
}

// The name the name services give for the number, or nothing.
std::optional<std::string> service_name(bool users, unsigned long id) {
  std::vector<char> buffer(first_buffer_size(users ? _SC_GETPW_R_SIZE_MAX : _SC_GETGR_R_SIZE_MAX));
  for (;;) {
    int error = 0;
    const char* name = nullptr;
    if (users) {
      passwd entry{};
      passwd* found = nullptr;
      error = getpwuid_r(static_cast<uid_t>(id), &entry, buffer.data(), buffer.size(), &found);
      if (error == 0 && found != nullptr) name = found->pw_name;
    } else {
      group entry{};
      group* found = nullptr;
      error = getgrgid_r(static_cast<gid_t>(id), &entry, buffer.data(), buffer.size(), &found);
      if (error == 0 && found != nullptr) name = found->gr_name;
    }
    if (error == ERANGE && buffer.size() < kLargestEntry) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (name == nullptr || *name == '\0') return std::nullopt;
    return std::string(name);
  }
}
#endif

}  // namespace

std::optional<AccountLine> parse_account_line(std::string_view line) {
  const size_t name_end = line.find(':');
  if (name_end == std::string_view::npos || name_end == 0) return std::nullopt;
  if (line.front() == '+' || line.front() == '-') return std::nullopt;
  const size_t password_end = line.find(':', name_end + 1);
  if (password_end == std::string_view::npos) return std::nullopt;
  std::string_view number = line.substr(password_end + 1);
  number = number.substr(0, number.find(':'));
  if (number.empty() || number.size() > 10) return std::nullopt;
  unsigned long id = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
    id = id * 10 + static_cast<unsigned long>(c - '0');
  }
  if (id > std::numeric_limits<uid_t>::max()) return std::nullopt;
  return AccountLine{id, line.substr(0, name_end)};
}

bool AccountNames::name_services_usable() {
#ifdef VISTREL_ACCOUNT_FILES_ONLY
  return false;
#else
  return true;
#endif
}

AccountNames::AccountNames() {
  if (!name_services_usable()) {
    users_.file = "/etc/passwd";
    groups_.file = "/etc/group";
  }
}

AccountNames::AccountNames(std::string users_file, std::string groups_file) {
  users_.file = std::move(users_file);
  groups_.file = std::move(groups_file);
}

const std::string& AccountNames::user(uid_t uid) {
  return name_of(users_, Kind::kUsers, uid);
}

const std::string& AccountNames::group(gid_t gid) {
  return name_of(groups_, Kind::kGroups, gid);
}

const std::string& AccountNames::name_of(Table& table, Kind kind, unsigned long id) {
  if (!table.file.empty() && !table.read) {
    read_table(table.file, table.names);
    table.read = true;
  }
  auto it = table.names.find(id);
  if (it != table.names.end()) return it->second;
  std::optional<std::string> name;
#ifndef VISTREL_ACCOUNT_FILES_ONLY
  if (table.file.empty()) name = service_name(kind == Kind::kUsers, id);
#else
  (void)kind;
#endif
  return table.names.emplace(id, name ? std::move(*name) : std::to_string(id)).first->second;
}

}  // namespace os
