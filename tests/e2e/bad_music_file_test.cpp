// Music files that are not what they should be, sound files and CD images
// alike: cut short, a folder or a pipe under a music file's name, deleted or
// emptied while they play, a wave of 2 GB. The saver shows at once and runs
// on through each, playing what there is to play and silent otherwise, never
// busy with the file nor holding it in memory, and it ends on a key or a
// signal at once, as always; the settings file stays as it was. A drive
// that takes its time to spin up is an image whose first open strace holds
// back.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "display_test.h"
#include "program.h"
#include "screen.h"
#include "toolkit/mci/tests/sound_files.h"
#include "x11_client.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
namespace sound = tk::mci::testing;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kHertz = 440;
constexpr double kToneSeconds = 3;
// When the file is done with while it plays, and how long after that the
// tone is listened for again: past its end and the next second's restart.
constexpr double kDuringPlayAt = 1.2;
constexpr double kListenAgainFrom = 3.5;
constexpr double kListenAgainTo = 6.5;
// A saver at work uses a few percent of a core; one busy with its music, all.
constexpr double kMostCpuShare = 0.5;
// A bad music source shows the window and its first frame no later than a
// start without music does, but for the moment it takes to hand the music
// to its worker.
constexpr milliseconds kShowsLaterAtMost{150};
// Starts of each kind timed: the quickest of them is the one the machine's
// other work held up the least.
constexpr int kTimedStarts = 3;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's program checks its heap for leaks before it ends.
constexpr milliseconds kEndsWithin{2000};
#else
// A frame's sleep and its drawing, and the end.
constexpr milliseconds kEndsWithin{100};
#endif
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's shadow memory and its quarantine of freed blocks come on
// top; a 2 GB file read whole would still be far beyond it.
constexpr long kMostResidentKb = 400 * 1024;
#else
// The program with Qt and SDL; a file read whole would be far beyond it.
constexpr long kMostResidentKb = 100 * 1024;
#endif
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check stops the program's threads with ptrace,
// which a program strace already traces does not allow: it cannot end.
constexpr bool kCanRunTraced = false;
#else
constexpr bool kCanRunTraced = true;
#endif
constexpr std::uintmax_t kHugeWaveBytes = std::uintmax_t{2} << 30;
// A drive spinning up, in strace's microseconds; once spun, it opens at once.
constexpr int kSlowOpenMicroseconds = 2'000'000;

using FileStep = std::function<void(const std::string& path)>;

struct BadMusic {
  const char* name;
  const char* file;  // its ending chooses the player; a CUE sheet is a CD's image
  FileStep make;
  FileStep during_play;  // nothing when the file is left alone
  bool heard_first;      // the tone at one second
  bool heard_again;      // and between kListenAgainFrom and kListenAgainTo
  bool opens_slowly;     // its first open held back by kSlowOpenMicroseconds
};

void PrintTo(const BadMusic& c, std::ostream* os) { *os << c.name; }

void Mp3(const std::string& path) { sound::MakeMp3(path, {{kHertz, kToneSeconds}}); }
void Wave(const std::string& path) { sound::MakeWave(path, {{kHertz, kToneSeconds}}); }
void Folder(const std::string& path) { fs::create_directory(path); }
void Halve(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }
void Delete(const std::string& path) { fs::remove(path); }
void Empty(const std::string& path) { fs::resize_file(path, 0); }
void Fifo(const std::string& path) { mkfifo(path.c_str(), 0600); }

