// User and group names by number: the C library's name services, or the account files.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The number and the name one line of an account file gives ("name:password:number:..."),
// the way /etc/passwd and /etc/group both begin; nothing for a line without them, and for
// the "+" and "-" lines that only bring in accounts from elsewhere.
struct AccountLine {
  unsigned long id = 0;
  std::string_view name;
};
std::optional<AccountLine> parse_account_line(std::string_view line);

// The names a long listing shows, each asked for once. By default they come from the C
// library's name services (getpwuid_r, getgrgid_r), so accounts that only a directory service
// knows have their names too. A program linked on its own cannot load the modules those
// services use, so there, and when given files, the names come from the account files, each
// read once at the first question. A number nothing names gives the number itself.
class AccountNames {
 public:
  AccountNames();
  AccountNames(std::string users_file, std::string groups_file);
  const std::string& user(uid_t uid);
  const std::string& group(gid_t gid);

  // Whether this build asks the name services (false where it is linked on its own).
  static bool name_services_usable();

 private:
  struct Table {
    std::string file;  // empty: the name services are asked
    bool read = false;
    std::map<unsigned long, std::string> names;
  };
  enum class Kind { kUsers, kGroups };
  static const std::string& name_of(Table& table, Kind kind, unsigned long id);
  Table users_;
  Table groups_;
};

}  // namespace os
