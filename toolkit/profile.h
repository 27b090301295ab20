// The system's profile (INI file) services as the settings store sees them:
// the Windows GetPrivateProfileStringA / WritePrivateProfileStringA pair and an
// open-for-reading probe, so that a Win32 backend is a thin translation and the
// other platforms bring a reader and writer of their own.
#pragma once

#include "toolkit/types.h"

namespace tk {

// Whether a value reads back as it was written: within the 255 bytes of the
// code page a value holds, every character in that code page, and on one line.
enum class ValueFit { kFits, kTooLong, kNotInCodePage, kBreaksLine };

class Profile {
 public:
  virtual ~Profile() = default;
  // The key's value in the section, in the system's code page cut to its first
  // 255 bytes (a 256-byte buffer), converted to Text; empty when the file, the
  // section or the key is missing.
  virtual Text ReadString(const Text& section, const Text& key, const Text& file) = 0;
  // Creates the file and the section when missing and replaces the key's value.
  // False when nothing was written; the file is then as it was.
  virtual bool WriteString(const Text& section, const Text& key, const Text& value,
                           const Text& file) = 0;
  // Why the last WriteString that returned false wrote nothing, in the
  // system's own words.
  virtual Text WriteFailure() const = 0;
  virtual ValueFit FitOf(const Text& value) const = 0;
  // Whether the file can be opened for reading; a folder cannot.
  virtual bool CanOpenForReading(const Text& path) = 0;
};

// The characters that end a folder in a path on this platform, and the one a
// folder is joined to a name with.
#ifdef _WIN32
inline constexpr char16_t kPathSeparators[] = u":\\";
inline constexpr char16_t kFolderSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparators[] = u"/";
inline constexpr char16_t kFolderSeparator = u'/';
#endif

}  // namespace tk
