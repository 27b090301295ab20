// The profile services are Windows' own: GetPrivateProfileStringA and
// WritePrivateProfileStringA, with every name, value and path in the ANSI code
// page, so that a Shift-JIS settings file reads on a Japanese system. A write
// into the settings folder makes that folder first: the user's does not
// exist before the first Save, and the profile functions make no folder.
#pragma once

#include <utility>

#include "toolkit/profile.h"

namespace tk::win32 {

class Win32Profile final : public Profile {
 public:
  explicit Win32Profile(Text settings_folder) : settings_folder_(std::move(settings_folder)) {}

  Text ReadString(const Text& section, const Text& key, const Text& file) override;
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override;
  // The system's message for the error, in the system's language.
  Text WriteFailure() const override;
  ValueFit FitOf(const Text& value) const override;
  bool CanOpenForReading(const Text& path) override;

 private:
  Text settings_folder_;
  unsigned long write_error_ = 0;
};

}  // namespace tk::win32
