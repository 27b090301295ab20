#include "toolkit/posix/tests/other_users.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace tk::posix::testing {

std::optional<User> UserNamed(const char* name) {
  const passwd* entry = ::getpwnam(name);
  if (entry == nullptr) return std::nullopt;
  return User{entry->pw_uid, entry->pw_gid};
}

SharedFolder::SharedFolder() {
  std::string pattern = "/tmp/orvella-users-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr || ::chmod(pattern.c_str(), 0755) != 0) {
    ADD_FAILURE() << "no shared folder under /tmp";
  }
  path_ = pattern;
  tool_ = File("replace_file_tool");
  std::error_code error;
  std::filesystem::copy_file(ORVELLA_REPLACE_FILE_TOOL, tool_, error);
  if (error || ::chmod(tool_.c_str(), 0755) != 0) ADD_FAILURE() << "no copy of the tool";
}

SharedFolder::~SharedFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string SharedFolder::Folder(std::string_view name, const User& owner, mode_t mode) const {
  const std::string folder = File(name);
  EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
  EXPECT_EQ(::chown(folder.c_str(), owner.uid, owner.gid), 0) << folder;
  EXPECT_EQ(::chmod(folder.c_str(), mode), 0) << folder;
  return folder;
}

int SharedFolder::ReplaceAs(const User& user, const std::string& path,
                            std::string_view bytes) const {
  std::vector<std::string> args{"setpriv",
                                "--reuid=" + std::to_string(user.uid),
                                "--regid=" + std::to_string(user.gid),
                                "--clear-groups",
                                tool_,
                                path,
                                std::string(bytes)};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

}  // namespace tk::posix::testing
