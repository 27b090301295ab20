// The settings file beside the program wins; without one the settings are the
// user's, where the XDG rules put them.
#include "toolkit/posix/settings_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "toolkit/posix/tests/temp_folder.h"

namespace tk::posix {
namespace {

struct UserFolderCase {
  const char* name;
  const char* xdg_config_home;
  const char* home;
  std::string folder;
};

void PrintTo(const UserFolderCase& c, std::ostream* os) { *os << c.name; }

class UserFolder : public ::testing::TestWithParam<UserFolderCase> {};

TEST_P(UserFolder, ComesFromTheEnvironment) {
  const UserFolderCase& c = GetParam();
  EXPECT_EQ(UserSettingsFolder(c.xdg_config_home, c.home), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, UserFolder,
    ::testing::Values(UserFolderCase{"xdg_set", "/x/conf", "/home/u", "/x/conf/orvella"},
                      UserFolderCase{"xdg_unset", nullptr, "/home/u", "/home/u/.config/orvella"},
                      UserFolderCase{"xdg_empty", "", "/home/u", "/home/u/.config/orvella"},
                      UserFolderCase{"xdg_relative", "conf", "/home/u", "/home/u/.config/orvella"},
                      UserFolderCase{"home_only_relative", nullptr, "u", ""},
                      UserFolderCase{"nothing", nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class SettingsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("HOME", home_.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    Restore("HOME", saved_home_);
    Restore("XDG_CONFIG_HOME", saved_xdg_);
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  const std::optional<std::string> saved_home_ = Saved("HOME");
  const std::optional<std::string> saved_xdg_ = Saved("XDG_CONFIG_HOME");
  testing::TempFolder home_;
  testing::TempFolder program_;
  const CodePage code_page_{"UTF-8"};
};

TEST_F(SettingsFolderTest, TheUsersFolderWithoutAFileBesideTheProgram) {
  EXPECT_EQ(SettingsFolder(testing::Widen(program_.Path()), code_page_),
            testing::Widen(home_.File(".config/orvella")));
}

TEST_F(SettingsFolderTest, AFileBesideTheProgramWins) {
  testing::WriteBytes(program_.File("Orvella.ini"), "");
  EXPECT_EQ(SettingsFolder(testing::Widen(program_.Path()), code_page_),
            testing::Widen(program_.Path()));
}

}  // namespace
}  // namespace tk::posix
