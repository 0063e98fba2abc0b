// User and group names: through the name services by default, from account files when given
// them (which lines name an account), and what a listing shows for numbers nothing names.
#include "os/account_names.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "harness.h"

namespace {

using os::AccountNames;
using os::parse_account_line;

struct LineCase {
  const char* line;
  std::optional<unsigned long> id;  // nothing: the line names no account
  const char* name;
};

TEST(AccountNames, LinesThatNameAnAccountAndLinesThatDoNot) {
  const LineCase cases[] = {
      {"root:x:0:0:root:/root:/bin/bash", 0, "root"},
      {"staff:x:50:alice,bob", 50, "staff"},  // a group line
      {"a:x:12", 12, "a"},                    // the number last, no colon after it
      {"svc:*:4294967295:0::/:", 4294967295UL, "svc"},
      {"J\xc3\xbcrgen:x:1001:1001::/home/j:/bin/sh", 1001, "J\xc3\xbcrgen"},
      {"", std::nullopt, ""},
      {"nocolons", std::nullopt, ""},
      {":x:5:5::/:", std::nullopt, ""},           // no name
      {"name:x", std::nullopt, ""},               // no number
      {"name:x::1", std::nullopt, ""},            // an empty number
      {"name:x:12a:1", std::nullopt, ""},         // not a number
      {"name:x:-1:1", std::nullopt, ""},          // a sign
      {"big:x:4294967296:0", std::nullopt, ""},   // past what an id holds
      {"big:x:99999999999:0", std::nullopt, ""},  // longer than any id
      {"+@admins:::::", std::nullopt, ""},        // brings in accounts from elsewhere
      {"-bob:x:7:7", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = parse_account_line(c.line);
    ASSERT_EQ(parsed.has_value(), c.id.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->id, *c.id);
    EXPECT_EQ(parsed->name, c.name);
  }
}

TEST(AccountNames, NamesComeFromTheirOwnFileAndTheFirstLineForANumberCounts) {
  test_support::TempDir dir;
  test_support::put_file(dir.path() / "passwd",
                         "root:x:0:0:root:/root:/bin/sh\n"
                         "garbage line\n"
                         "alice:x:1000:100::/home/alice:/bin/sh\n"
                         "alias:x:1000:100::/home/alice:/bin/sh\n"
                         "last:x:1002:100::/:/bin/sh");  // no line end after the last
  test_support::put_file(dir.path() / "group", "root:x:0:\nusers:x:100:alice\n");
  AccountNames names((dir.path() / "passwd").string(), (dir.path() / "group").string());
  EXPECT_EQ(names.user(0), "root");
  EXPECT_EQ(names.user(1000), "alice");
  EXPECT_EQ(names.user(1002), "last");
  EXPECT_EQ(names.user(100), "100");  // a group's number is no user's name
  EXPECT_EQ(names.group(100), "users");
  EXPECT_EQ(names.group(1000), "1000");
  EXPECT_EQ(names.user(4242), "4242");
}

TEST(AccountNames, UnreadableFilesGiveNumbers) {
  test_support::TempDir dir;
  AccountNames names((dir.path() / "none").string(), dir.path().string());  // missing; a folder
  EXPECT_EQ(names.user(0), "0");
  EXPECT_EQ(names.group(65534), "65534");
}

// What the system's own lookup says for a number, or the number where it names nothing.
std::string system_user(uid_t uid) {
  const passwd* entry = getpwuid(uid);
  return entry != nullptr ? entry->pw_name : std::to_string(uid);
}
std::string system_group(gid_t gid) {
  const group* entry = getgrgid(gid);
  return entry != nullptr ? entry->gr_name : std::to_string(gid);
}

TEST(AccountNames, TheDefaultAsksTheNameServicesAsTheSystemDoes) {
  if (!AccountNames::name_services_usable())
    GTEST_SKIP() << "linked on its own: names come from the account files";
  AccountNames names;
  EXPECT_EQ(names.user(0), "root");
  EXPECT_EQ(names.group(0), "root");
  EXPECT_EQ(names.user(getuid()), system_user(getuid()));
  EXPECT_EQ(names.group(getgid()), system_group(getgid()));
  // A number far past any account the test machine has is shown as the number.
  const uid_t nobody_has = 3999999999U;
  ASSERT_EQ(getpwuid(nobody_has), nullptr);
  EXPECT_EQ(names.user(nobody_has), "3999999999");
  EXPECT_EQ(names.user(nobody_has), "3999999999");  // and again from what was kept
}

}  // namespace
