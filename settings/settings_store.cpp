#include "settings/settings_store.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace orvella {
namespace {

constexpr char16_t kIniName[] = u"Orvella.ini";

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view TrimBlanks(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Rounded down into 16 bits; nothing when the text is no number or out of range.
std::optional<num::Integer> IntegerOf(const tk::Text& text) {
  const auto value = DecimalOf(text);
  if (!value) return std::nullopt;
  return num::ToInteger(num::Floor(*value));
}

// An empty value gives the key's default; one that is no number leaves the
// value as it was.
void ReadNumber(num::Integer& value, num::Integer default_value, tk::Profile& profile,
                const tk::Text& key, const tk::Text& file) {
  const tk::Text text = ReadIniValue(profile, kSettingsSection, key, file);
  if (text.empty()) {
    value = default_value;
  } else if (const auto number = IntegerOf(text)) {
    value = *number;
  }
}

void ReadMusicFile(Settings& settings, tk::Profile& profile) {
  settings.BgmFile = ReadIniValue(profile, kSettingsSection, kBgmFileKey, settings.IniFile);
  if (!settings.BgmFile.empty() && FileExists(profile, settings.BgmFile)) return;
  settings.BgmFile.clear();
  if (settings.BgmKind == 2) settings.BgmKind = 0;
}

}  // namespace

std::optional<num::Double> DecimalOf(std::u16string_view text) {
  text = TrimBlanks(text);
  std::string ascii;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    if (text.front() == u'-') ascii = "-";
    text.remove_prefix(1);
  }
  for (const char16_t c : text) {
    if (!IsDigit(c) && c != u'.') return std::nullopt;
    ascii += static_cast<char>(c);
  }
  // Takes the form apart from the characters: digits, at most one point, not
  // a point alone.
  num::Double value = 0;
  const char* const last = ascii.data() + ascii.size();
  const auto [end, error] = std::from_chars(ascii.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

void LoadSettings(Settings& settings, tk::Profile& profile, const tk::Text& settings_folder,
                  const tk::Text& app_folder) {
  // Joined as reported, so a root folder gives two separators in a row. A
  // folder that could not be known gives no file at all rather than one at the
  // top of the file system: the defaults are read and writes go nowhere.
  settings.IniFile =
      settings_folder.empty() ? tk::Text() : settings_folder + tk::kFolderSeparator + kIniName;
  ReadNumber(settings.DataMode, 1, profile, kDataModeKey, settings.IniFile);
  ReadNumber(settings.BgmKind, 0, profile, kBgmKindKey, settings.IniFile);
  ReadNumber(settings.BgmRepeat, 0, profile, kBgmRepeatKey, settings.IniFile);
  ReadMusicFile(settings, profile);
  settings.BgmDir = settings.BgmFile.empty() ? app_folder : FolderOfPath(settings.BgmFile);
}

tk::Text ReadIniValue(tk::Profile& profile, const tk::Text& section, const tk::Text& key,
                      const tk::Text& file) {
  return profile.ReadString(section, key, file);
}

bool WriteIniValue(tk::Profile& profile, const tk::Text& section, const tk::Text& key,
                   const tk::Text& value, const tk::Text& file) {
  return profile.WriteString(section, key, value, file);
}

tk::Text FolderOfPath(const tk::Text& path) {
  const std::size_t last = path.find_last_of(tk::kPathSeparators);
  if (last == tk::Text::npos) return {};
  tk::Text folder = path.substr(0, last + 1);
  // The root keeps its separator: without it "/a.mp3" would have no folder
  // at all, and the file chooser would open in the current one.
  if (folder.back() == tk::kFolderSeparator && folder.size() > 1) folder.pop_back();
  return folder;
}

bool FileExists(tk::Profile& profile, const tk::Text& path) {
  tk::Text file = path;
  if (!file.empty() && file.back() == tk::kFolderSeparator) file.pop_back();
  return profile.CanOpenForReading(file);
}

tk::Text SignPositionForm(num::Integer value) {
  const int wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  tk::Text form(1, wide < 0 ? u'-' : u' ');
  form.append(digits.begin(), digits.end());
  return form;
}

}  // namespace orvella
