// Whatever goes wrong during a write, the file holds either its old bytes or
// all of the new ones, no half-written file is left beside it, and the result
// names the reason, for the user to be told.
#include "toolkit/posix/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "toolkit/posix/tests/temp_folder.h"

namespace tk::posix {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

mode_t PermissionsOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  ReplaceFileTest() { WriteBytes(file_, "old"); }

  TempFolder folder_;
  const std::string file_ = folder_.File("Orvella.ini");
};

TEST_F(ReplaceFileTest, NewBytesReplaceTheOld) {
  EXPECT_TRUE(ReplaceFile(file_, "new bytes"));
  EXPECT_EQ(ReadBytes(file_), "new bytes");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
}

TEST_F(ReplaceFileTest, ANewFileIsCreated) {
  EXPECT_TRUE(ReplaceFile(folder_.File("new.ini"), "bytes"));
  EXPECT_EQ(ReadBytes(folder_.File("new.ini")), "bytes");
}

TEST_F(ReplaceFileTest, PermissionsFollowTheUmaskForANewFileAndStayForAnOldOne) {
  const mode_t saved = ::umask(022);
  ASSERT_EQ(::chmod(file_.c_str(), 0666), 0);  // more than the umask lets a new file have
  EXPECT_TRUE(ReplaceFile(file_, "new"));
  EXPECT_TRUE(ReplaceFile(folder_.File("new.ini"), "new"));
  ::umask(saved);
  EXPECT_EQ(PermissionsOf(file_), 0666u);
  EXPECT_EQ(PermissionsOf(folder_.File("new.ini")), 0644u);
}

// Short writes and interruptions are the normal life of write(2).
TEST_F(ReplaceFileTest, WritesInPiecesAndAfterInterruptions) {
  FileCalls calls;
  calls.write = [](int fd, const void* data, std::size_t) -> ssize_t {
    static bool interrupted = false;
    interrupted = !interrupted;
    if (interrupted) {
      errno = EINTR;
      return -1;
    }
    return ::write(fd, data, 1);
  };
  EXPECT_TRUE(ReplaceFile(file_, "[Section]\r\nkey=v\r\n", calls));
  EXPECT_EQ(ReadBytes(file_), "[Section]\r\nkey=v\r\n");
}

TEST_F(ReplaceFileTest, AFullDiskLeavesTheOldFile) {
  FileCalls calls;
  calls.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
    static bool started = false;
    started = !started;
    if (started) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
  };
  EXPECT_EQ(ReplaceFile(file_, "new bytes", calls).error, ENOSPC);
  EXPECT_EQ(ReadBytes(file_), "old");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
}

TEST_F(ReplaceFileTest, AFailedRenameLeavesTheOldFile) {
  FileCalls calls;
  calls.rename = [](const char*, const char*) {
    errno = EXDEV;
    return -1;
  };
  EXPECT_EQ(ReplaceFile(file_, "new bytes", calls).error, EXDEV);
  EXPECT_EQ(ReadBytes(file_), "old");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
}

// The program dies after the new file is written and before it takes the old
// one's place: the old file is whole, and the next write is not hindered by
// what was left behind.
TEST_F(ReplaceFileTest, ACrashBeforeTheRenameLeavesTheOldFile) {
  FileCalls calls;
  calls.rename = [](const char*, const char*) -> int { std::_Exit(0); };
  EXPECT_EXIT(ReplaceFile(file_, "new bytes", calls), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(file_), "old");
  const std::set<std::string> left = folder_.Names();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ReadBytes(folder_.File(*left.rbegin())), "new bytes");  // the temporary file

  EXPECT_TRUE(ReplaceFile(file_, "newer"));
  EXPECT_EQ(ReadBytes(file_), "newer");
}

TEST_F(ReplaceFileTest, ATemporaryNameAlreadyTakenIsPassedOver) {
  const std::string taken = file_ + ".tmp-" + std::to_string(::getpid()) + "-0";
  WriteBytes(taken, "left over");
  EXPECT_TRUE(ReplaceFile(file_, "new"));
  EXPECT_EQ(ReadBytes(file_), "new");
  EXPECT_EQ(ReadBytes(taken), "left over");
}

TEST_F(ReplaceFileTest, AFolderInThePlaceOfTheFileStays) {
  const std::string target = folder_.File("folder");
  std::filesystem::create_directory(target);
  EXPECT_FALSE(ReplaceFile(target, "new"));
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"Orvella.ini", "folder"}));
}

