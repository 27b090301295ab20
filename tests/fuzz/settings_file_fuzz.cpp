// Any settings file through LoadSettings on the Linux profile, in a UTF-8 or
// a Shift-JIS locale: the settings come out whole (a music file that can be
// opened, or none and no file music), what the dialog's Save writes back is
// read at the next start as it was, and every write either reads back or is
// refused with the file left byte for byte as it was, with nothing left
// behind beside it.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "settings/settings_store.h"
#include "tests/fuzz/fuzz_text.h"
#include "toolkit/posix/posix_profile.h"

namespace {

using orvella::fuzz::Require;

constexpr char16_t kAppFolder[] = u"/opt/orvella";
constexpr char kSettingsName[] = "Orvella.ini";
constexpr std::size_t kValueBytes = 255;
const char16_t* const kKeys[] = {orvella::kDataModeKey, orvella::kBgmKindKey,
                                 orvella::kBgmRepeatKey, orvella::kBgmFileKey};
// Music files a settings file can name, relative to the fuzzer's folder.
const char* const kMusicFiles[] = {"a.mp3", "曲 1.wav", "Music/b.MP3"};

// The fuzzer's own folder, made once and removed at the end: on a memory file
// system where there is one, since every run writes the file several times.
// It is never destroyed, so that the removal still has its name.
const std::string& Folder() {
  static const std::string* const folder = [] {
    const char* shm = "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    auto* made = new std::string(std::string(access(shm, W_OK) == 0 ? shm
                                             : tmp                  ? tmp
                                                                    : "/tmp") +
                                 "/orvella-settings-fuzz-XXXXXX");
    Require(mkdtemp(made->data()) != nullptr, "the fuzzer has a folder of its own");
    Require(mkdir((*made + "/Music").c_str(), 0700) == 0, "with a folder for music");
    for (const char* file : kMusicFiles) std::ofstream(*made + "/" + file) << "ID3";
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return made;
  }();
  return *folder;
}

std::string SettingsPath() { return Folder() + "/" + kSettingsName; }

// A music path is taken from the fuzzer's folder, as from a working folder,
// and only a path that stays inside it reaches the file system: any other
// might name a device that opening disturbs, and counts as missing.
class FolderProfile final : public tk::Profile {
 public:
  explicit FolderProfile(const char* charset) : code_page_(charset), profile_(code_page_) {}
  tk::Text ReadString(const tk::Text& section, const tk::Text& key, const tk::Text& file) override {
    return profile_.ReadString(section, key, file);
  }
  bool WriteString(const tk::Text& section, const tk::Text& key, const tk::Text& value,
                   const tk::Text& file) override {
    return profile_.WriteString(section, key, value, file);
  }
  tk::Text WriteFailure() const override { return profile_.WriteFailure(); }
  tk::ValueFit FitOf(const tk::Text& value) const override { return profile_.FitOf(value); }
  bool CanOpenForReading(const tk::Text& path) override {
    const tk::Text folder(Folder().begin(), Folder().end());
    return StaysInside(path) && profile_.CanOpenForReading(folder + u'/' + path);
  }

  // Whether a value is too long for the read buffer in the code page, or has
  // characters the code page lacks.
  bool Overflows(const tk::Text& value) const {
    const auto bytes = code_page_.Encode(value);
    return !bytes || bytes->size() > kValueBytes;
  }

 private:
  static bool StaysInside(const tk::Text& path) {
    if (path.empty() || path.front() == u'/') return false;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = path.find(u'/', start);
      if (path.compare(start, slash - start, u"..") == 0) return false;
      if (slash == tk::Text::npos) return true;
      start = slash + 1;
    }
  }

  tk::posix::CodePage code_page_;
  tk::posix::PosixProfile profile_;
};

