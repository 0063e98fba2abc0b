// Reading user and group names from the account files, a line at a time.
#include "os/account_names.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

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

AccountNames::AccountNames(std::string users_file, std::string groups_file) {
  users_.file = std::move(users_file);
  groups_.file = std::move(groups_file);
}

const std::string& AccountNames::user(uid_t uid) {
  return name_of(users_, uid);
}

const std::string& AccountNames::group(gid_t gid) {
  return name_of(groups_, gid);
}

const std::string& AccountNames::name_of(Table& table, unsigned long id) {
  if (!table.read) {
    read_table(table.file, table.names);
    table.read = true;
  }
  auto it = table.names.find(id);
  if (it == table.names.end()) it = table.names.emplace(id, std::to_string(id)).first;
  return it->second;
}

}  // namespace os