TEST_F(ReplaceFileTest, AMissingFolderCreatesNothing) {
  EXPECT_EQ(ReplaceFile(folder_.File("missing/Orvella.ini"), "new").error, ENOENT);
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
}

// Windows does not write a read-only file. Mode 0444 has no write bit for
// anyone, which stops root too here (the tests may run as root); a file only
// its owner may write stops the others through the permissions themselves.
TEST_F(ReplaceFileTest, AFileWithoutWritePermissionStaysAsItWas) {
  for (const mode_t mode : {0444, 0400, 0555, 0000}) {
    ASSERT_EQ(::chmod(file_.c_str(), mode), 0);
    EXPECT_EQ(ReplaceFile(file_, "new").error, EACCES) << std::oct << mode;
    EXPECT_EQ(PermissionsOf(file_), mode);
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);  // so that a user other than root can look
    EXPECT_EQ(ReadBytes(file_), "old") << std::oct << mode;
  }
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
  EXPECT_TRUE(ReplaceFile(file_, "new"));
}

TEST_F(ReplaceFileTest, AFileThePermissionsDoNotLetTheUserWriteStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a file whatever its owner's bits";
  ASSERT_EQ(::chmod(file_.c_str(), 0464), 0);  // the group may write it, its owner may not
  EXPECT_FALSE(ReplaceFile(file_, "new"));
  ::chmod(file_.c_str(), 0644);
  EXPECT_EQ(ReadBytes(file_), "old");
}

bool IsLink(const std::string& path) { return std::filesystem::is_symlink(path); }

// The link stays a link to the same file, whose contents are replaced beside
// it: the temporary file goes into the target's folder, not the link's.
TEST_F(ReplaceFileTest, ALinkKeepsPointingAtItsTargetWhichGetsTheBytes) {
  const TempFolder elsewhere;
  const std::string target = elsewhere.File("real.ini");
  WriteBytes(target, "old");
  struct Case {
    const char* name;
    std::string link_text;
  } cases[] = {{"absolute", target},
               {"relative",
                "../" + std::filesystem::path(elsewhere.Path()).filename().string() + "/real.ini"}};
  for (const auto& c : cases) {
    const std::string link = folder_.File(std::string("link-") + c.name + ".ini");
    ASSERT_EQ(::symlink(c.link_text.c_str(), link.c_str()), 0);
    EXPECT_TRUE(ReplaceFile(link, c.name)) << c.name;
    EXPECT_TRUE(IsLink(link)) << c.name;
    EXPECT_EQ(std::filesystem::read_symlink(link), c.link_text) << c.name;
    EXPECT_EQ(ReadBytes(target), c.name) << c.name;
    EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"real.ini"}) << c.name;
  }
}

TEST_F(ReplaceFileTest, AChainOfLinksAndADanglingLinkLeadToTheLastName) {
  const std::string last = folder_.File("last.ini");
  ASSERT_EQ(::symlink("last.ini", folder_.File("middle.ini").c_str()), 0);
  ASSERT_EQ(::symlink("middle.ini", folder_.File("first.ini").c_str()), 0);
  EXPECT_TRUE(ReplaceFile(folder_.File("first.ini"), "new"));  // last.ini did not exist
  EXPECT_EQ(ReadBytes(last), "new");
  EXPECT_TRUE(IsLink(folder_.File("first.ini")));
  EXPECT_TRUE(IsLink(folder_.File("middle.ini")));
  EXPECT_FALSE(IsLink(last));
}

TEST_F(ReplaceFileTest, ALinkToAReadOnlyFileChangesNothing) {
  const std::string target = folder_.File("real.ini");
  WriteBytes(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  ASSERT_EQ(::symlink("real.ini", folder_.File("link.ini").c_str()), 0);
  EXPECT_FALSE(ReplaceFile(folder_.File("link.ini"), "new"));
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_TRUE(IsLink(folder_.File("link.ini")));
}

TEST_F(ReplaceFileTest, ALoopOfLinksIsNotWritten) {
  ASSERT_EQ(::symlink("b.ini", folder_.File("a.ini").c_str()), 0);
  ASSERT_EQ(::symlink("a.ini", folder_.File("b.ini").c_str()), 0);
  EXPECT_EQ(ReplaceFile(folder_.File("a.ini"), "new").error, ELOOP);
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"Orvella.ini", "a.ini", "b.ini"}));
}

}  // namespace
}  // namespace tk::posix
