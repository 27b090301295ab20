// The music CD player: its commands, one poll tick for each state of the
// disc, and the poll as the saver runs it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/music_fixture.h"

namespace {

using orvella::testing::MusicFixture;
using orvella::testing::MusicInTheSaver;
using tk::test::MciAnswer;
using Lines = std::vector<std::string>;

constexpr char16_t kCurrentTrack[] = u"status cdaudio current track";
constexpr char16_t kTrackCount[] = u"status cdaudio number of tracks";
constexpr char16_t kMode[] = u"status cdaudio mode";
constexpr int kNotReady = 282;

TEST(CdPlayer, OpenAndCloseSendTheirPairsWithoutABuffer) {
  MusicFixture f;
  f.bgm.CdOpen();
  EXPECT_EQ(f.Calls(), (Lines{"open cdaudio [0]", "set cdaudio time format tmsf [0]"}));
  f.sys.Log().Clear();
  f.bgm.CdClose();
  EXPECT_EQ(f.Calls(), (Lines{"stop cdaudio [0]", "close cdaudio [0]"}));
}

TEST(CdPlayer, MciPlayAddsOnlyThePositionsGiven) {
  struct Case {
    std::u16string from, to;
    std::string sent;
  } cases[] = {
      {u"", u"", "play cdaudio [512]"},
      {u"", u"05", "play cdaudio to 05 [512]"},
      {u"03:00:00:00", u"", "play cdaudio from 03:00:00:00 [512]"},
      {u"03", u"04", "play cdaudio from 03 to 04 [512]"},
  };
  for (const Case& c : cases) {
    MusicFixture f;
    EXPECT_EQ(f.bgm.MciPlay(u"cdaudio", c.from, c.to), 0);
    EXPECT_EQ(f.Calls(), Lines{c.sent});
  }
  MusicFixture f;
  f.media.Answer(u"play cdaudio from 99", {kNotReady, u""});
  EXPECT_EQ(f.bgm.MciPlay(u"cdaudio", u"99", u""), kNotReady);
}

// One tick against a disc that answers as scripted.
struct Tick {
  const char* name;
  num::Integer repeat;
  MciAnswer current_track;
  MciAnswer track_count;
  MciAnswer mode;
  Lines after_the_status;  // what the tick sends after its three status queries
  bool polling;
};

void PrintTo(const Tick& c, std::ostream* out) { *out << c.name; }

const Lines kNothing = {};
const Lines kPlayDisc = {"play cdaudio [512]"};
Lines PlayTrackFrom(const std::string& track, const std::string& start) {
  return {"status cdaudio position track " + track + " [512]",
          "play cdaudio from " + start + " [512]"};
}

class CdPollTick : public testing::TestWithParam<Tick> {};

TEST_P(CdPollTick, SendsAndGoesOnPolling) {
  const Tick& c = GetParam();
  MusicFixture f;
  f.settings.BgmRepeat = c.repeat;
  f.media.Answer(kCurrentTrack, c.current_track);
  f.media.Answer(kTrackCount, c.track_count);
  f.media.Answer(kMode, c.mode);
  f.media.AnswerBy([](const std::u16string& command) -> std::optional<MciAnswer> {
    if (command.starts_with(u"status cdaudio position track ")) return MciAnswer{0, u"03:00:00:00"};
    return {};
  });
  f.bgm.CdPoll();
  Lines expected = {"status cdaudio current track [512]", "status cdaudio number of tracks [512]",
                    "status cdaudio mode [255]"};
  expected.insert(expected.end(), c.after_the_status.begin(), c.after_the_status.end());
  EXPECT_EQ(f.Calls(), expected);
  EXPECT_EQ(f.bgm.CdPolling(), c.polling);
}

const MciAnswer kOk{0, u""};
const MciAnswer kStopped{0, u"stopped"};
const MciAnswer kPlaying{0, u"playing"};

INSTANTIATE_TEST_SUITE_P(
    States, CdPollTick,
    // clang-format off
    testing::Values(
        Tick{"WholeDiscStopped", 0, {0, u"1"}, {0, u"12"}, kStopped, kPlayDisc, true},
        Tick{"WholeDiscPlaying", 0, {0, u"5"}, {0, u"12"}, kPlaying, kNothing, true},
        Tick{"WholeDiscPaused", 0, {0, u"5"}, {0, u"12"}, {0, u"paused"}, kNothing, true},
        Tick{"WholeDiscSeeking", 0, {0, u"5"}, {0, u"12"}, {0, u"seeking"}, kNothing, true},
        // The stopped test is exact and case-sensitive.
        Tick{"WholeDiscStoppedInCapitals", 0, {0, u"5"}, {0, u"12"}, {0, u"Stopped"}, kNothing, true},
        Tick{"WholeDiscStoppedNotFirst", 0, {0, u"5"}, {0, u"12"}, {0, u"not stopped"}, kNothing, true},
        // Without a track to repeat the current track is never read as a number.
        Tick{"WholeDiscTrackNotANumber", 0, {0, u"n/a"}, {0, u"12"}, kStopped, kPlayDisc, true},
        Tick{"RepeatedTrackPlaying", 3, {0, u"3"}, {0, u"12"}, kPlaying, kNothing, true},
        Tick{"RepeatedTrackWithALeadingZero", 3, {0, u"03"}, {0, u"12"}, kPlaying, kNothing, true},
        Tick{"RepeatedTrackPaused", 3, {0, u"3"}, {0, u"12"}, {0, u"paused"}, kNothing, true},
        Tick{"RepeatedTrackStopped", 3, {0, u"3"}, {0, u"12"}, kStopped, PlayTrackFrom("3", "03:00:00:00"),
             true},
        Tick{"NextTrackBegun", 3, {0, u"4"}, {0, u"12"}, kPlaying, PlayTrackFrom("3", "03:00:00:00"), true},
        Tick{"TwoDigitTrack", 12, {0, u"1"}, {0, u"12"}, kPlaying, PlayTrackFrom("12", "03:00:00:00"), true},
        Tick{"NegativeTrack", -1, {0, u"1"}, {0, u"12"}, kPlaying, PlayTrackFrom("-1", "03:00:00:00"), true},
        Tick{"TrackNotANumber", 3, {0, u"n/a"}, {0, u"12"}, kStopped, kNothing, false},
        Tick{"TrackEmpty", 3, kOk, {0, u"12"}, kPlaying, kNothing, false},
        // A mode query that fails leaves the fresh buffer's NULs: not stopped.
        Tick{"ModeQueryFails", 0, {0, u"1"}, {0, u"12"}, {kNotReady, u"stopped"}, kNothing, true}),
    // clang-format on
    orvella::testing::ByName());

TEST(CdPoll, AFailingStatusQueryEndsPollingAtOnce) {
  struct Case {
    const char* what;
    MciAnswer current_track, track_count;
    Lines sent;
    // clang-format off
  } cases[] = {
      {"no disc", {kNotReady, u""}, kOk, {"status cdaudio current track [512]", "error text of 282 [256]"}},
      {"no track count",
       {0, u"1"},
       {kNotReady, u""},
       {"status cdaudio current track [512]", "status cdaudio number of tracks [512]",
        "error text of 282 [256]"}},
      // A reply that only reads like a failure counts as one.
      {"an error as the reply", {0, u"error"}, kOk, {"status cdaudio current track [512]"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    MusicFixture f;
    f.media.Answer(kCurrentTrack, c.current_track);
    f.media.Answer(kTrackCount, c.track_count);
    f.bgm.CdPoll();
    EXPECT_EQ(f.Calls(), c.sent) << c.what;
    EXPECT_FALSE(f.bgm.CdPolling()) << c.what;
  }
}

TEST(CdPoll, ATrackTheDiscLacksIsPlayedFromTheErrorTextAndPollingGoesOn) {
  MusicFixture f;
  f.settings.BgmRepeat = 40;
  f.media.Answer(kCurrentTrack, {0, u"1"});
  f.media.Answer(kMode, kPlaying);
  f.media.Answer(u"status cdaudio position track 40", {289, u""});
  f.media.Answer(u"play cdaudio from Error:289", {289, u""});
  for (int tick = 0; tick < 2; ++tick) {
    f.sys.Log().Clear();
    f.bgm.CdPoll();
    const Lines calls = f.Calls();
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[3], "status cdaudio position track 40 [512]");
    EXPECT_EQ(calls[5], "play cdaudio from Error:289 [512]");
    EXPECT_TRUE(f.bgm.CdPolling());
  }
}

// A mode query that fails leaves the buffer as the last one that worked.
TEST(CdPoll, AFailedModeQuerySeesThePreviousMode) {
  for (const char16_t* previous : {u"stopped", u"playing"}) {
    MusicFixture f;
    f.media.Answer(kMode, {0, previous});
    f.bgm.CdPoll();
    f.media.Answer(kMode, {kNotReady, u""});
    f.sys.Log().Clear();
    f.bgm.CdPoll();
    const Lines calls = f.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "play cdaudio [512]"),
              std::u16string(previous) == u"stopped" ? 1 : 0);
  }
}

