// A CD image played for real: a track's tone is heard from its start, the
// current track and the mode follow what is heard, and the disc stops at
// its end.
#include <gtest/gtest.h>

#include "mci_fixture.h"

namespace tk::mci::testing {
namespace {

class CdPlaybackTest : public CdImageTest {
 protected:
  void SetUp() override {
    CdImageTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(Open("open cdaudio", "cdaudio").code, kOk);
    ASSERT_EQ(Send("set cdaudio time format tmsf").code, kOk);
  }
};

class TrackPlaybackTest : public CdPlaybackTest, public ::testing::WithParamInterface<int> {};

// As the CD poll plays a track: from the place the position query gave.
TEST_P(TrackPlaybackTest, PlayFromTheTracksStartPlaysItsTone) {
  const int track = GetParam();
  const Answer start = Send("status cdaudio position track " + std::to_string(track));
  ASSERT_EQ(start.code, kOk);
  ASSERT_EQ(Send("play cdaudio from " + start.reply).code, kOk);
  EXPECT_EQ(Send("status cdaudio mode").reply, "playing");
  Wait(milliseconds(600));
  EXPECT_EQ(Send("status cdaudio current track").reply, std::to_string(track));
  ExpectTone(LastHeard(0.3), kTrackHertz[track - 1]);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackPlaybackTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Track" + std::to_string(info.param); });

TEST_F(CdPlaybackTest, PlayRunsOnIntoTheNextTrackAndStopsAtTheDiscsEnd) {
  ASSERT_EQ(Send("play cdaudio from 2").code, kOk);
  Wait(milliseconds(1500));
  EXPECT_EQ(Send("status cdaudio current track").reply, "3");
  EXPECT_EQ(Send("status cdaudio mode").reply, "playing");
  ExpectTone(LastHeard(0.3), 880);
  ASSERT_TRUE(WaitForMode("cdaudio", "stopped", milliseconds(1500)));
  EXPECT_EQ(Send("status cdaudio current track").reply, "3");
  ExpectFallsSilent();
}

TEST_F(CdPlaybackTest, PositionFollowsWhatIsHeard) {
  ASSERT_EQ(Send("play cdaudio from 2:0:0:30").code, kOk);
  Wait(milliseconds(400));
  const std::string place = Send("status cdaudio position").reply;
  ASSERT_EQ(place.size(), 11u) << place;
  EXPECT_EQ(place.substr(0, 6), "02:00:");
  // 30 frames in, and some 0.4 s more: between 45 and 74 frames.
  const int frames = std::stoi(place.substr(9));
  EXPECT_GE(frames, 45) << place;
  EXPECT_LE(frames, 74) << place;
}

TEST_F(CdPlaybackTest, PlayToAPlaceStopsThere) {
  ASSERT_EQ(Send("play cdaudio from 1 to 2").code, kOk);
  ASSERT_TRUE(WaitForMode("cdaudio", "stopped", milliseconds(2000)));
  EXPECT_EQ(Send("status cdaudio position").reply, "02:00:00:00");
  ExpectFallsSilent();
}

TEST_F(CdPlaybackTest, StopHoldsThePlaceAndPlayGoesOnFromIt) {
  ASSERT_EQ(Send("play cdaudio from 2").code, kOk);
  Wait(milliseconds(300));
  ASSERT_EQ(Send("stop cdaudio").code, kOk);
  EXPECT_EQ(Send("status cdaudio mode").reply, "stopped");
  EXPECT_EQ(Send("status cdaudio current track").reply, "2");
  ExpectFallsSilent();
  ASSERT_EQ(Send("play cdaudio").code, kOk);
  Wait(milliseconds(300));
  ExpectTone(LastHeard(0.2), 660);
}

// What the CD poll does for the whole disc once it has stopped.
TEST_F(CdPlaybackTest, PlayAfterTheDiscsEndStartsTheDiscAgain) {
  ASSERT_EQ(Send("play cdaudio from 3").code, kOk);
  ASSERT_TRUE(WaitForMode("cdaudio", "stopped", milliseconds(2000)));
  ASSERT_EQ(Send("play cdaudio").code, kOk);
  Wait(milliseconds(500));
  EXPECT_EQ(Send("status cdaudio current track").reply, "1");
  ExpectTone(LastHeard(0.3), 440);
}

TEST_F(CdPlaybackTest, CloseWhilePlayingFallsSilent) {
  ASSERT_EQ(Send("play cdaudio from 1").code, kOk);
  Wait(milliseconds(300));
  ASSERT_EQ(Send("close cdaudio").code, kOk);
  ExpectFallsSilent();
}

}  // namespace
}  // namespace tk::mci::testing
