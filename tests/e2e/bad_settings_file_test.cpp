// Settings files that are not what they should be: a folder in the file's
// place, a file the user may not read, a gigabyte, binary garbage, a disk
// with no room left. The saver starts on what can be read of it (the defaults
// where nothing can), and the dialog's Save either leaves the file's bytes as
// they were, saying so in a message box over the dialog, which stays open, or
// rewrites it keeping all that was there; a half-written file is never left
// behind.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "dialog_window.h"
#include "display_test.h"
#include "program.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kSettings[] = "[Section]\r\n惑星ﾃﾞｰﾀ= 0\r\nBGM区分= 1\r\n";
constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;

enum class Place { kBesideTheProgram, kUsersFolder };

enum class Save {
  kRefused,       // the file, or the folder in its place, stays as it was
  kKeepsTheRest,  // rewritten with every byte that was there, and the choice
};

// kAForeignOwner: a file that is someone else's, which only root can make.
enum class Needs { kNothing, kAnotherUser, kAForeignOwner, kASmallDisk };

struct BadSettings {
  const char* name;
  Place place;
  Needs needs;
  std::function<void(const fs::path& file)> make;
  int data_shown;   // the data option the dialog starts on: 1 by default
  int music_shown;  // and the music option: 0 by default
  Save save;
};

void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string RandomBytes(std::size_t count, std::string head = "") {
  std::mt19937 random(13);
  while (head.size() < count) head += static_cast<char>(random());
  return head;
}

// What the test compares before and after: a folder's kind and names, or a
// file's kind, size, identity and time (a rewrite renames a new file in),
// and a regular file's first megabyte.
std::string Fingerprint(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "nothing";
  std::string print = "mode " + std::to_string(status.st_mode) + " size " +
                      std::to_string(status.st_size) + " inode " + std::to_string(status.st_ino) +
                      " modified " + std::to_string(status.st_mtim.tv_sec) + "." +
                      std::to_string(status.st_mtim.tv_nsec) + "\n";
  if (S_ISDIR(status.st_mode)) {
    for (const auto& entry : fs::directory_iterator(path)) print += entry.path().string() + "\n";
    return print;
  }
  // Opening a FIFO would wait for a writer.
  if (!S_ISREG(status.st_mode)) return print;
  std::ifstream in(path, std::ios::binary);
  std::string head(1 << 20, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  return print + head.substr(0, static_cast<std::size_t>(in.gcount()));
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes to a filler file until the disk takes no more.
void FillTheDisk(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

const BadSettings kCases[] = {
    {"FolderBesideTheProgram", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) { fs::create_directory(f); }, 1, 0, Save::kRefused},
    {"FolderInTheUsersFolder", Place::kUsersFolder, Needs::kNothing,
     [](const fs::path& f) { fs::create_directories(f); }, 1, 0, Save::kRefused},
    {"Unreadable", Place::kBesideTheProgram, Needs::kAnotherUser,
     [](const fs::path& f) {
       Write(f, kSettings);
       fs::permissions(f, fs::perms::none);
     },
     1, 0, Save::kRefused},
    {"InAUsersFolderThatMayNotBeOpened", Place::kUsersFolder, Needs::kAnotherUser,
     [](const fs::path& f) {
       fs::create_directories(f.parent_path());
       Write(f, kSettings);
       fs::permissions(f.parent_path(), fs::perms::none);
     },
     1, 0, Save::kRefused},
    // Its head is read; a rewrite would have to drop the rest.
    {"GigabyteWithTheSettingsAtItsHead", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) {
       Write(f, kSettings);
       fs::resize_file(f, kGigabyte);
     },
     0, 1, Save::kRefused},
    {"BinaryGarbage", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) { Write(f, RandomBytes(65536)); }, 1, 0, Save::kKeepsTheRest},
    {"BinaryGarbageInTheUsersFolder", Place::kUsersFolder, Needs::kNothing,
     [](const fs::path& f) {
       fs::create_directories(f.parent_path());
       Write(f, RandomBytes(65536));
     },
     1, 0, Save::kKeepsTheRest},
    // UTF-16 that does not decode would not be written back as it was.
    {"BinaryGarbageAfterAUtf16Mark", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) { Write(f, RandomBytes(65536, "\xFF\xFE")); }, 1, 0, Save::kRefused},
    {"OnAFullDisk", Place::kUsersFolder, Needs::kASmallDisk,
     [](const fs::path& f) {
       fs::create_directories(f.parent_path());
       Write(f, kSettings);
       FillTheDisk(f.parent_path().parent_path());
     },
     0, 1, Save::kRefused},
    {"FirstSaveOnAFullDisk", Place::kUsersFolder, Needs::kASmallDisk,
     [](const fs::path& f) { FillTheDisk(f.parent_path().parent_path()); }, 1, 0, Save::kRefused},
    {"ReadOnly", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) {
       Write(f, kSettings);
       fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     0, 1, Save::kRefused},
    {"SomeoneElses", Place::kUsersFolder, Needs::kAForeignOwner,
     [](const fs::path& f) {
       fs::create_directories(f.parent_path());
       Write(f, kSettings);
       fs::permissions(f.parent_path(), fs::perms::owner_all | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read |
                                            fs::perms::others_exec);
     },
     0, 1, Save::kRefused},
    {"Fifo", Place::kBesideTheProgram, Needs::kNothing,
     [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, 1, 0, Save::kRefused},
    {"LinkToADevice", Place::kUsersFolder, Needs::kNothing,
     [](const fs::path& f) {
       fs::create_directories(f.parent_path());
       fs::create_symlink("/dev/null", f);
     },
     1, 0, Save::kRefused},
};