std::string FileBytes() {
  std::ifstream in(SettingsPath(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void CheckNothingLeftBeside() {
  std::set<std::string> expected = {".", "..", kSettingsName, "Music"};
  for (const char* file : kMusicFiles) expected.insert(file);
  DIR* dir = opendir(Folder().c_str());
  Require(dir != nullptr, "the folder can be listed");
  while (const dirent* entry = readdir(dir)) {
    Require(expected.count(entry->d_name) == 1, "no temporary file is left beside the settings");
  }
  closedir(dir);
}

bool IsIniBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x1A;
}

// What a value reads back as: without the blanks around it, then without
// the quotes around that.
tk::Text ReadBack(tk::Text value) {
  while (!value.empty() && IsIniBlank(value.back())) value.pop_back();
  std::size_t first = 0;
  while (first < value.size() && IsIniBlank(value[first])) ++first;
  value.erase(0, first);
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// A value longer than the read buffer comes back cut, perhaps in the middle
// of a character: what is left of it is a replacement character, or from a
// file in the code page its bytes, each held as a lone surrogate.
bool IsCutFrom(tk::Text read, const tk::Text& whole) {
  if (!read.empty() && read.back() == u'\uFFFD') read.pop_back();
  while (!read.empty() && read.back() >= 0xDC80 && read.back() <= 0xDCFF) read.pop_back();
  return read.size() < whole.size() && whole.starts_with(read);
}

struct Store {
  FolderProfile& profile;
  tk::Text file;

  tk::Text Read(const tk::Text& key) {
    return profile.ReadString(orvella::kSettingsSection, key, file);
  }

  std::array<tk::Text, 4> ReadAll() {
    std::array<tk::Text, 4> values;
    for (std::size_t i = 0; i < 4; ++i) {
      values[i] = Read(kKeys[i]);
      // Each character takes at least one byte of the buffer.
      Require(values[i].size() <= kValueBytes, "a value read fits the read buffer");
    }
    return values;
  }

  void CheckWrite(std::size_t key, const tk::Text& value) {
    const std::string before = FileBytes();
    const std::array<tk::Text, 4> values_before = ReadAll();
    const bool written = profile.WriteString(orvella::kSettingsSection, kKeys[key], value, file);
    CheckNothingLeftBeside();
    if (!written) {
      Require(FileBytes() == before, "a refused write leaves the file as it was");
      return;
    }
    const std::array<tk::Text, 4> values_after = ReadAll();
    const tk::Text expected = ReadBack(value);
    // A byte held as a lone surrogate goes into the file as that byte, where
    // it may join the next one into a character, as the file's own bytes
    // would: such a value reads back as its bytes do.
    const bool holds_bytes = std::any_of(expected.begin(), expected.end(),
                                         [](char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; });
    Require(holds_bytes || values_after[key] == expected ||
                (profile.Overflows(expected) && IsCutFrom(values_after[key], expected)),
            "a written value reads back");
    for (std::size_t other = 0; other < 4; ++other) {
      if (other != key) Require(values_after[other] == values_before[other], "the other keys stay");
    }
  }
};

orvella::Settings Load(FolderProfile& profile, const tk::Text& folder) {
  orvella::Settings settings;
  orvella::LoadSettings(settings, profile, folder, kAppFolder);
  return settings;
}

void CheckWhole(const orvella::Settings& s, FolderProfile& profile, const tk::Text& folder) {
  Require(s.IniFile == folder + u"/Orvella.ini", "the settings file is in its folder");
  Require(s.BgmFile.empty() || profile.CanOpenForReading(s.BgmFile), "a music file can be opened");
  Require(s.BgmKind != 2 || !s.BgmFile.empty(), "file music has a file");
  Require(s.BgmDir == (s.BgmFile.empty() ? tk::Text(kAppFolder) : orvella::FolderOfPath(s.BgmFile)),
          "the chooser starts at the music file, or in the program's folder");
}

bool SameSettings(const orvella::Settings& a, const orvella::Settings& b) {
  return a.DataMode == b.DataMode && a.BgmKind == b.BgmKind && a.BgmRepeat == b.BgmRepeat &&
         a.BgmFile == b.BgmFile && a.BgmDir == b.BgmDir && a.IniFile == b.IniFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FolderProfile utf8("UTF-8");
  static FolderProfile shift_jis("SHIFT_JIS");
  FuzzedDataProvider fuzz(data, size);
  FolderProfile& profile = fuzz.ConsumeBool() ? shift_jis : utf8;
  const auto key = fuzz.ConsumeIntegralInRange<std::size_t>(0, 3);
  const tk::Text value = orvella::fuzz::TextOf(fuzz.ConsumeRandomLengthString(400));
  std::ofstream(SettingsPath(), std::ios::binary | std::ios::trunc)
      << fuzz.ConsumeRemainingBytesAsString();

  const tk::Text folder(Folder().begin(), Folder().end());
  const orvella::Settings loaded = Load(profile, folder);
  CheckWhole(loaded, profile, folder);

  // The dialog's Save, then a start.
  Store store{profile, loaded.IniFile};
  store.CheckWrite(0, orvella::SignPositionForm(loaded.DataMode));
  store.CheckWrite(1, orvella::SignPositionForm(loaded.BgmKind));
  store.CheckWrite(2, orvella::SignPositionForm(loaded.BgmRepeat));
  store.CheckWrite(3, loaded.BgmFile);
  Require(SameSettings(Load(profile, folder), loaded), "what Save wrote reads back as it was");

  store.CheckWrite(key, value);
  CheckWhole(Load(profile, folder), profile, folder);
  return 0;
}
