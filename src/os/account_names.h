// User and group names by number, read from the system's account files themselves.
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

// The names a long listing shows, each file read once at the first question. Only the
// account files are asked, never the C library's name services: those load the modules the
// system configures into the program, which a program linked on its own cannot do safely.
// A number the file does not name, or a file that cannot be read, gives the number itself.
class AccountNames {
 public:
  explicit AccountNames(std::string users_file = "/etc/passwd",
                        std::string groups_file = "/etc/group");
  const std::string& user(uid_t uid);
  const std::string& group(gid_t gid);

 private:
  struct Table {
    std::string file;
    bool read = false;
    std::map<unsigned long, std::string> names;
  };
  static const std::string& name_of(Table& table, unsigned long id);
  Table users_;
  Table groups_;
};

}  // namespace os
