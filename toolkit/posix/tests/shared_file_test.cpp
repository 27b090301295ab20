// A settings file where other users can reach it: a program folder several
// users write into, a sticky shared folder, a user's home that root saves in.
// A save by one user never hands another user's file, or root's power, to
// someone else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "toolkit/posix/settings_profile.h"
#include "toolkit/posix/tests/other_users.h"
#include "toolkit/posix/tests/temp_folder.h"

namespace tk::posix {
namespace {

using testing::ReadBytes;
using testing::SharedFolder;
using testing::User;
using testing::UserNamed;
using testing::Widen;
using testing::WriteBytes;

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// Root, nobody, and a third user for the files neither of them owns.
class SharedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other users";
    const auto nobody = UserNamed("nobody");
    const auto daemon = UserNamed("daemon");
    if (!nobody || !daemon) GTEST_SKIP() << "the system has no user nobody or daemon";
    nobody_ = *nobody;
    other_ = *daemon;
    // Only now: a user other than root may not reach the tool to copy.
    shared_ = std::make_unique<SharedFolder>();
  }

  // A file with these bytes, owner and mode.
  std::string Plant(const std::string& path, const User& owner, mode_t mode) const {
    WriteBytes(path, "old");
    EXPECT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }

  const User root_{0, 0};
  User nobody_{};
  User other_{};
  std::unique_ptr<SharedFolder> shared_;
};

// Whoever saves, the result never runs as anyone but its caller: a program
// copied under the settings file's name keeps its owner and its rwx bits only.
TEST_F(SharedFileTest, AReplacementNeverCarriesTheSetIdOrStickyBits) {
  const std::string folder = shared_->Folder("program", nobody_, 0755);
  const struct {
    mode_t mode;
    mode_t kept;
  } cases[] = {{04777, 0777}, {02755, 0755}, {06755, 0755}, {01777, 0777}, {07644, 0644}};
  for (const User& writer : {root_, nobody_}) {
    for (const auto& c : cases) {
      const std::string file = Plant(folder + "/Orvella.ini", nobody_, c.mode);
      ASSERT_EQ(StatusOf(file).st_mode & 07777, c.mode);
      EXPECT_EQ(shared_->ReplaceAs(writer, file, "new"), 0) << std::oct << c.mode;
      const struct stat status = StatusOf(file);
      EXPECT_EQ(status.st_mode & 07777, c.kept) << writer.uid << " " << std::oct << c.mode;
      EXPECT_EQ(status.st_uid, nobody_.uid) << std::oct << c.mode;
      EXPECT_EQ(ReadBytes(file), "new");
    }
  }
}

// The kernel's rule for links in sticky folders anyone may write into: a link
// there is followed only when it is the writer's own or the folder owner's.
TEST_F(SharedFileTest, ALinkInAStickyFolderIsFollowedOnlyWhereTheKernelsRuleWould) {
  struct Case {
    const char* name;
    const User& writer;
    mode_t folder_mode;
    const User& folder_owner;
    const User& link_owner;
    bool followed;
  } cases[] = {
      {"root, nobody's link in root's /tmp", root_, 01777, root_, nobody_, false},
      {"root, own link in /tmp", root_, 01777, root_, root_, true},
      {"root, the folder owner's link", root_, 01777, nobody_, nobody_, true},
      {"root, not sticky", root_, 0777, root_, nobody_, true},
      {"root, sticky, not world-writable", root_, 01775, root_, nobody_, true},
      {"root, a plain folder", root_, 0755, root_, nobody_, true},
      {"nobody, a third user's link", nobody_, 01777, root_, other_, false},
      {"nobody, a third user's link, folder of a third", nobody_, 01777, other_, root_, false},
      {"nobody, own link", nobody_, 01777, root_, nobody_, true},
      {"nobody, the folder owner's link", nobody_, 01777, root_, root_, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string tag = std::to_string(n++);
    // The target lies where its owner, the writer, may make the temporary file.
    const std::string targets = shared_->Folder("targets" + tag, c.writer, 0755);
    const std::string target = Plant(targets + "/real.ini", c.writer, 0644);
    const std::string links = shared_->Folder("links" + tag, c.folder_owner, c.folder_mode);
    const std::string link = links + "/Orvella.ini";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner.uid, c.link_owner.gid), 0);

    EXPECT_EQ(shared_->ReplaceAs(c.writer, link, "new"), c.followed ? 0 : EACCES) << c.name;
    EXPECT_EQ(ReadBytes(target), c.followed ? "new" : "old") << c.name;
    EXPECT_TRUE(S_ISLNK(StatusOf(link).st_mode)) << c.name;
  }
}

// A link in the middle of a chain is held to the rule as the first one is.
TEST_F(SharedFileTest, APlantedLinkFurtherDownAChainStopsTheWrite) {
  const std::string target = Plant(shared_->File("real.ini"), root_, 0600);
  const std::string sticky = shared_->Folder("sticky", root_, 01777);
  ASSERT_EQ(::symlink(target.c_str(), (sticky + "/planted.ini").c_str()), 0);
  ASSERT_EQ(::lchown((sticky + "/planted.ini").c_str(), nobody_.uid, nobody_.gid), 0);
  const std::string own = shared_->File("Orvella.ini");
  ASSERT_EQ(::symlink((sticky + "/planted.ini").c_str(), own.c_str()), 0);
  EXPECT_EQ(shared_->ReplaceAs(root_, own, "new"), EACCES);
  EXPECT_EQ(ReadBytes(target), "old");
}

