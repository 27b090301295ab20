#include "toolkit/win32/settings_folder.h"

#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace tk::win32 {
namespace {

bool HoldsSettingsFile(const Text& folder) {
  return GetFileAttributesW(ToWide(folder + u"\\Orvella.ini").c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

Text SettingsFolder(const Text& app_folder) {
  if (HoldsSettingsFile(app_folder)) return app_folder;
  PWSTR roaming = nullptr;
  Text folder = app_folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming))) {
    folder = FromWide(roaming) + u"\\Orvella";
  }
  CoTaskMemFree(roaming);
  return folder;
}

}  // namespace tk::win32
