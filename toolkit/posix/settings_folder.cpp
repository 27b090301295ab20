#include "toolkit/posix/settings_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace tk::posix {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && *path == '/'; }

bool HoldsSettingsFile(const Text& folder, const CodePage& code_page) {
  if (folder.empty()) return false;
  const auto path = code_page.EncodePath(folder + u"/Orvella.ini");
  return path && ::access(path->c_str(), F_OK) == 0;
}

}  // namespace

std::string UserSettingsFolder(const char* xdg_config_home, const char* home) {
  if (IsAbsolute(xdg_config_home)) return std::string(xdg_config_home) + "/orvella";
  if (IsAbsolute(home)) return std::string(home) + "/.config/orvella";
  return {};
}

Text SettingsFolder(const Text& program_folder, const CodePage& code_page) {
  if (HoldsSettingsFile(program_folder, code_page)) return program_folder;
  const std::string user = UserSettingsFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return user.empty() ? Text() : code_page.DecodePath(user);
}

}  // namespace tk::posix