// Root saving with a user's HOME leaves the file the user's, so that the
// user's own later saves go on; a user who cannot give the new file the old
// one's owner and group leaves the file alone.
TEST_F(SharedFileTest, AReplacementKeepsTheOwnerAndGroupOrTheFileStays) {
  const struct Case {
    const char* name;
    const User& writer;
    const User& file_owner;
    gid_t file_group;
    mode_t mode;
    int error;
  } cases[] = {
      {"root saves nobody's file", root_, nobody_, nobody_.gid, 0644, 0},
      {"root saves a file of another group", root_, nobody_, other_.gid, 0640, 0},
      {"nobody saves its own file", nobody_, nobody_, nobody_.gid, 0644, 0},
      {"nobody saves a third user's file it may write", nobody_, other_, nobody_.gid, 0666, EPERM},
      {"nobody saves its file of a group it is not in", nobody_, nobody_, other_.gid, 0666, EPERM},
      {"nobody saves its file the group may write, its owner not", nobody_, nobody_, nobody_.gid,
       0464, EACCES},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A folder the writer may make the temporary file in.
    const std::string folder = shared_->Folder("home" + std::to_string(n++), c.writer, 0755);
    const std::string file = Plant(folder + "/Orvella.ini", c.file_owner, c.mode);
    ASSERT_EQ(::chown(file.c_str(), c.file_owner.uid, c.file_group), 0);
    EXPECT_EQ(shared_->ReplaceAs(c.writer, file, "new"), c.error) << c.name;
    const struct stat status = StatusOf(file);
    EXPECT_EQ(status.st_uid, c.file_owner.uid) << c.name;
    EXPECT_EQ(status.st_gid, c.file_group) << c.name;
    EXPECT_EQ(status.st_mode & 07777, c.mode) << c.name;
    EXPECT_EQ(ReadBytes(file), c.error == 0 ? "new" : "old") << c.name;
  }
}

TEST_F(SharedFileTest, AfterRootsSaveTheUsersOwnSaveGoesOn) {
  const std::string home = shared_->Folder("home", nobody_, 0755);
  const std::string file = Plant(home + "/Orvella.ini", nobody_, 0644);
  ASSERT_EQ(shared_->ReplaceAs(root_, file, "root's"), 0);
  EXPECT_EQ(shared_->ReplaceAs(nobody_, file, "nobody's"), 0);
  EXPECT_EQ(ReadBytes(file), "nobody's");
}

// Root saving with a user's HOME makes the file in the user's folder: it is
// the user's, for the user's own later saves to go on.
TEST_F(SharedFileTest, ANewFileMadeByRootInAnotherUsersFolderIsThatUsers) {
  const struct Case {
    const char* name;
    const User& writer;
    const User& folder_owner;
    mode_t folder_mode;
    const User& file_owner;
  } cases[] = {
      {"root in nobody's folder", root_, nobody_, 0755, nobody_},
      {"root in a third user's folder", root_, other_, 0755, other_},
      {"root in its own folder", root_, root_, 0755, root_},
      {"nobody in root's folder anyone may write", nobody_, root_, 0777, nobody_},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string folder =
        shared_->Folder("new" + std::to_string(n++), c.folder_owner, c.folder_mode);
    const std::string file = folder + "/Orvella.ini";
    EXPECT_EQ(shared_->ReplaceAs(c.writer, file, "new"), 0) << c.name;
    const struct stat status = StatusOf(file);
    EXPECT_EQ(status.st_uid, c.file_owner.uid) << c.name;
    EXPECT_EQ(status.st_gid, c.file_owner.gid) << c.name;
    EXPECT_EQ(shared_->ReplaceAs(c.file_owner, file, "newer"), 0) << c.name;
    EXPECT_EQ(ReadBytes(file), "newer") << c.name;
  }
}

// So are the settings folders root makes there: a root-owned ~/.config would
// shut the user out of every program's settings.
TEST_F(SharedFileTest, TheSettingsFoldersRootMakesInAUsersHomeAreTheUsers) {
  const std::string home = shared_->Folder("home", nobody_, 0755);
  const std::string folder = home + "/.config/orvella";
  SettingsProfile profile{Widen(folder), CodePage("UTF-8")};
  ASSERT_TRUE(profile.WriteString(u"Section", u"Key", u"1", Widen(folder + "/Orvella.ini")));
  for (const std::string& made : {home + "/.config", folder, folder + "/Orvella.ini"}) {
    const struct stat status = StatusOf(made);
    EXPECT_EQ(status.st_uid, nobody_.uid) << made;
    EXPECT_EQ(status.st_gid, nobody_.gid) << made;
  }
  EXPECT_EQ(StatusOf(folder).st_mode & 07777, 0700u);
  EXPECT_EQ(shared_->ReplaceAs(nobody_, folder + "/Orvella.ini", "nobody's"), 0);
}

}  // namespace
}  // namespace tk::posix