// The tone, then silence to 2 GB that takes no room on the disk, all of it
// sound as the header says.
void HugeWave(const std::string& path) {
  Wave(path);
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  char header[256] = {};
  file.read(header, sizeof header);
  const std::string_view bytes(header, sizeof header);
  const std::size_t data = bytes.find("data");
  ASSERT_NE(data, std::string_view::npos);
  const auto write_size = [&](std::size_t at, std::uintmax_t size) {
    const std::uint32_t value = static_cast<std::uint32_t>(size);
    const char le[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                        static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    file.seekp(static_cast<std::streamoff>(at));
    file.write(le, 4);
  };
  write_size(4, kHugeWaveBytes - 8);
  write_size(data + 4, kHugeWaveBytes - data - 8);
  file.close();
  fs::resize_file(path, kHugeWaveBytes);
}

bool IsCdImage(const std::string& path) { return path.ends_with(".cue") || path.ends_with(".bin"); }
std::string BinOf(const std::string& cue) { return cue.substr(0, cue.size() - 4) + ".bin"; }
void CdImage(const std::string& cue) { sound::MakeCdImage(cue, {{kHertz, kToneSeconds}}); }
// What is done to a CD image is done to the sound in it.
FileStep OnItsBin(FileStep step) {
  return [=](const std::string& cue) { step(BinOf(cue)); };
}

FileStep Then(FileStep first, FileStep second) {
  return [=](const std::string& path) {
    first(path);
    second(path);
  };
}

const BadMusic kCases[] = {
    // Half the tone plays, and plays again.
    {"TruncatedMp3", "tone.mp3", Then(Mp3, Halve), nullptr, true, true, false},
    {"TruncatedWave", "tone.wav", Then(Wave, Halve), nullptr, true, true, false},
    // No file to be had: no music at all.
    {"FolderNamedAsAnMp3", "tone.mp3", Folder, nullptr, false, false, false},
    {"FolderNamedAsAWave", "tone.wav", Folder, nullptr, false, false, false},
    // What is open stays readable when its name goes.
    {"Mp3DeletedWhileItPlays", "tone.mp3", Mp3, Delete, true, true, false},
    {"WaveDeletedWhileItPlays", "tone.wav", Wave, Delete, true, true, false},
    // A pipe is never waited on for a writer.
    {"FifoNamedAsAnMp3", "tone.mp3", Fifo, nullptr, false, false, false},
    {"FifoNamedAsAWave", "tone.wav", Fifo, nullptr, false, false, false},
    // Read as they play: emptied, they have nothing more to give.
    {"Mp3EmptiedWhileItPlays", "tone.mp3", Mp3, Empty, true, false, false},
    {"WaveEmptiedWhileItPlays", "tone.wav", Wave, Empty, true, false, false},
    // The tone, and then hours of silence.
    {"HugeWave", "tone.wav", HugeWave, nullptr, true, false, false},
    {"TruncatedCdImage", "disc.cue", Then(CdImage, OnItsBin(Halve)), nullptr, true, true, false},
    {"FolderNamedAsACdImage", "disc.cue", Folder, nullptr, false, false, false},
    {"CdImageWhoseSoundIsAFolder", "disc.cue", Then(CdImage, OnItsBin(Then(Delete, Folder))),
     nullptr, false, false, false},
    {"FifoNamedAsACdImage", "disc.cue", Fifo, nullptr, false, false, false},
    {"CdImageWhoseSoundIsAFifo", "disc.cue", Then(CdImage, OnItsBin(Then(Delete, Fifo))), nullptr,
     false, false, false},
    {"FifoNamedAsACdImagesBin", "disc.bin", Fifo, nullptr, false, false, false},
    {"CdImageDeletedWhileItPlays", "disc.cue", CdImage, OnItsBin(Delete), true, true, false},
    {"CdImageEmptiedWhileItPlays", "disc.cue", CdImage, OnItsBin(Empty), true, false, false},
    // The drive spins up: silent at first, then the disc plays.
    {"CdImageSlowToOpen", "disc.cue", CdImage, nullptr, false, true, true},
};

// The program under strace, which holds back the first open of the file in
// each thread and no other call. -D keeps the program the test's own child,
// so that its signals, its end, its memory and its time are the program's;
// -f follows the threads that do the opening.
std::vector<std::string> OpenedSlowly(const std::string& path) {
  std::vector<std::string> argv = {"strace", "-D", "-f", "--seccomp-bpf", "-qq", "-o", "/dev/null"};
  argv.insert(argv.end(), {"-P", path, "-e", "trace=open,openat"});
  argv.insert(argv.end(), {"-e", "inject=open,openat:delay_enter=" +
                                     std::to_string(kSlowOpenMicroseconds) + ":when=1"});
  return argv;
}

// Whether strace is installed and may trace its children here.
bool Traces() {
  return RunTool({"strace", "-qq", "-o", "/dev/null", "true"}, {}, milliseconds(5000)).exit_code ==
         0;
}

// The screen at the saver's first frame: the form's grey beside the disc and
// the disc black at its centre, as a person sees it.
constexpr Point kBesideTheDisc{60, 384};
const QRect kFirstFrameArea(QPoint(kBesideTheDisc.x, kDiscCentre.y - 1),
                            QPoint(kDiscCentre.x + 1, kDiscCentre.y + 1));

bool ShowsFirstFrame(const QImage& area) {
  const QPoint corner = kFirstFrameArea.topLeft();
  return IsBackground(area, {kBesideTheDisc.x - corner.x(), kBesideTheDisc.y - corner.y()}) &&
         MostlyBlack(area, {kDiscCentre.x - corner.x(), kDiscCentre.y - corner.y()});
}

long long Ms(Clock::duration d) { return std::chrono::duration_cast<milliseconds>(d).count(); }

class BadMusicFile : public DisplayTest, public testing::WithParamInterface<BadMusic> {
 protected:
  static void SetUpTestSuite() {
    DisplayTest::SetUpTestSuite();
    without_music_.reset();
  }

  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const std::string missing = sound::MissingSoundTools(); !missing.empty()) {
      GTEST_SKIP() << "not installed: " << missing;
    }
    if (GetParam().opens_slowly && !kCanRunTraced) {
      GTEST_SKIP() << "the leak check cannot run in a program strace traces";
    }
    if (GetParam().opens_slowly && !Traces()) GTEST_SKIP() << "strace cannot trace here";
    folder_ = ProgramFolder(TestName());
    music_ = folder_ + "/my music/" + GetParam().file;
    fs::create_directories(folder_ + "/my music");
    fs::remove(Output());
    env_ = HomeEnv(FreshHome(TestName()));
    env_.insert(env_.end(), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + Output()});
  }

  void TearDown() override {
    if (saver_ && saver_->Running()) saver_->Signal(SIGKILL);
  }

  std::string Output() const { return OutputPath(TestName() + ".raw"); }
  std::string Settings() const {
    std::ifstream in(folder_ + "/Orvella.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void WaitUntil(double seconds) {
    std::this_thread::sleep_until(shown_ +
                                  std::chrono::duration_cast<Clock::duration>(Seconds(seconds)));
  }

  // The tone in the last 0.3 s written, once `seconds` have passed.
  bool ToneAt(double seconds) {
    WaitUntil(seconds);
    const long frames = sound::WrittenFrames(Output());
    const sound::Heard heard =
        sound::Listen(sound::WrittenSamples(Output(), std::max(0L, frames - 44100 * 3 / 10)));
    return std::abs(heard.hertz - kHertz) < kHertz * 0.03 && heard.loudness > 5000;
  }

  // The file, and the settings and environment that make it the music.
  void MakeMusic() {
    GetParam().make(music_);
    settings_ = IsCdImage(music_) ? "[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 0\r\n"
                                  : "[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ=" + music_ + "\r\n";
    if (IsCdImage(music_)) env_.push_back("ORVELLA_CD_DEVICE=" + music_);
    if (GetParam().opens_slowly) runner_ = OpenedSlowly(music_);
  }

  // The saver in the folder with these settings, up to its first frame on
  // the screen: the time from its start, or nothing when it did not come.
  std::optional<Clock::duration> Launch(const std::string& folder, const std::string& settings,
                                        const std::string& log_name) {
    std::ofstream(folder + "/Orvella.ini", std::ios::binary) << settings;
    const Clock::time_point started = Clock::now();
    saver_ = StartProgramIn(Display(), folder, {"/s"}, log_name, env_, runner_);
    const std::optional<Clock::time_point> shown =
        WaitUntilScreenShows(Display(), kFirstFrameArea, ShowsFirstFrame, started + kWindowAppears);
    if (!shown) return std::nullopt;
    shown_ = *shown;
    return *shown - started;
  }

  // Gone, and its frame off the screen, before the next start is timed.
  void EndSaver() {
    saver_->Signal(SIGKILL);
    saver_->WaitFor(kEndsAtOnce);
    WaitUntilScreenShows(
        Display(), kFirstFrameArea, [](const QImage& area) { return !ShowsFirstFrame(area); },
        Clock::now() + kEndsAtOnce);
  }

  // The quickest of a few starts without music on this display, timed once
  // for the suite; nothing when one did not show.
  std::optional<Clock::duration> WithoutMusic() {
    if (without_music_) return without_music_;
    const std::string name = TestName() + ".without_music";
    const std::string folder = ProgramFolder(name);
    Clock::duration quickest = Clock::duration::max();
    for (int i = 0; i < kTimedStarts; ++i) {
      const std::optional<Clock::duration> took =
          Launch(folder, "[Section]\r\nBGM区分= 0\r\n", name);
      if (!took) return std::nullopt;
      quickest = std::min(quickest, *took);
      EndSaver();
    }
    without_music_ = quickest;
    return without_music_;
  }

  // The saver with the file as its music, up to its first frame.
  void Start() {
    MakeMusic();
    ASSERT_TRUE(Launch(folder_, settings_, TestName())) << "no saver window";
  }

  // The end, within a frame or so of asking.
  void ExpectEndsAtOnce() {
    const std::optional<int> code = saver_->WaitFor(kEndsWithin);
    EXPECT_EQ(code, 0) << "not ended within " << kEndsWithin.count() << " ms";
    if (!code) {
      EXPECT_EQ(saver_->WaitFor(kEndsOnInput), 0) << "nor later";
    }
    EXPECT_EQ(Settings(), settings_);
  }

  std::string settings_;
  std::string folder_;
  std::string music_;
  EnvOverrides env_;
  std::vector<std::string> runner_;
  std::unique_ptr<Process> saver_;
  Clock::time_point shown_;
  static inline std::optional<Clock::duration> without_music_;
};

