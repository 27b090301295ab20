// The background music under Wine. An MCI alias belongs to the process that
// opened it, so the module's playing is watched by the probe music_probe.exe
// in a process of its own; the saver itself is watched running on with its
// music and ending on a key. The sound files are a tone made by sox (and lame
// for the MP3). What Wine plays goes to the session's sound server, whose
// sink is recorded throughout; each test hears its own part of it as the
// Linux music tests hear SDL's output.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "program.h"
#include "recording.h"
#include "wine_test.h"

namespace wine {
namespace {

namespace fs = std::filesystem;
namespace sound = tk::mci::testing;
using e2e::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kProbeEnds{60000};
constexpr milliseconds kToolEnds{30000};
// Longer than the recorder's latency and the end of Wine's last buffer.
constexpr milliseconds kSoundDrains{600};
constexpr double kListen = 0.3;
constexpr int kHertz = 440;

// The path as the program sees it: Wine's drive Z: is the Unix root.
std::string WindowsPath(const fs::path& path) {
  std::string windows = "Z:" + path.string();
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

// `seconds` of 440 Hz; an MP3 is encoded by lame from sox's WAV, a WAV is
// mono at half the output's rate, for Wine to convert.
fs::path MakeTone(const fs::path& file, double seconds = 1) {
  const std::string make =
      file.extension() == ".mp3"
          ? "sox -n -r 44100 -c 2 -t wav - synth \"$2\" sine 440 | lame --quiet - \"$1\""
          : "sox -n -r 22050 -c 1 \"$1\" synth \"$2\" sine 440";
  e2e::RunTool({"bash", "-c", make, "tone", file.string(), std::to_string(seconds)}, {}, kToolEnds);
  EXPECT_TRUE(fs::exists(file)) << "no " << file << " (sox and lame: bash scripts/deps.sh test)";
  return file;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class WineMusic : public WineTest {
 protected:
  void SetUp() override {
    WineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Recorded().Mark();
  }

  static Recording& Recorded() { return WineSession::Current()->Recorded(); }

  // Once Wine's last sound has had time to come through, nothing is heard.
  static void ExpectSilenceAfterwards() {
    e2e::SleepFor(kSoundDrains);
    EXPECT_LT(Recorded().Last(kListen).loudness, kSilent);
  }

  fs::path NewFolder(const std::string& name) {
    return WineSession::Current()->NewFolder(TestName() + name);
  }

  // The probe's output lines, its error output among them.
  std::vector<std::string> Probe(const std::vector<std::string>& args) {
    const std::string log = e2e::OutputPath(TestName() + ".probe.log");
    // The probe's output goes to the end of its log: a run before this one
    // must not answer for it.
    fs::remove(log);
    std::vector<std::string> argv{"wine", std::string(ORVELLA_WINE_HELPERS) + "/music_probe.exe"};
    argv.insert(argv.end(), args.begin(), args.end());
    e2e::Process probe(argv, WineSession::Current()->Env(), log);
    EXPECT_EQ(probe.WaitFor(kProbeEnds), 0) << "the probe did not end well; see " << log;
    std::vector<std::string> lines;
    std::ifstream in(log, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
};

void ExpectTone(const sound::Heard& heard, double at) {
  EXPECT_NEAR(heard.hertz, kHertz, kHertz * kHertzTolerance) << "at " << at << " s";
  EXPECT_GT(heard.loudness, kLoud) << "at " << at << " s";
}

// In a folder with blanks and Japanese in its name: the path crosses to MCI
// in code page 932, between quotes. Four seconds of tone, played to the end
// and started again for two seconds before the close, are heard for longer
// than the file lasts, and not for the rest of the second play. The bounds
// leave room for the second play's start, which Wine's decoder takes up to a
// second for on a loaded machine.
TEST_F(WineMusic, AnMp3PlaysEndsAndStartsAgain) {
  const std::string song = WindowsPath(MakeTone(NewFolder(" 音楽 の 棚") / "曲.mp3", 4));
  const std::vector<std::string> lines = Probe({"mp3", song});
  EXPECT_TRUE(Has(lines, "open \"" + song + "\" type MPEGVideo Alias MP3Play [0] -> 0"))
      << Joined(lines);
  EXPECT_TRUE(Has(lines, "play MP3Play [0] -> 0")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "status MP3Play mode [30] -> 0 \"playing\"")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "= playing")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "= ended")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "play MP3Play from 0 [0] -> 0")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "= playing again")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "close MP3Play [0] -> 0")) << Joined(lines);
  const double heard = Recorded().SecondsOf(kHertz);
  EXPECT_GT(heard, 4.5);
  EXPECT_LT(heard, 7.0);
  ExpectSilenceAfterwards();
}

