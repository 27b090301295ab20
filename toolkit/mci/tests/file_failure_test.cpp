// Files that cannot be played: the open fails with MCI's code, or PlaySound
// with false, and the interpreter goes on answering.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "mci_fixture.h"

namespace tk::mci::testing {
namespace {

void WriteText(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string RandomBytes(std::size_t count) {
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

void Truncate(const std::string& path, double share) {
  std::filesystem::resize_file(
      path, static_cast<std::uintmax_t>(std::filesystem::file_size(path) * share));
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> make;  // leaves nothing for a missing file
  std::int32_t open_code;                             // of the MPEGVideo open
  bool plays_as_sound;                                // through PlaySound
};

// The case prints as its name in the test's description.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

const BadFile kBadFiles[] = {
    {"Missing", [](const std::string&) {}, kErrFileNotFound, false},
    {"Empty", [](const std::string& p) { WriteText(p, ""); }, kErrInvalidFile, false},
    {"Text", [](const std::string& p) { WriteText(p, "[Section]\nBGM=2\n"); }, kErrInvalidFile,
     false},
    {"RandomBytes", [](const std::string& p) { WriteText(p, RandomBytes(65536)); }, kErrInvalidFile,
     false},
    {"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }, kErrInvalidFile,
     false},
    {"Fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, kErrInvalidFile, false},
    // A device gives bytes without end.
    {"DeviceNode", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
     kErrInvalidFile, false},
    {"WaveHeaderAlone",
     [](const std::string& p) {
       MakeWave(p, {{440, 1}});
       std::filesystem::resize_file(p, 40);
     },
     kErrInvalidFile, false},
    {"GsmWave",
     [](const std::string& p) {
       MakeWave(p, {{440, 1}}, "-e gsm-full-rate");
     },
     kErrInvalidFile, false},
    // What there is of a cut file plays.
    {"TruncatedMp3",
     [](const std::string& p) {
       MakeMp3(p, {{440, 1}});
       Truncate(p, 0.5);
     },
     kOk, false},
    {"TruncatedWave",
     [](const std::string& p) {
       MakeWave(p, {{440, 1}});
       Truncate(p, 0.5);
     },
     kOk, true},
};

class BadFileTest : public MciTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    MciTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::create_directories(folder_.File("my music"));
    GetParam().make(Path());
    MakeWave(folder_.File("good.wav"), {{440, 0.5}});
  }
  std::string Path() const { return folder_.File("my music/bad file"); }
};

// The open's code, as the worker finds it; the interpreter answers the open
// at once, and a device that failed is gone.
TEST_P(BadFileTest, OpenGivesItsCodeAndLaterCommandsAnswer) {
  {
    AudioOutput output;
    Worker worker;
    EXPECT_EQ(FileDevice::Open(output, worker, Path()).code, GetParam().open_code);
  }
  EXPECT_EQ(Open("open \"" + Path() + "\" type MPEGVideo Alias MP3Play", "MP3Play").code, kOk);
  if (GetParam().open_code != kOk) {
    EXPECT_EQ(Send("play MP3Play from 0").code, kErrInvalidDeviceName);
    EXPECT_EQ(Send("status MP3Play mode").code, kErrInvalidDeviceName);
    EXPECT_EQ(
        Open("open \"" + folder_.File("good.wav") + "\" type MPEGVideo Alias MP3Play", "MP3Play")
            .code,
        kOk);
  }
  EXPECT_EQ(Send("play MP3Play from 0").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").code, kOk);
  EXPECT_EQ(Send("stop MP3Play").code, kOk);
  EXPECT_EQ(Send("close MP3Play").code, kOk);
}

// PlaySound takes any name at once; what it cannot play stays silent.
TEST_P(BadFileTest, PlaySoundRefusesWhatItCannotPlayAndPlaysTheNext) {
  const Text path = Widen(Path());
  EXPECT_TRUE(Mci().PlaySound(&path, kSndAsync | kSndLoop));
  ExpectSoundOrSilence(GetParam().plays_as_sound);
  const Text good = Widen(folder_.File("good.wav"));
  EXPECT_TRUE(Mci().PlaySound(&good, kSndAsync | kSndLoop));
  Wait(milliseconds(400));
  ExpectTone(LastHeard(0.2), 440);
  EXPECT_TRUE(Mci().PlaySound(nullptr, kSndSync));
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MciTest, FileThatCannotBeReadFailsWithItsOwnCode) {
  if (geteuid() == 0) GTEST_SKIP() << "root can read every file";
  const std::string path = folder_.File("locked.mp3");
  MakeMp3(path, {{440, 0.5}});
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  {
    AudioOutput output;
    Worker worker;
    EXPECT_EQ(FileDevice::Open(output, worker, path).code, kErrFileRead);
  }
  const Text name = Widen(path);
  EXPECT_TRUE(Mci().PlaySound(&name, kSndAsync | kSndLoop));
  ExpectSoundOrSilence(false);
}

// What is written on standard error while `run` runs.
std::string StandardErrorOf(const std::function<void()>& run, const std::string& path) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  dup2(file, STDERR_FILENO);
  ::close(file);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The decoder finds frames it cannot read in the middle, and plays on
// around them without a word: the system prints nothing.
TEST_F(MciTest, DamagedMp3PlaysWithoutAWordOnStandardError) {
  const std::string path = folder_.File("damaged.mp3");
  MakeMp3(path, {{440, 1.5}});
  {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(path) / 3));
    file << RandomBytes(4096);
  }
  const std::string said = StandardErrorOf(
      [&] {
        ASSERT_EQ(Open("open \"" + path + "\" type MPEGVideo Alias MP3Play", "MP3Play").code, kOk);
        ASSERT_EQ(Send("play MP3Play").code, kOk);
        Wait(milliseconds(1100));
        ExpectTone(LastHeard(0.2), 440);
        EXPECT_TRUE(WaitForMode("MP3Play", "stopped", milliseconds(3000)));
      },
      folder_.File("stderr.txt"));
  EXPECT_EQ(said, "");
}

TEST_F(MciTest, PlaySoundPlaysNoMp3EvenNamedAsAWave) {
  MakeMp3(folder_.File("tone.wav"), {{440, 0.5}});
  const Text path = Widen(folder_.File("tone.wav"));
  EXPECT_TRUE(Mci().PlaySound(&path, kSndAsync | kSndLoop));
  ExpectSoundOrSilence(false);
}

TEST_F(MciTest, PlaySoundRefusesToWaitForTheSound) {
  MakeWave(folder_.File("tone.wav"), {{440, 0.5}});
  const Text path = Widen(folder_.File("tone.wav"));
  EXPECT_FALSE(Mci().PlaySound(&path, kSndSync));
  EXPECT_FALSE(Mci().PlaySound(&path, kSndLoop));
  EXPECT_TRUE(Mci().PlaySound(&path, kSndAsync));
}

}  // namespace
}  // namespace tk::mci::testing
