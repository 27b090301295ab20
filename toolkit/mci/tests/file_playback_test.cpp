// MP3 and WAV files played for real, listened to in what the disk driver
// wrote: the tone is there, the MP3 plays again from 0 after its end, the
// WAV loops until it is stopped.
#include <gtest/gtest.h>

#include <filesystem>

#include "mci_fixture.h"

namespace tk::mci::testing {
namespace {

class FilePlaybackTest : public MciTest {
 protected:
  void SetUp() override {
    MciTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::create_directories(folder_.File("my music"));
  }
  // Opened as the music opens its file, under a folder with a blank.
  std::string Mp3(const std::vector<ToneSpan>& tones) {
    const std::string path = folder_.File("my music/tone.mp3");
    MakeMp3(path, tones);
    return path;
  }
  void Open(const std::string& path) {
    ASSERT_EQ(MciTest::Open("open \"" + path + "\" type MPEGVideo Alias MP3Play", "MP3Play").code,
              kOk);
  }
};

TEST_F(FilePlaybackTest, Mp3PlaysItsToneUntilItsEnd) {
  Open(Mp3({{440, 1}}));
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").reply, "playing");
  Wait(milliseconds(600));
  ExpectTone(LastHeard(0.3), 440);
  // At its end, not after a second time through.
  EXPECT_TRUE(WaitForMode("MP3Play", "stopped", milliseconds(700)));
  ExpectFallsSilent();
}

TEST_F(FilePlaybackTest, Mp3PlaysAgainFromZeroWhenStoppedAndPlayedFromZeroAfterItsEnd) {
  Open(Mp3({{440, 0.6}, {880, 0.6}}));
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  Wait(milliseconds(1000));
  ExpectTone(LastHeard(0.2), 880);
  ASSERT_TRUE(WaitForMode("MP3Play", "stopped", milliseconds(2000)));
  EXPECT_EQ(Send("stop MP3Play").code, kOk);
  EXPECT_EQ(Send("play MP3Play from 0").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").reply, "playing");
  Wait(milliseconds(400));
  ExpectTone(LastHeard(0.2), 440);
}

TEST_F(FilePlaybackTest, Mp3PlayedWithoutFromAfterItsEndStaysAtItsEnd) {
  Open(Mp3({{440, 0.5}}));
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  ASSERT_TRUE(WaitForMode("MP3Play", "stopped", milliseconds(2000)));
  EXPECT_EQ(Send("play MP3Play").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").reply, "stopped");
}

TEST_F(FilePlaybackTest, StoppedMp3IsSilentAndGoesOnWherePlayedAgain) {
  Open(Mp3({{440, 0.6}, {880, 0.6}}));
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  Wait(milliseconds(300));
  ASSERT_EQ(Send("stop MP3Play").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").reply, "stopped");
  Wait(milliseconds(500));
  EXPECT_LT(LastHeard(0.3).loudness, kSilent);
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  Wait(milliseconds(150));
  ExpectTone(LastHeard(0.1), 440);
  Wait(milliseconds(500));
  ExpectTone(LastHeard(0.1), 880);
}

TEST_F(FilePlaybackTest, WaveOpenedAsMpegVideoPlaysToo) {
  const std::string path = folder_.File("my music/tone.wav");
  MakeWave(path, {{660, 1}});
  Open(path);
  ASSERT_EQ(Send("play MP3Play from 0").code, kOk);
  Wait(milliseconds(500));
  ExpectTone(LastHeard(0.3), 660);
}

TEST_F(FilePlaybackTest, Mp3RemovedWhilePlayingPlaysOnAndAgain) {
  const std::string path = Mp3({{440, 0.5}});
  Open(path);
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  std::filesystem::remove(path);
  Wait(milliseconds(250));
  EXPECT_EQ(Send("status MP3Play mode").reply, "playing");
  ASSERT_TRUE(WaitForMode("MP3Play", "stopped", milliseconds(2000)));
  EXPECT_EQ(Send("stop MP3Play").code, kOk);
  EXPECT_EQ(Send("play MP3Play from 0").code, kOk);
  Wait(milliseconds(300));
  ExpectTone(LastHeard(0.2), 440);
  EXPECT_EQ(Send("close MP3Play").code, kOk);
}

TEST_F(FilePlaybackTest, ClosedMp3FallsSilent) {
  Open(Mp3({{440, 1}}));
  ASSERT_EQ(Send("play MP3Play").code, kOk);
  Wait(milliseconds(300));
  EXPECT_EQ(Send("stop MP3Play").code, kOk);
  EXPECT_EQ(Send("close MP3Play").code, kOk);
  EXPECT_EQ(Send("status MP3Play mode").code, kErrInvalidDeviceName);
  ExpectFallsSilent();
}

// The quietest hundredth of a second: a gap at a loop's seam shows here.
double QuietestStretch(const std::vector<short>& samples) {
  double quietest = 1e9;
  for (std::size_t at = 0; at + 441 <= samples.size(); at += 441) {
    const std::vector<short> stretch(samples.begin() + at, samples.begin() + at + 441);
    quietest = std::min(quietest, Listen(stretch).loudness);
  }
  return quietest;
}

TEST_F(FilePlaybackTest, WaveLoopsWithoutAGapUntilStopped) {
  const std::string path = folder_.File("my music/tone.wav");
  MakeWave(path, {{660, 0.5}});
  const long before = WrittenFrames(Output());
  const Text name = Widen(path);
  ASSERT_EQ(Mci().WaveOutDeviceCount(), 1u);
  ASSERT_TRUE(Mci().PlaySound(&name, kSndAsync | kSndLoop));
  Wait(milliseconds(1800));
  ExpectTone(LastHeard(0.3), 660);
  // Three seams, from a tenth of a second after the start.
  const std::vector<short> looped = WrittenSamples(Output(), std::max(before, 0L) + 4410);
  ASSERT_GT(looped.size(), 44100u * 3 / 2);
  EXPECT_GT(QuietestStretch({looped.begin(), looped.begin() + 44100 * 3 / 2}), kLoud);
  ASSERT_TRUE(Mci().PlaySound(nullptr, kSndSync));
  ExpectFallsSilent();
}

// The kinds of wave file PlaySound plays without a codec, each converted to
// the output's 16-bit stereo at 44.1 kHz; sox writes those beyond 16 bits or
// two channels in the extensible form.
struct WaveKind {
  const char* name;
  const char* sox_options;
};

void PrintTo(const WaveKind& c, std::ostream* os) { *os << c.name; }

constexpr WaveKind kWaveKinds[] = {
    {"Unsigned8Bit", "-b 8 -e unsigned-integer"},
    {"Signed16Bit", "-b 16"},
    {"Signed24Bit", "-b 24"},
    {"Signed32Bit", "-b 32"},
    {"Float32Bit", "-b 32 -e floating-point"},
    {"Mono", "-c 1"},
    {"SixChannels", "-c 6"},
    {"At22050Hertz", "-r 22050"},
    {"At48000Hertz", "-r 48000"},
};

class WaveKindTest : public FilePlaybackTest, public ::testing::WithParamInterface<WaveKind> {};

TEST_P(WaveKindTest, PlaysItsTone) {
  const std::string path = folder_.File("my music/tone.wav");
  MakeWave(path, {{660, 1}}, GetParam().sox_options);
  const Text name = Widen(path);
  ASSERT_TRUE(Mci().PlaySound(&name, kSndAsync));
  Wait(milliseconds(600));
  ExpectTone(LastHeard(0.3), 660);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaveKindTest, ::testing::ValuesIn(kWaveKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilePlaybackTest, WavePlayedOnceEnds) {
  const std::string path = folder_.File("my music/tone.wav");
  MakeWave(path, {{660, 0.3}});
  const Text name = Widen(path);
  ASSERT_TRUE(Mci().PlaySound(&name, kSndAsync));
  Wait(milliseconds(200));
  ExpectTone(LastHeard(0.1), 660);
  Wait(milliseconds(300));
  ExpectFallsSilent();
}

TEST_F(FilePlaybackTest, WaveRemovedWhileLoopingLoopsOn) {
  const std::string path = folder_.File("my music/tone.wav");
  MakeWave(path, {{660, 0.3}});
  const Text name = Widen(path);
  ASSERT_TRUE(Mci().PlaySound(&name, kSndAsync | kSndLoop));
  // Once it plays: until then the worker may not have opened it.
  Wait(milliseconds(300));
  ExpectTone(LastHeard(0.1), 660);
  std::filesystem::remove(path);
  Wait(milliseconds(900));
  ExpectTone(LastHeard(0.2), 660);
  EXPECT_TRUE(Mci().PlaySound(nullptr, kSndSync));
}

}  // namespace
}  // namespace tk::mci::testing
