// The settings file: where it is, its four keys, and the reading of it into
// the settings at start-up. The file is an INI file beside the program:
//
//   [Section]
//   惑星ﾃﾞｰﾀ= 1
//   BGM区分= 2
//   BGMﾘﾋﾟｰﾄ= 0
//   BGMﾌｧｲﾙ=/home/u/Music/a.mp3
//
// in the system's code page; the numbers are written in sign-position form.
#pragma once

#include <optional>
#include <string_view>

#include "settings/settings.h"
#include "toolkit/numeric.h"
#include "toolkit/profile.h"

namespace orvella {

inline constexpr char16_t kSettingsSection[] = u"Section";
inline constexpr char16_t kDataModeKey[] = u"惑星ﾃﾞｰﾀ";
inline constexpr char16_t kBgmKindKey[] = u"BGM区分";
inline constexpr char16_t kBgmRepeatKey[] = u"BGMﾘﾋﾟｰﾄ";
inline constexpr char16_t kBgmFileKey[] = u"BGMﾌｧｲﾙ";

// Sets every value but those a number that cannot be read leaves as they were.
// A music file that cannot be opened is forgotten for this run, and with it
// the choice of playing a file. Nothing is reported. IniFile is in
// settings_folder; an empty one, which the system could not tell, leaves
// IniFile empty: no file is read or written. Without a music file the chooser
// starts in app_folder.
void LoadSettings(Settings& settings, tk::Profile& profile, const tk::Text& settings_folder,
                  const tk::Text& app_folder);

// The key's value cut to 255 bytes of the code page, or empty when anything is
// missing.
tk::Text ReadIniValue(tk::Profile& profile, const tk::Text& section, const tk::Text& key,
                      const tk::Text& file);
// False when nothing was written; the profile tells why.
bool WriteIniValue(tk::Profile& profile, const tk::Text& section, const tk::Text& key,
                   const tk::Text& value, const tk::Text& file);

// The path up to its last separator, without a trailing folder separator:
// "/home/u/a.mp3" gives "/home/u", "/a.mp3" and "a.mp3" give "".
tk::Text FolderOfPath(const tk::Text& path);
// Whether the file can be opened for reading; one trailing folder separator is
// ignored, and a folder gives false.
bool FileExists(tk::Profile& profile, const tk::Text& path);

// A number in plain decimal notation, blanks around it allowed: an optional
// sign, then digits with an optional fraction ("7", "-0.5", "2.", ".5"). No
// exponent, no thousands separators, no blank after the sign. Nothing when the
// text is anything else, the empty text included.
std::optional<num::Double> DecimalOf(std::u16string_view text);

// The digits after one character for the sign: " 12", " 0", "-3".
tk::Text SignPositionForm(num::Integer value);

}  // namespace orvella