// A 0.4 s tone looped for a second is heard for about that second, and not
// once it is stopped. Wine's pulse driver offers its default device besides
// the sink; what counts is that there is one.
TEST_F(WineMusic, AWavLoopsThroughPlaySoundUntilStopped) {
  const std::string loop = WindowsPath(MakeTone(NewFolder(" sounds") / "loop.wav", 0.4));
  const std::vector<std::string> lines = Probe({"wav", loop});
  const std::vector<std::string> wanted = {
      "waveOutGetNumDevs -> ", "PlaySound(" + loop + ", 9) -> 1", "PlaySound(null, 0) -> 1"};
  auto at = lines.begin();
  for (const std::string& line : wanted) {
    at = std::find_if(at, lines.end(),
                      [&line](const std::string& l) { return l.starts_with(line); });
    EXPECT_NE(at, lines.end()) << "no " << line << " in order in\n" << Joined(lines);
  }
  EXPECT_FALSE(Has(lines, "waveOutGetNumDevs -> 0")) << Joined(lines);
  const double heard = Recorded().SecondsOf(kHertz);
  EXPECT_GE(heard, 0.7);
  EXPECT_LE(heard, 1.3);
  ExpectSilenceAfterwards();
}

// Wine has no CD drive: the open fails, the first poll's first query fails
// with the system's own error text, and polling ends.
TEST_F(WineMusic, WithoutACdDriveThePollEndsQuietly) {
  const std::vector<std::string> lines = Probe({"cd"});
  const auto error = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("error text of ") && l.find(" -> 1 \"") != std::string::npos &&
           !l.ends_with(" -> 1 \"\"");
  });
  EXPECT_NE(error, lines.end()) << Joined(lines);
  EXPECT_TRUE(Has(lines, "= not polling")) << Joined(lines);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("play "); }),
            0);
}

struct Music {
  const char* name;
  const char* kind;  // BGM区分
  const char* file;  // beside the saver, or none
  bool made;         // false for a file that is not there
};

// The case prints as its name in the test's description.
void PrintTo(const Music& music, std::ostream* os) { *os << music.name; }

class WineSaverMusic : public WineMusic, public testing::WithParamInterface<Music> {
 protected:
  bool Audible() const { return GetParam().made; }

  // What was heard over the last moment, once `seconds` have passed since
  // the window showed: the tone when the file is there, silence otherwise.
  void ExpectHeardAt(double seconds) {
    std::this_thread::sleep_until(shown_ + std::chrono::duration<double>(seconds));
    const sound::Heard heard = Recorded().Last(kListen);
    if (Audible()) {
      ExpectTone(heard, seconds);
    } else {
      EXPECT_LT(heard.loudness, kSilent) << "at " << seconds << " s";
    }
  }

  Clock::time_point shown_;
};

// Three seconds of tone: at five seconds it has played to its end and is
// heard again, the MP3 restarted by the second's tick, the WAV looping. A
// file that is not there plays nothing, nor does the CD, which Wine has not.
TEST_P(WineSaverMusic, RunsOnAndEndsOnAKey) {
  std::string ini = "[Section]\r\nBGM\x8B\xE6\x95\xAA= " + std::string(GetParam().kind) + "\r\n";
  if (*GetParam().file) {
    const fs::path folder = NewFolder(" music");
    const fs::path file =
        GetParam().made ? MakeTone(folder / GetParam().file, 3) : folder / GetParam().file;
    ini += "BGM\xCC\xA7\xB2\xD9=" + WindowsPath(file) + "\r\n";
  }
  e2e::Process& saver = StartSaver({"/s"}, ini);
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), saver)) << "no visible window titled Orvella_Main";
  shown_ = Clock::now();
  ExpectHeardAt(1.5);
  ExpectHeardAt(5.0);
  EXPECT_TRUE(saver.Running()) << "the saver did not run on with its music";
  ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver.WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
  EXPECT_TRUE(e2e::SaverWindows(Display()).empty());
  ExpectSilenceAfterwards();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WineSaverMusic,
    testing::Values(Music{"Mp3", "2", "song.mp3", true}, Music{"Wav", "2", "loop.wav", true},
                    Music{"MissingMp3", "2", "gone.mp3", false},
                    Music{"MissingWav", "2", "gone.wav", false}, Music{"Cd", "1", "", false}),
    [](const testing::TestParamInfo<Music>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wine
