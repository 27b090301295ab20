#include "toolkit/posix/settings_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/posix/folder_owner.h"

namespace tk::posix {
namespace {

bool TakeOwnerOfParent(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool given = TakeFolderOwner(fd, folder);
  ::close(fd);
  return given;
}

// Every folder of the path that is missing, each 0700, as the XDG base
// directory rules ask: on a new account not even ~/.config exists. False,
// with errno saying why, when one cannot be made.
bool MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (::mkdir(folder.c_str(), 0700) == 0) {
      if (!TakeOwnerOfParent(folder)) return false;
    } else if (errno != EEXIST) {
      return false;
    }
    if (end == std::string::npos) return true;
  }
}

}  // namespace

SettingsProfile::SettingsProfile(const Text& settings_folder, const CodePage& code_page)
    : profile_(code_page),
      folder_(settings_folder),
      folder_bytes_(code_page.EncodePath(settings_folder).value_or(std::string())) {}

bool SettingsProfile::WriteString(const Text& section, const Text& key, const Text& value,
                                  const Text& file) {
  if (!folder_bytes_.empty() && file.starts_with(folder_ + u'/') && !MakeFolders(folder_bytes_)) {
    return false;
  }
  return profile_.WriteString(section, key, value, file);
}

}  // namespace tk::posix
