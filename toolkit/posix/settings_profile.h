// The program's profile: the POSIX profile, except that a write into the
// settings folder makes that folder, and any missing folder above it, first,
// each given the owner of the folder it is made in as folder_owner.h says.
// The user's folder does not exist before the first save, and the profile
// calls, as on Windows, make no folder. A failed write leaves errno saying
// why, as PosixProfile's does.
#pragma once

#include <string>

#include "toolkit/posix/posix_profile.h"

namespace tk::posix {

class SettingsProfile final : public Profile {
 public:
  SettingsProfile(const Text& settings_folder, const CodePage& code_page);

  Text ReadString(const Text& section, const Text& key, const Text& file) override {
    return profile_.ReadString(section, key, file);
  }
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override;
  Text WriteFailure() const override { return profile_.WriteFailure(); }
  ValueFit FitOf(const Text& value) const override { return profile_.FitOf(value); }
  bool CanOpenForReading(const Text& path) override { return profile_.CanOpenForReading(path); }

 private:
  PosixProfile profile_;
  Text folder_;
  std::string folder_bytes_;
};

}  // namespace tk::posix