// A shorter mode leaves the NUL after it: "stop" after "stopped" is not
// stopped.
TEST(CdPoll, AShorterModeIsNotReadWithTheEarlierTail) {
  MusicFixture f;
  f.media.Answer(kMode, kStopped);
  f.bgm.CdPoll();
  f.media.Answer(kMode, {0, u"stop"});
  f.sys.Log().Clear();
  f.bgm.CdPoll();
  EXPECT_EQ(f.Calls().size(), 3u) << "no play command";
}

TEST(CdPoll, TheRepeatSettingIsReadAtEveryTick) {
  MusicFixture f;
  f.media.Answer(kCurrentTrack, {0, u"2"});
  f.media.Answer(kMode, kPlaying);
  f.bgm.CdPoll();
  EXPECT_EQ(f.Calls().size(), 3u);
  f.settings.BgmRepeat = 5;
  f.sys.Log().Clear();
  f.bgm.CdPoll();
  EXPECT_EQ(f.Calls().at(3), "status cdaudio position track 5 [512]");
}

// --- The poll as the saver runs it ---

MusicInTheSaver SaverWithCd(num::Integer repeat = 0) {
  return MusicInTheSaver({.BgmKind = 1, .BgmRepeat = repeat});
}

TEST(CdInTheSaver, TheFirstTickStartsTheDisc) {
  MusicInTheSaver s = SaverWithCd();
  s.media.Answer(kMode, kStopped);
  EXPECT_TRUE(s.RunUntilKeyAt(30));
  const Lines sent = s.Sent();
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(Lines(sent.begin(), sent.begin() + 6),
            (Lines{"open cdaudio [0]", "set cdaudio time format tmsf [0]",
                   "status cdaudio current track [512]", "status cdaudio number of tracks [512]",
                   "status cdaudio mode [255]", "play cdaudio [512]"}));
  EXPECT_EQ(s.SentFromTheUnload(), (Lines{"stop cdaudio [0]", "close cdaudio [0]"}));
}

