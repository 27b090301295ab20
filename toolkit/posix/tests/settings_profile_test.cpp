// The user's settings folder does not exist before the first save, nor, on a
// new account, the folders above it: the write makes every one of them, and
// no other folder.
#include "toolkit/posix/settings_profile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "toolkit/posix/tests/temp_folder.h"

namespace tk::posix {
namespace {

using testing::Widen;

namespace fs = std::filesystem;

fs::perms PermissionsOf(const std::string& path) {
  return fs::status(path).permissions() & fs::perms::all;
}

class SettingsProfileTest : public ::testing::Test {
 protected:
  testing::TempFolder config_;
  const std::string folder_ = config_.File("orvella");
  SettingsProfile profile_{Widen(folder_), CodePage("UTF-8")};
};

TEST_F(SettingsProfileTest, AWriteMakesTheSettingsFolder) {
  EXPECT_TRUE(profile_.WriteString(u"Section", u"Key", u"1", Widen(folder_ + "/Orvella.ini")));
  EXPECT_EQ(testing::ReadBytes(folder_ + "/Orvella.ini"), "[Section]\r\nKey=1\r\n");
  EXPECT_EQ(profile_.ReadString(u"Section", u"Key", Widen(folder_ + "/Orvella.ini")), u"1");
  EXPECT_EQ(PermissionsOf(folder_), fs::perms::owner_all);
}

// ~/.config missing, or XDG_CONFIG_HOME naming a folder not yet made.
TEST_F(SettingsProfileTest, AWriteMakesEveryMissingFolderAboveItEach0700) {
  const std::string above = config_.File("home");
  const std::string folder = above + "/.config/orvella";
  SettingsProfile profile{Widen(folder), CodePage("UTF-8")};
  EXPECT_TRUE(profile.WriteString(u"Section", u"Key", u"1", Widen(folder + "/Orvella.ini")));
  EXPECT_EQ(testing::ReadBytes(folder + "/Orvella.ini"), "[Section]\r\nKey=1\r\n");
  for (const std::string& made : {above, above + "/.config", folder}) {
    EXPECT_EQ(PermissionsOf(made), fs::perms::owner_all) << made;
  }
}

// The folders that were there keep their permissions.
TEST_F(SettingsProfileTest, TheFoldersThatExistStayAsTheyAre) {
  fs::permissions(config_.Path(),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_TRUE(profile_.WriteString(u"Section", u"Key", u"1", Widen(folder_ + "/Orvella.ini")));
  EXPECT_EQ(PermissionsOf(config_.Path()),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A file where a folder should be stops the write, which says why.
TEST_F(SettingsProfileTest, AFileInTheWayOfAFolderStopsTheWrite) {
  testing::WriteBytes(config_.File("file"), "");
  const std::string folder = config_.File("file/orvella");
  SettingsProfile profile{Widen(folder), CodePage("UTF-8")};
  EXPECT_FALSE(profile.WriteString(u"Section", u"Key", u"1", Widen(folder + "/Orvella.ini")));
  EXPECT_EQ(errno, ENOTDIR);
}

TEST_F(SettingsProfileTest, NoOtherFolderIsMade) {
  EXPECT_FALSE(profile_.WriteString(u"Section", u"Key", u"1", Widen(folder_ + "/a/Orvella.ini")));
  EXPECT_FALSE(
      profile_.WriteString(u"Section", u"Key", u"1", Widen(config_.File("orvellax/Orvella.ini"))));
  EXPECT_FALSE(fs::exists(config_.File("orvellax")));
  EXPECT_FALSE(fs::exists(folder_ + "/a"));
}

}  // namespace
}  // namespace tk::posix
