// No sound output at all: nothing plays, every command still answers.
#include <gtest/gtest.h>

#include "mci_fixture.h"

namespace tk::mci::testing {
namespace {

class NoOutputTest : public CdImageTest {
 protected:
  const char* AudioDriver() const override { return "no-such-driver"; }
};

// The output is tried on the worker: until then it counts as there.
TEST_F(NoOutputTest, NothingPlaysAndEveryCommandAnswers) {
  EXPECT_EQ(Mci().WaveOutDeviceCount(), 1u);
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(3000);
  while (Mci().WaveOutDeviceCount() != 0 && std::chrono::steady_clock::now() < deadline) {
    Wait(milliseconds(5));
  }
  EXPECT_EQ(Mci().WaveOutDeviceCount(), 0u);
  MakeWave(folder_.File("tone.wav"), {{440, 0.5}});
  MakeMp3(folder_.File("tone.mp3"), {{440, 0.5}});
  const Text wave = Widen(folder_.File("tone.wav"));
  EXPECT_TRUE(Mci().PlaySound(&wave, kSndAsync | kSndLoop));
  EXPECT_TRUE(Mci().PlaySound(nullptr, kSndSync));
  EXPECT_EQ(
      Open("open \"" + folder_.File("tone.mp3") + "\" type MPEGVideo Alias MP3Play", "MP3Play")
          .code,
      kOk);
  EXPECT_EQ(Send("status MP3Play mode").code, kErrInvalidDeviceName);
  ASSERT_EQ(Open("open cdaudio", "cdaudio").code, kOk);
  EXPECT_EQ(Send("status cdaudio number of tracks").reply, "3");
  EXPECT_EQ(Send("play cdaudio").code, kErrWaveOutputsUnsuitable);
  EXPECT_EQ(Send("status cdaudio mode").reply, "stopped");
  EXPECT_EQ(Send("close cdaudio").code, kOk);
}

}  // namespace
}  // namespace tk::mci::testing
