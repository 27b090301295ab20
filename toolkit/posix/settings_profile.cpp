#include "toolkit/posix/settings_profile.h"

#include <sys/stat.h>

namespace tk::posix {

SettingsProfile::SettingsProfile(const Text& settings_folder, const CodePage& code_page)
    : profile_(code_page),
      folder_(settings_folder),
      folder_bytes_(code_page.EncodePath(settings_folder).value_or(std::string())) {}

bool SettingsProfile::WriteString(const Text& section, const Text& key, const Text& value,
                                  const Text& file) {
  // Only the last folder is made: the one above it is the user's own to have.
  // 0700, as the XDG base directory rules ask of the folders they make.
  if (!folder_bytes_.empty() && file.starts_with(folder_ + u'/')) {
    ::mkdir(folder_bytes_.c_str(), 0700);
  }
  return profile_.WriteString(section, key, value, file);
}

}  // namespace tk::posix
