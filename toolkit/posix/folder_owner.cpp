#include "toolkit/posix/folder_owner.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tk::posix {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool TakeFolderOwner(int fd, const std::string& path) {
  if (::geteuid() != 0) return true;
  struct stat status;
  if (::stat(FolderOf(path).c_str(), &status) != 0) return false;
  return status.st_uid == 0 || ::fchown(fd, status.st_uid, status.st_gid) == 0;
}

}  // namespace tk::posix