class BadSettingsFile : public DisplayTest, public testing::WithParamInterface<BadSettings> {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    home_ = FreshHome(TestName());
    folder_ = ProgramFolder(TestName());
    env_ = HomeEnv(home_);
    env_.insert(env_.end(),
                {"SDL_AUDIODRIVER=dummy", "ORVELLA_CD_DEVICE=" + folder_ + "/no drive"});
    if (GetParam().needs == Needs::kAnotherUser) TakeAnotherUser();
    if (GetParam().needs == Needs::kAForeignOwner) {
      if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to someone else";
      TakeAnotherUser();
    }
    if (GetParam().needs == Needs::kASmallDisk) MountASmallDisk();
  }

  void TearDown() override {
    if (mounted_) ::umount2((home_ / ".config").c_str(), MNT_DETACH);
  }

  // Root reads every file, whatever its permissions: the program runs as
  // nobody, for whom the file's folder and the program are still readable.
  void TakeAnotherUser() {
    if (::geteuid() != 0) return;
    if (!OnPath("setpriv")) GTEST_SKIP() << "root reads every file, and setpriv is missing";
    runner_ = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
  }

  void MountASmallDisk() {
    const fs::path at = home_ / ".config";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
      GTEST_SKIP() << "no disk to fill: mounting a tmpfs failed (" << std::strerror(errno) << ")";
    }
    mounted_ = true;
  }

  fs::path File() const {
    return GetParam().place == Place::kBesideTheProgram
               ? fs::path(folder_) / "Orvella.ini"
               : home_ / ".config" / "orvella" / "Orvella.ini";
  }

  std::unique_ptr<Process> Start(const std::string& mode, const std::string& step) {
    auto program =
        StartProgramIn(Display(), folder_, {mode}, TestName() + "." + step, env_, runner_);
    EXPECT_TRUE(program->Started());
    return program;
  }

  // The saver shows and ends on a key, reading the file and writing nothing.
  void RunTheSaver() {
    const auto saver = Start("/s", "saver");
    ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no saver window";
    ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
    EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0);
  }

  // The dialog shows the choices it read, and Save after "なし" for the data
  // ends it, or, refused, tells why in a message box with the dialog still
  // open, for Cancel to end it.
  void SaveFromTheDialog() {
    const auto dialog = Start("/c", "dialog");
    const auto window = WaitForVisibleWindow(Display(), kDialogTitle, *dialog);
    ASSERT_TRUE(window) << "no dialog window";
    const QRect client = WindowPlace(Display(), *window);
    const std::optional<QImage> shot =
        WaitUntilDialogDrawn(Display(), client, TestName() + ".dialog");
    ASSERT_TRUE(shot) << "the dialog was not drawn";
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(ShowsChosenMark(*shot, kDataMarks[i].translated(client.topLeft())),
                i == GetParam().data_shown)
          << "data option " << i;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ShowsChosenMark(*shot, kMusicMarks[i].translated(client.topLeft())),
                i == GetParam().music_shown)
          << "music option " << i;
    }
    ASSERT_TRUE(ClickAt(Display(), kDataOff.translated(client.topLeft())));
    ASSERT_TRUE(ClickAt(Display(), kSaveButton.translated(client.topLeft())));
    if (GetParam().save == Save::kRefused) {
      const auto box = WaitForAnotherVisibleWindow(Display(), kDialogTitle, *window, *dialog);
      ASSERT_TRUE(box) << "no message box";
      ASSERT_TRUE(WaitForMessageBox(Display(), *box, TestName() + ".refused"));
      EXPECT_FALSE(dialog->WaitFor(milliseconds(0))) << "the dialog closed";
      // OK, which has the focus, closes the box; while it is open the dialog
      // takes no click.
      ASSERT_TRUE(Xdotool(Display(), {"key", "Return"}));
      ASSERT_TRUE(WaitUntilGone(Display(), kDialogTitle, *box)) << "the message box stayed";
      ASSERT_TRUE(ClickAt(Display(), kCancelButton.translated(client.topLeft())));
    }
    EXPECT_EQ(dialog->WaitFor(kEndsOnInput), 0);
  }

  void ExpectNoHalfWrittenFile() {
    if (!fs::exists(File().parent_path())) return;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
  }

  fs::path home_;
  std::string folder_;
  EnvOverrides env_;
  std::vector<std::string> runner_;
  bool mounted_ = false;
};

TEST_P(BadSettingsFile, TheSaverStartsOnWhatCanBeReadAndSaveLosesNothing) {
  GetParam().make(File());
  const std::string before = Fingerprint(File());
  const std::string bytes =
      fs::is_regular_file(File()) && fs::file_size(File()) < kGigabyte ? Contents(File()) : "";

  RunTheSaver();
  EXPECT_EQ(Fingerprint(File()), before) << "the saver wrote the file";

  SaveFromTheDialog();
  if (GetParam().save == Save::kRefused) {
    EXPECT_EQ(Fingerprint(File()), before) << "Save changed the file";
  } else {
    const std::string saved = Contents(File());
    EXPECT_EQ(saved.substr(0, bytes.size()), bytes) << "Save lost what the file held";
    // Its lines end as the garbage's first line happens to.
    const std::size_t section = saved.find("[Section]", bytes.size());
    EXPECT_NE(section, std::string::npos) << "Save wrote no section";
    EXPECT_NE(saved.find("惑星ﾃﾞｰﾀ= 0", section), std::string::npos) << "Save wrote no choice";
  }
  ExpectNoHalfWrittenFile();
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