TEST(CdInTheSaver, WithNoDiscTheFirstTickEndsPollingAndUnloadLeavesTheDeviceAlone) {
  MusicInTheSaver s = SaverWithCd();
  s.media.Answer(kCurrentTrack, {kNotReady, u""});
  EXPECT_TRUE(s.RunUntilKeyAt(30));
  EXPECT_EQ(s.Sent(), (Lines{"open cdaudio [0]", "set cdaudio time format tmsf [0]",
                             "status cdaudio current track [512]", "error text of 282 [256]"}));
  EXPECT_TRUE(s.SentFromTheUnload().empty());
}

// Track 3 ends and track 4 begins: the next tick plays track 3 again.
TEST(CdInTheSaver, ARepeatedTrackComesBackWhenTheNextOneBegins) {
  MusicInTheSaver s = SaverWithCd(3);
  int tick = 0;
  s.media.AnswerBy([&tick](const std::u16string& command) -> std::optional<MciAnswer> {
    if (command == kCurrentTrack) return MciAnswer{0, ++tick < 3 ? u"3" : u"4"};
    if (command == u"status cdaudio position track 3") return MciAnswer{0, u"03:00:00:00"};
    return MciAnswer{0, u"playing"};
  });
  s.RunUntilKeyAt(30);
  const Lines sent = s.Sent();
  const auto play = std::find(sent.begin(), sent.end(), "play cdaudio from 03:00:00:00 [512]");
  ASSERT_NE(play, sent.end());
  // Two quiet ticks, then the third's status queries and the position query.
  EXPECT_EQ(play - sent.begin(), 2 + 3 + 3 + 4);
}

}  // namespace
