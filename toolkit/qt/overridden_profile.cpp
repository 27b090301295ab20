/*
 * A read returns the first override that matches section and key, whatever file is named, else the
 * wrapped profile's answer.
 */
#include "toolkit/qt/overridden_profile.h"

namespace tk::qt {

Text OverriddenProfile::ReadString(const Text& section, const Text& key, const Text& file) {
  for (const ProfileOverride& given : overrides_) {
    if (given.section == section && given.key == key) return given.value;
  }
  return file_.ReadString(section, key, file);
}

}  // namespace tk::qt
