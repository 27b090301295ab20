// The settings come out of the file as the saver expects them: defaults for
// what is missing, numbers rounded down, and a music file only when it can be
// opened. Run on the POSIX profile against real files.
#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "toolkit/posix/posix_profile.h"
#include "toolkit/posix/program_folder.h"
#include "toolkit/posix/tests/temp_folder.h"

namespace orvella {
namespace {

using tk::Text;
using tk::posix::CodePage;
using tk::posix::FolderOfProgram;
using tk::posix::PosixProfile;
using tk::posix::testing::ReadBytes;
using tk::posix::testing::TempFolder;
using tk::posix::testing::Widen;
using tk::posix::testing::WriteBytes;

// The keys as UTF-8 bytes, for writing files by hand.
const std::string kDataMode = "惑星ﾃﾞｰﾀ";
const std::string kBgmKind = "BGM区分";
const std::string kBgmRepeat = "BGMﾘﾋﾟｰﾄ";
const std::string kBgmFile = "BGMﾌｧｲﾙ";

std::string Entry(const std::string& key, const std::string& value) {
  return key + "=" + value + "\r\n";
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  Settings Load() {
    Settings settings;
    LoadSettings(settings, profile_, app_, app_);
    return settings;
  }
  // The settings from a file of these lines in section "Section".
  Settings LoadWith(const std::string& entries) {
    WriteBytes(ini_path_, "[Section]\r\n" + entries);
    return Load();
  }
  std::string MakeFile(const std::string& name) {
    const std::string path = folder_.File(name);
    WriteBytes(path, "music");
    return path;
  }

  TempFolder folder_;
  const Text app_ = Widen(folder_.Path());
  const std::string ini_path_ = folder_.File("Orvella.ini");
  PosixProfile profile_{CodePage("UTF-8")};
};

TEST_F(SettingsStoreTest, WithoutAFileEverySettingHasItsDefault) {
  const Settings s = Load();
  EXPECT_EQ(s.DataMode, 1);
  EXPECT_EQ(s.BgmKind, 0);
  EXPECT_EQ(s.BgmRepeat, 0);
  EXPECT_EQ(s.BgmFile, u"");
  EXPECT_EQ(s.BgmDir, app_);
  EXPECT_EQ(s.IniFile, app_ + u"/Orvella.ini");
}

// An empty text gives the default of 1; one that is no 16-bit number after
// rounding down leaves the 0 the value starts with.
TEST_F(SettingsStoreTest, NumbersAreReadInDecimalAndRoundedDown) {
  struct Case {
    std::optional<std::string> text;  // nothing: no such key
    num::Integer data_mode;
    // clang-format off
  } cases[] = {
      {std::nullopt, 1}, {"", 1},          {" 1", 1},         {"1", 1},
      {"0", 0},          {"7", 7},         {"+3", 3},         {"-1", -1},
      {"1.9", 1},        {"2.9", 2},       {"-0.5", -1},      {"-2.1", -3},
      {".5", 0},         {"1.", 1},        {"32767", 32767},  {"32767.9", 32767},
      {"-32768", -32768}, {"40000", 0},    {"32768", 0},      {"-32769", 0},
      {"-32768.5", 0},   {"abc", 0},       {"1e3", 0},        {"1 2", 0},
      {"0x10", 0},       {"1,5", 0},       {"- 1", 0},        {"1.2.3", 0},
      {".", 0},          {"-", 0},         {"+-1", 0},        {"--1", 0},
      {"-.5", -1},       {"1-", 0},        {"１", 0},         {std::string(300, '9'), 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Settings s = LoadWith(c.text ? Entry(kDataMode, *c.text) : "");
    EXPECT_EQ(s.DataMode, c.data_mode) << (c.text ? *c.text : "(no key)");
  }
}

TEST_F(SettingsStoreTest, TheMusicSettingsReadTheSameWayWithADefaultOf0) {
  struct Case {
    std::string entries;
    num::Integer bgm_kind;
    num::Integer bgm_repeat;
  } cases[] = {
      {"", 0, 0},
      {Entry(kBgmKind, " 1") + Entry(kBgmRepeat, " 12"), 1, 12},
      {Entry(kBgmKind, "") + Entry(kBgmRepeat, ""), 0, 0},
      {Entry(kBgmKind, "7"), 7, 0},  // no music plays, but the value stays
      {Entry(kBgmKind, "1.5") + Entry(kBgmRepeat, "-0.5"), 1, -1},
      {Entry(kBgmKind, "x") + Entry(kBgmRepeat, "99999"), 0, 0},
  };
  for (const auto& c : cases) {
    const Settings s = LoadWith(c.entries);
    EXPECT_EQ(s.BgmKind, c.bgm_kind) << c.entries;
    EXPECT_EQ(s.BgmRepeat, c.bgm_repeat) << c.entries;
  }
}

TEST_F(SettingsStoreTest, AMusicFileCountsOnlyWhenItCanBeOpened) {
  const std::string music = MakeFile("a.mp3");
  std::filesystem::create_directory(folder_.File("folder.mp3"));
  const Text folder = Widen(folder_.Path());
  struct Case {
    const char* name;
    std::string entries;
    num::Integer bgm_kind;
    Text bgm_file;
    Text bgm_dir;
  } cases[] = {
      {"file 2, no path", Entry(kBgmKind, " 2"), 0, u"", app_},
      {"file 2, empty path", Entry(kBgmKind, " 2") + Entry(kBgmFile, ""), 0, u"", app_},
      {"file 2, the file", Entry(kBgmKind, " 2") + Entry(kBgmFile, music), 2, Widen(music), folder},
      {"file 2, gone", Entry(kBgmKind, " 2") + Entry(kBgmFile, music + "x"), 0, u"", app_},
      {"file 2, a folder", Entry(kBgmKind, " 2") + Entry(kBgmFile, folder_.File("folder.mp3")), 0,
       u"", app_},
      {"CD, gone", Entry(kBgmKind, " 1") + Entry(kBgmFile, music + "x"), 1, u"", app_},
      {"CD, the file", Entry(kBgmKind, " 1") + Entry(kBgmFile, music), 1, Widen(music), folder},
      {"kind 7, gone", Entry(kBgmKind, " 7") + Entry(kBgmFile, music + "x"), 7, u"", app_},
  };
  for (const auto& c : cases) {
    const std::string file = "[Section]\r\n" + c.entries;
    WriteBytes(ini_path_, file);
    const Settings s = Load();
    EXPECT_EQ(s.BgmKind, c.bgm_kind) << c.name;
    EXPECT_EQ(s.BgmFile, c.bgm_file) << c.name;
    EXPECT_EQ(s.BgmDir, c.bgm_dir) << c.name;
    EXPECT_EQ(ReadBytes(ini_path_), file) << c.name << ": reading changed the file";
  }
}

// The first 255 bytes of a longer path are what the file gives, and they are
// kept only if they name a file themselves.
TEST_F(SettingsStoreTest, AMusicPathIsCutTo255Bytes) {
  const std::size_t name_length = 255 - folder_.Path().size() - 1;
  const std::string cut = MakeFile(std::string(name_length, 'm'));
  ASSERT_EQ(cut.size(), 255u);
  const std::string longer = cut + std::string(45, 'm');

  Settings s = LoadWith(Entry(kBgmKind, " 2") + Entry(kBgmFile, longer));
  EXPECT_EQ(s.BgmFile, Widen(cut));
  EXPECT_EQ(s.BgmKind, 2);

  std::filesystem::remove(cut);
  s = LoadWith(Entry(kBgmKind, " 2") + Entry(kBgmFile, longer));
  EXPECT_EQ(s.BgmFile, u"");
  EXPECT_EQ(s.BgmKind, 0);
}

// The chooser opens in "/" for it, not in the current folder.
TEST_F(SettingsStoreTest, AMusicFileInTheRootFolderHasTheRootAsItsFolder) {
  const std::string music = "/orvella-settings-test-" + std::to_string(::getpid()) + ".mp3";
  if (!std::ofstream(music).good()) GTEST_SKIP() << "the root folder is not writable";
  const Settings s = LoadWith(Entry(kBgmKind, " 2") + Entry(kBgmFile, music));
  std::filesystem::remove(music);
  EXPECT_EQ(s.BgmFile, Widen(music));
  EXPECT_EQ(s.BgmKind, 2);
  EXPECT_EQ(s.BgmDir, u"/");
}

TEST(SettingsStore, AnApplicationInTheRootFolderGetsTwoSeparators) {
  PosixProfile profile(CodePage("UTF-8"));
  Settings s;
  LoadSettings(s, profile, u"/", u"/");
  EXPECT_EQ(s.IniFile, u"//Orvella.ini");
}

// A user's own settings folder holds the file; the music chooser still starts
// beside the program when no music file is set.
TEST(SettingsStore, TheFileIsInTheSettingsFolderAndTheChooserInTheAppFolder) {
  PosixProfile profile(CodePage("UTF-8"));
  Settings s;
  LoadSettings(s, profile, u"/home/u/.config/orvella", u"/opt/orvella");
  EXPECT_EQ(s.IniFile, u"/home/u/.config/orvella/Orvella.ini");
  EXPECT_EQ(s.BgmDir, u"/opt/orvella");
}

// Nothing is read from or written to a file at the top of the file system.
TEST(SettingsStore, AFolderThatCouldNotBeKnownGivesNoSettingsFile) {
  const bool was_there = std::filesystem::exists("/Orvella.ini");
  PosixProfile profile(CodePage("UTF-8"));
  Settings s;
  LoadSettings(s, profile, u"", u"");
  EXPECT_EQ(s.IniFile, u"");
  EXPECT_EQ(s.DataMode, 1);
  EXPECT_EQ(s.BgmKind, 0);
  EXPECT_EQ(s.BgmDir, u"");
  WriteIniValue(profile, kSettingsSection, kDataModeKey, u" 0", s.IniFile);
  if (!was_there) {
    EXPECT_FALSE(std::filesystem::exists("/Orvella.ini"));
  }
}

// The program sits in a folder whose name is not text of the locale's code
// page: its settings file is read from and written to that very folder.
struct FolderCase {
  const char* name;
  const char* charset;
  std::string folder;  // the name's bytes
  std::string ini;     // "[Section]" and 惑星ﾃﾞｰﾀ= 0 in the code page
};

// The case prints as its name in the test's description.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class SettingsInAFolderOfAnyName : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SettingsInAFolderOfAnyName, AreReadAndWrittenThere) {
  const FolderCase& c = GetParam();
  TempFolder parent;
  const std::string folder = parent.File(c.folder);
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  WriteBytes(folder + "/Orvella.ini", c.ini);
  const CodePage code_page(c.charset);
  PosixProfile profile(code_page);

  Settings s;
  const Text app = FolderOfProgram(folder + "/orvella", code_page);
  LoadSettings(s, profile, app, app);
  EXPECT_EQ(code_page.EncodePath(s.IniFile), folder + "/Orvella.ini");
  EXPECT_EQ(s.DataMode, 0);

  WriteIniValue(profile, kSettingsSection, kBgmKindKey, u" 1", s.IniFile);
  const auto bgm_kind = code_page.Encode(kBgmKindKey);
  ASSERT_TRUE(bgm_kind.has_value());
  EXPECT_EQ(ReadBytes(folder + "/Orvella.ini"), c.ini + *bgm_kind + "= 1\r\n");
  EXPECT_EQ(parent.Names(), std::set<std::string>{c.folder});
}

const std::string kDataOffUtf8 =
    "[Section]\r\n\xE6\x83\x91\xE6\x98\x9F\xEF\xBE\x83\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x80= 0\r\n";
const std::string kDataOffShiftJis = "[Section]\r\n\x98\x66\x90\xAF\xC3\xDE\xB0\xC0= 0\r\n";

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsInAFolderOfAnyName,
    // clang-format off
    ::testing::Values(
        FolderCase{"shift_jis_name_in_utf8", "UTF-8", "\x90\xDD\x92\xE8", kDataOffUtf8},  // 設定
        FolderCase{"utf8_name_in_shift_jis", "SHIFT_JIS", "\xE8\xA8\xAD\xE5\xAE\x9A",
                   kDataOffShiftJis},
        FolderCase{"invalid_utf8_in_utf8", "UTF-8", "a\xFF\xC0\xAF", kDataOffUtf8},
        FolderCase{"invalid_shift_jis_in_shift_jis", "SHIFT_JIS", "a\x80\xA0\x81", kDataOffShiftJis},
        FolderCase{"utf8_name_in_utf8", "UTF-8", "\xE8\xA8\xAD\xE5\xAE\x9A", kDataOffUtf8}),
    // clang-format on
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(SettingsStore, FolderOfPathEndsBeforeTheLastSeparator) {
  struct Case {
    Text path;
    Text folder;
    // clang-format off
  } cases[] = {
#ifdef _WIN32
      {u"C:\\Music\\a.mp3", u"C:\\Music"}, {u"C:\\a.mp3", u"C:"},
      {u"D:a.mp3", u"D:"},                 {u"\\\\host\\share\\a.wav", u"\\\\host\\share"},
      {u"C:\\Music\\", u"C:\\Music"},      {u"a.mp3", u""},
      {u"", u""},                          {u"\\a.mp3", u"\\"},
#else
      {u"/home/u/a.mp3", u"/home/u"},   {u"/a.mp3", u"/"},  // the root
      {u"/", u"/"},
      {u"/home/u/", u"/home/u"},        {u"/home//a.mp3", u"/home/"},
      {u"//a.mp3", u"/"},               {u"music/a.mp3", u"music"},
      {u"a.mp3", u""},                  {u"", u""},
      {u"/home/u/曲.mp3", u"/home/u"},  {u"/m/C:a.mp3", u"/m"},  // ":" is no separator
      {u"C:\\Music\\a.mp3", u""},       // nor is "\"
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder);
  }
}

TEST_F(SettingsStoreTest, FileExistsOnlyForWhatOpensForReading) {
  const Text music = Widen(MakeFile("a.mp3"));
  struct Case {
    Text path;
    bool exists;
  } cases[] = {
      {music, true},       {music + u"/", true},         {music + u"//", false},
      {app_, false},       {app_ + u"/", false},         {music + u"x", false},
      {u"", false},        {u"/", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(profile_, c.path), c.exists);
  }
}

TEST(SettingsStore, SignPositionFormPutsABlankOrAMinusBeforeTheDigits) {
  struct Case {
    num::Integer value;
    Text form;
  } cases[] = {
      {0, u" 0"}, {1, u" 1"}, {12, u" 12"}, {-3, u"-3"}, {32767, u" 32767"}, {-32768, u"-32768"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignPositionForm(c.value), c.form);
  }
}

// The dialog's Save writes the four keys; the next start reads them back.
TEST(SettingsStore, AllFourKeysReadBackAsWrittenInUtf8AndShiftJis) {
  struct Case {
    const char* charset;
    std::string music_name;  // in the code page
    std::string file_text;   // without the music folder's path
  } cases[] = {
      {"UTF-8", "\xE6\x9B\xB2.mp3",  // 曲.mp3
       "[Section]\r\n"
       "\xE6\x83\x91\xE6\x98\x9F\xEF\xBE\x83\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x80= 0\r\n"
       "BGM\xE5\x8C\xBA\xE5\x88\x86= 2\r\n"
       "BGM\xEF\xBE\x98\xEF\xBE\x8B\xEF\xBE\x9F\xEF\xBD\xB0\xEF\xBE\x84=-12\r\n"
       "BGM\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99=%s\r\n"},
      {"SHIFT_JIS", "\x8B\xC8.mp3",
       "[Section]\r\n"
       "\x98\x66\x90\xAF\xC3\xDE\xB0\xC0= 0\r\n"
       "BGM\x8B\xE6\x95\xAA= 2\r\n"
       "BGM\xD8\xCB\xDF\xB0\xC4=-12\r\n"
       "BGM\xCC\xA7\xB2\xD9=%s\r\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string music = folder.File(c.music_name);
    WriteBytes(music, "music");
    PosixProfile profile{CodePage(c.charset)};
    const Text app = Widen(folder.Path());
    Settings saved{.DataMode = 0, .BgmKind = 2, .BgmRepeat = -12, .BgmFile = app + u"/曲.mp3"};
    saved.IniFile = app + u"/Orvella.ini";

    WriteIniValue(profile, kSettingsSection, kDataModeKey, SignPositionForm(saved.DataMode),
                  saved.IniFile);
    WriteIniValue(profile, kSettingsSection, kBgmKindKey, SignPositionForm(saved.BgmKind),
                  saved.IniFile);
    WriteIniValue(profile, kSettingsSection, kBgmRepeatKey, SignPositionForm(saved.BgmRepeat),
                  saved.IniFile);
    WriteIniValue(profile, kSettingsSection, kBgmFileKey, saved.BgmFile, saved.IniFile);

    std::string expected = c.file_text;
    expected.replace(expected.find("%s"), 2, music);
    EXPECT_EQ(ReadBytes(folder.File("Orvella.ini")), expected) << c.charset;

    Settings loaded;
    LoadSettings(loaded, profile, app, app);
    EXPECT_EQ(loaded.DataMode, saved.DataMode) << c.charset;
    EXPECT_EQ(loaded.BgmKind, saved.BgmKind) << c.charset;
    EXPECT_EQ(loaded.BgmRepeat, saved.BgmRepeat) << c.charset;
    EXPECT_EQ(loaded.BgmFile, saved.BgmFile) << c.charset;
    EXPECT_EQ(loaded.BgmDir, app) << c.charset;
  }
}

}  // namespace
}  // namespace orvella
   // clang-format on