// Nothing of the music's is waited on before the window shows: the pipe
// that has no writer, the drive or image that opens slowly, the file of
// 2 GB.
TEST_P(BadMusicFile, ShowsAsSoonAsWithoutMusic) {
  const std::optional<Clock::duration> without = WithoutMusic();
  ASSERT_TRUE(without) << "no saver window without music";
  MakeMusic();
  Clock::duration with = Clock::duration::max();
  for (int i = 0; i < kTimedStarts && with - *without > kShowsLaterAtMost; ++i) {
    const std::optional<Clock::duration> took = Launch(folder_, settings_, TestName());
    ASSERT_TRUE(took) << "no saver window";
    with = std::min(with, *took);
    EndSaver();
  }
  EXPECT_LE(with - *without, kShowsLaterAtMost)
      << Ms(with) << " ms to the first frame, " << Ms(*without) << " ms without music";
}

TEST_P(BadMusicFile, TheSaverRunsOnAndEndsOnAKey) {
  Start();
  if (HasFatalFailure()) return;
  EXPECT_EQ(ToneAt(1.0), GetParam().heard_first);
  const milliseconds cpu_before = saver_->CpuTime();
  const Clock::time_point measured_from = Clock::now();
  WaitUntil(kDuringPlayAt);
  if (GetParam().during_play) GetParam().during_play(music_);
  bool heard_again = false;
  for (double at = kListenAgainFrom; at <= kListenAgainTo; at += 0.5) heard_again |= ToneAt(at);
  EXPECT_EQ(heard_again, GetParam().heard_again);
  const Seconds cpu = saver_->CpuTime() - cpu_before;
  const Seconds elapsed = Clock::now() - measured_from;
  EXPECT_LT(cpu / elapsed, kMostCpuShare)
      << cpu.count() << " s of processor time in " << elapsed.count() << " s";

  const std::optional<QImage> before = Screenshot(Display(), TestName() + ".before");
  SleepFor(milliseconds(300));
  const std::optional<QImage> after = Screenshot(Display(), TestName() + ".after");
  ASSERT_TRUE(before && after);
  EXPECT_GT(ChangedInsideTheDisc(*before, *after), 0) << "the scenes stand still";

  const std::optional<long> peak = saver_->PeakMemoryKib();
  ASSERT_TRUE(peak);
  EXPECT_LT(*peak, kMostResidentKb);

  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  ExpectEndsAtOnce();
}

// While the music starts: the drive, the file and the libraries are the
// worker's, and the program's own thread is free for the signal.
TEST_P(BadMusicFile, EndsOnASignalAtOnce) {
  // A thread held in a traced open keeps its process from ending until the
  // tracer lets it go, whatever the program does: a two-thread program that
  // calls _Exit 0.5 s into such a 2 s open ends at 2 s. The end while the
  // drive opens is the unit tests' to show.
  if (GetParam().opens_slowly) GTEST_SKIP() << "strace holds the end until the open is let go";
  Start();
  if (HasFatalFailure()) return;
  SleepFor(milliseconds(500));
  saver_->Signal(SIGTERM);
  ExpectEndsAtOnce();
}

INSTANTIATE_TEST_SUITE_P(Files, BadMusicFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
