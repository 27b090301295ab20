// The user's settings folder does not exist before the first save: the write
// makes it, and only it.
#include "toolkit/posix/settings_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolkit/posix/tests/temp_folder.h"

namespace tk::posix {
namespace {

using testing::Widen;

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
  EXPECT_EQ(std::filesystem::status(folder_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST_F(SettingsProfileTest, NoOtherFolderIsMade) {
  EXPECT_FALSE(profile_.WriteString(u"Section", u"Key", u"1", Widen(folder_ + "/a/Orvella.ini")));
  EXPECT_FALSE(profile_.WriteString(u"Section", u"Key", u"1",
                                    Widen(config_.File("orvellax/Orvella.ini"))));
  EXPECT_FALSE(std::filesystem::exists(config_.File("orvellax")));
}

}  // namespace
}  // namespace tk::posix
