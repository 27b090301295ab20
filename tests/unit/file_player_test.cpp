// The MP3 and WAV player: the quoted open, the restart of an MP3 that is no
// longer playing, names the open command cannot carry, and PlaySound.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/music_fixture.h"

namespace {

using orvella::testing::MusicFixture;
using orvella::testing::MusicInTheSaver;
using orvella::testing::Utf8;
using tk::test::MciAnswer;
using Lines = std::vector<std::string>;

constexpr char16_t kMode[] = u"status MP3Play mode";
constexpr int kCannotOpen = 275;
const Lines kRestart = {"status MP3Play mode [30]", "stop MP3Play [0]", "play MP3Play from 0 [0]"};

TEST(Mp3Player, OpensTheFileInQuotesUnderItsAliasAndPlaysIt) {
  for (const std::u16string file : {u"C:\\Music\\My Songs\\夜 の 歌.mp3", u"/home/a/b.Mp3"}) {
    MusicFixture f;
    f.settings.BgmFile = file;
    f.bgm.Mp3Open();
    EXPECT_EQ(f.Calls(), (Lines{"open \"" + Utf8(file) + "\" type MPEGVideo Alias MP3Play [0]",
                                "play MP3Play [0]"}));
  }
}

TEST(Mp3Player, AFileThatCannotBeOpenedIsNotPlayed) {
  MusicFixture f;
  f.settings.BgmFile = u"C:\\missing.mp3";
  f.media.Answer(u"open \"C:\\missing.mp3\" type MPEGVideo Alias MP3Play", {kCannotOpen, u""});
  f.bgm.Mp3Open();
  EXPECT_EQ(f.Calls(), Lines{"open \"C:\\missing.mp3\" type MPEGVideo Alias MP3Play [0]"});
}

// Inside the quotes these would end the path early and pass the rest of the
// name on as command words.
TEST(Mp3Player, ANameTheOpenCommandCannotCarryIsNotOpened) {
  struct Case {
    const char* what;
    std::u16string file;
  } cases[] = {
      {"double quote", u"/m/a\" type waveaudio alias x\".mp3"},
      {"quote at the end", u"/m/a.mp3\""},
      {"NUL", std::u16string(u"/m/a\0b.mp3", 10)},
      {"carriage return", u"/m/a\rb.mp3"},
      {"line feed", u"/m/a\nb.mp3"},
  };
  for (const Case& c : cases) {
    MusicFixture f;
    f.settings.BgmFile = c.file;
    f.bgm.Mp3Open();
    EXPECT_TRUE(f.Calls().empty()) << c.what;
  }
}

struct Mode {
  const char* name;
  MciAnswer answer;
  bool restarts;
};

void PrintTo(const Mode& c, std::ostream* out) { *out << c.name; }

class Mp3RepeatMode : public testing::TestWithParam<Mode> {};

TEST_P(Mp3RepeatMode, RestartsFromTheBeginningUnlessPlaying) {
  MusicFixture f;
  f.media.Answer(kMode, GetParam().answer);
  f.bgm.Mp3Repeat();
  EXPECT_EQ(f.Calls(), GetParam().restarts ? kRestart : Lines{"status MP3Play mode [30]"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mp3RepeatMode,
    testing::Values(Mode{"Playing", {0, u"playing"}, false}, Mode{"Stopped", {0, u"stopped"}, true},
                    Mode{"Paused", {0, u"paused"}, true}, Mode{"Seeking", {0, u"seeking"}, true},
                    Mode{"NotReady", {0, u"not ready"}, true}, Mode{"Empty", {0, u""}, true},
                    Mode{"Capitalised", {0, u"Playing"}, true},
                    Mode{"PlayingNotFirst", {0, u"not playing"}, true},
                    // A fresh buffer and a failed query: only NULs.
                    Mode{"QueryFails", {263, u"playing"}, true}),
    orvella::testing::ByName());

// A failed query leaves the buffer as the last one that worked; a shorter
// answer leaves its NUL in front of the earlier tail.
TEST(Mp3Player, TheModeBufferKeepsWhatTheLastQueryLeft) {
  struct Case {
    const char* what;
    MciAnswer first, second;
    bool second_restarts;
  } cases[] = {
      {"playing, then a failure", {0, u"playing"}, {263, u""}, false},
      {"stopped, then a failure", {0, u"stopped"}, {263, u""}, true},
      {"playing, then a shorter answer", {0, u"playing"}, {0, u"play"}, true},
  };
  for (const Case& c : cases) {
    MusicFixture f;
    f.media.Answer(kMode, c.first);
    f.bgm.Mp3Repeat();
    f.media.Answer(kMode, c.second);
    f.sys.Log().Clear();
    f.bgm.Mp3Repeat();
    EXPECT_EQ(f.Calls().size(), c.second_restarts ? 3u : 1u) << c.what;
  }
}

TEST(Mp3Player, CloseStopsAndClosesTheAlias) {
  MusicFixture f;
  f.bgm.Mp3Close();
  EXPECT_EQ(f.Calls(), (Lines{"stop MP3Play [0]", "close MP3Play [0]"}));
}

TEST(WavPlayer, LoopsThroughPlaySoundWhenThereIsAWaveDevice) {
  struct Case {
    unsigned devices;
    Lines calls;
  } cases[] = {
      {0, {"waveOutGetNumDevs"}},
      {1, {"waveOutGetNumDevs", "PlaySound(D:\\音楽\\loop.wav, 9)"}},
      {3, {"waveOutGetNumDevs", "PlaySound(D:\\音楽\\loop.wav, 9)"}},
  };
  for (const Case& c : cases) {
    MusicFixture f;
    f.settings.BgmFile = u"D:\\音楽\\loop.wav";
    f.media.SetWaveOutDevices(c.devices);
    f.bgm.WavLoop();
    EXPECT_EQ(f.Calls(), c.calls) << c.devices << " devices";
  }
}

TEST(WavPlayer, StopPlaysNoSoundSynchronously) {
  MusicFixture f;
  f.bgm.WavStop();
  EXPECT_EQ(f.Calls(), Lines{"PlaySound(null, 0)"});
}

// --- The file as the saver runs it ---

// Runs the saver for a while and ends it with a key; all it sent.
Lines RunTheSaver(MusicInTheSaver& s) {
  EXPECT_TRUE(s.RunUntilKeyAt(100));
  return s.Sent();
}

MusicInTheSaver SaverWithFile(std::u16string file) {
  return MusicInTheSaver({.BgmKind = 2, .BgmFile = std::move(file)});
}

// Every tick sends the restart pair; unload closes the alias.
void ExpectRestartsEveryTickThenClose(const Lines& sent, std::size_t from) {
  ASSERT_GE(sent.size(), from + 2 * kRestart.size() + 2);
  std::size_t at = from;
  for (; at + kRestart.size() <= sent.size() - 2; at += kRestart.size()) {
    EXPECT_EQ(Lines(sent.begin() + long(at), sent.begin() + long(at + kRestart.size())), kRestart);
  }
  EXPECT_EQ(at, sent.size() - 2);
  EXPECT_EQ(Lines(sent.end() - 2, sent.end()), (Lines{"stop MP3Play [0]", "close MP3Play [0]"}));
}

TEST(Mp3InTheSaver, AFinishedFileStartsAgainAtTheNextTick) {
  MusicInTheSaver s = SaverWithFile(u"/m/song.mp3");
  int tick = 0;
  s.media.AnswerBy([&tick](const std::u16string& command) -> std::optional<MciAnswer> {
    if (command == kMode) return MciAnswer{0, ++tick == 2 ? u"stopped" : u"playing"};
    return {};
  });
  const Lines sent = RunTheSaver(s);
  ASSERT_GE(sent.size(), 7u);
  EXPECT_EQ(Lines(sent.begin(), sent.begin() + 7),
            (Lines{"open \"/m/song.mp3\" type MPEGVideo Alias MP3Play [0]", "play MP3Play [0]",
                   "status MP3Play mode [30]", "status MP3Play mode [30]", "stop MP3Play [0]",
                   "play MP3Play from 0 [0]", "status MP3Play mode [30]"}));
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "play MP3Play from 0 [0]"), 1);
}

TEST(Mp3InTheSaver, AFileThatFailedToOpenIsRestartedAtEveryTickInVain) {
  MusicInTheSaver s = SaverWithFile(u"/m/broken.mp3");
  s.media.Answer(u"open \"/m/broken.mp3\" type MPEGVideo Alias MP3Play", {kCannotOpen, u""});
  s.media.Answer(kMode, {263, u""});
  const Lines sent = RunTheSaver(s);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], "open \"/m/broken.mp3\" type MPEGVideo Alias MP3Play [0]");
  ExpectRestartsEveryTickThenClose(sent, 1);
}

TEST(Mp3InTheSaver, ANameWithAQuoteIsNeverOpenedButTheTicksGoOn) {
  MusicInTheSaver s = SaverWithFile(u"/m/a\" b.mp3");
  s.media.Answer(kMode, {263, u""});
  const Lines sent = RunTheSaver(s);
  EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                          [](const std::string& l) { return l.starts_with("open"); }),
            0);
  ExpectRestartsEveryTickThenClose(sent, 0);
}

TEST(WavInTheSaver, LoopsFromTheStartAndStopsAtTheUnload) {
  MusicInTheSaver s = SaverWithFile(u"/m/loop.WAV");
  EXPECT_EQ(RunTheSaver(s),
            (Lines{"waveOutGetNumDevs", "PlaySound(/m/loop.WAV, 9)", "PlaySound(null, 0)"}));
}

}  // namespace
