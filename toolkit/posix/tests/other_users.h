// What the tests of files shared between users need: the users themselves,
// a folder under /tmp that every one of them can enter wherever the checkout
// lies, and a write made as one of them through setpriv.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace tk::posix::testing {

struct User {
  uid_t uid;
  gid_t gid;  // the user's own group
};

// Nothing when the system has no user of that name.
std::optional<User> UserNamed(const char* name);

// A folder of its own under /tmp, 0755 on the way down, removed with
// everything in it afterwards. It holds a copy of the replace tool, which a
// user other than root could not reach in the build folder.
class SharedFolder {
 public:
  SharedFolder();
  ~SharedFolder();
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  // A folder made inside, with this owner and mode.
  std::string Folder(std::string_view name, const User& owner, mode_t mode) const;

  // ReplaceFile(path, bytes) run as the user, in a process of its own with
  // none of the caller's groups: the error it gave, 0 when it replaced the
  // file, -1 when the tool did not run.
  int ReplaceAs(const User& user, const std::string& path, std::string_view bytes) const;

 private:
  std::string path_;
  std::string tool_;
};

}  // namespace tk::posix::testing
