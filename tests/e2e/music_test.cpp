// The saver's background music on Linux, heard in what SDL's disk driver
// writes for the saver: a sound file in a folder whose name holds a blank,
// played over and over while the scenes run, and the chosen track of a CD
// image kept playing; the sound ends with the saver.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "display_test.h"
#include "program.h"
#include "screen.h"
#include "toolkit/mci/tests/sound_files.h"

namespace e2e {
namespace {

namespace sound = tk::mci::testing;
using Clock = std::chrono::steady_clock;

class Music : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string missing = sound::MissingSoundTools();
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
    folder_ = OutputPath(TestName() + ".sounds");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ + "/my music");
    std::filesystem::remove(Output());
  }

  void Start(const std::string& settings, const EnvOverrides& env = {}) {
    EnvOverrides all{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + Output()};
    all.insert(all.end(), env.begin(), env.end());
    saver_ =
        StartProgramWithSettings(Display(), "[Section]\r\n" + settings, {"/s"}, TestName(), all);
    ASSERT_TRUE(saver_->Started());
    ASSERT_TRUE(WaitForSaverWindow(Display(), *saver_));
    shown_ = Clock::now();
  }

  void TearDown() override {
    if (saver_ && saver_->Running()) {
      Xdotool(Display(), {"key", "x"});
      saver_->WaitFor(kEndsOnInput);
    }
  }

  std::string Output() const { return OutputPath(TestName() + ".raw"); }

  // What was heard over the last 0.3 s, once `seconds` have passed since the
  // window showed.
  sound::Heard HeardAt(double seconds) {
    std::this_thread::sleep_until(shown_ + std::chrono::duration<double>(seconds));
    const long frames = sound::WrittenFrames(Output());
    return sound::Listen(sound::WrittenSamples(Output(), frames - 44100 * 3 / 10));
  }

  static void ExpectTone(const sound::Heard& heard, int hertz, double at) {
    EXPECT_NEAR(heard.hertz, hertz, hertz * 0.03) << "at " << at << " s";
    EXPECT_GT(heard.loudness, 5000) << "at " << at << " s";
  }

  // The scenes run on: the saver's screen, its grey beside the black disc.
  void ExpectScenesRunning() {
    const std::optional<QImage> shot = Screenshot(Display(), TestName());
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(IsBackground(*shot, {60, 384}));
    EXPECT_TRUE(MostlyBlack(*shot, {400, 300}));
    EXPECT_TRUE(saver_->Running());
  }

  // A key ends the saver, and its sound with it.
  void ExpectSoundEndsWithTheSaver() {
    ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
    EXPECT_TRUE(saver_->WaitFor(kEndsOnInput).has_value());
    const long at_end = sound::WrittenFrames(Output());
    SleepFor(milliseconds(600));
    EXPECT_EQ(sound::WrittenFrames(Output()), at_end);
  }

  std::string folder_;
  std::unique_ptr<Process> saver_;
  Clock::time_point shown_;
};

struct SoundFile {
  const char* name;
  const char* file;  // its ending in any case, as the saver reads it
  std::function<void(const std::string&, const std::vector<sound::ToneSpan>&)> make;
};

// The case prints as its name in the test's description.
void PrintTo(const SoundFile& c, std::ostream* os) { *os << c.name; }

class SoundFileMusic : public Music, public testing::WithParamInterface<SoundFile> {};

// Three seconds of 440 Hz: at five seconds it has played to its end and is
// heard again, the MP3 restarted by the second's tick, the WAV looping.
TEST_P(SoundFileMusic, PlaysOverAndOverWhileTheScenesRunAndEndsWithTheSaver) {
  const std::string path = folder_ + "/my music/" + GetParam().file;
  GetParam().make(path, {{440, 3}});
  Start("BGM区分=2\r\nBGMﾌｧｲﾙ=" + path + "\r\n");
  ExpectTone(HeardAt(1.5), 440, 1.5);
  EXPECT_TRUE(saver_->HasMapped("/libSDL2_mixer-2.0.so"));
  ExpectScenesRunning();
  ExpectTone(HeardAt(5.0), 440, 5.0);
  ExpectSoundEndsWithTheSaver();
}

INSTANTIATE_TEST_SUITE_P(SoundFiles, SoundFileMusic,
                         testing::Values(SoundFile{"Mp3", "Tone.Mp3", sound::MakeMp3},
                                         SoundFile{"Wave", "tone.wav",
                                                   [](const std::string& path,
                                                      const std::vector<sound::ToneSpan>& t) {
                                                     sound::MakeWave(path, t);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Track 2 of three two-second tracks: whenever it runs into track 3 the next
// poll brings it back, so at each moment after its first end it is heard.
TEST_F(Music, CdImagePlaysTheChosenTrackOverAndOverAndEndsWithTheSaver) {
  const std::string cue = folder_ + "/my music/disc.cue";
  sound::MakeCdImage(cue, {{440, 2}, {660, 2}, {880, 2}});
  Start("BGM区分=1\r\nBGMﾘﾋﾟｰﾄ=2\r\n", {"ORVELLA_CD_DEVICE=" + cue});
  for (double at : {1.0, 3.0, 5.0}) ExpectTone(HeardAt(at), 660, at);
  EXPECT_TRUE(saver_->HasMapped("/libcdio_paranoia.so"));
  ExpectScenesRunning();
  ExpectSoundEndsWithTheSaver();
}

// The sound and CD libraries, and the fifty more they bring, are loaded only
// for music: a show without it starts without them.
TEST_F(Music, WithoutMusicNoSoundLibraryIsLoaded) {
  Start("BGM区分=0\r\n");
  ASSERT_TRUE(WaitForFirstFrames(Display(), TestName() + ".first")) << "no first frames";
  // A load the show should not make comes at its start or, off the UI
  // thread, a little later: time for that to have passed.
  SleepFor(milliseconds(1000));
  ExpectScenesRunning();
  for (const char* library : {"/libSDL2", "/libcdio", "/libpulse", "/libfluidsynth"}) {
    EXPECT_FALSE(saver_->HasMapped(library)) << library;
  }
}

}  // namespace
}  // namespace e2e
