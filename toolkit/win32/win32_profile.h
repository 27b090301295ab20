// The profile services are Windows' own: GetPrivateProfileStringA and
// WritePrivateProfileStringA, with every name, value and path in the ANSI code
// page, so that a Shift-JIS settings file reads on a Japanese system.
#pragma once

#include "toolkit/profile.h"

namespace tk::win32 {

class Win32Profile final : public Profile {
 public:
  Text ReadString(const Text& section, const Text& key, const Text& file) override;
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override;
  // The system's message for the error, in the system's language.
  Text WriteFailure() const override;
  ValueFit FitOf(const Text& value) const override;
  bool CanOpenForReading(const Text& path) override;

 private:
  unsigned long write_error_ = 0;
};

}  // namespace tk::win32
