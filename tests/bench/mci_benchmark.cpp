// What the music's poll timers cost the interpreter per tick: the CD poll's
// three status queries (every 200 ms) on a disc image, stopped and playing,
// and the MP3 tick's mode query (every second) and its restart pair. Sound
// goes to SDL's disk driver and on into /dev/null, in real time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/mci/mci_interpreter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::temp_directory_path() / "orvella-mci-benchmark";

tk::Text Widen(const std::string& ascii) { return tk::Text(ascii.begin(), ascii.end()); }

// Two tracks of a minute of 440 Hz each: long enough to play through a run.
std::string MakeCdImage() {
  fs::create_directories(kFolder);
  std::ofstream bin(kFolder / "disc.bin", std::ios::binary);
  for (long frame = 0; frame < 44100L * 120; ++frame) {
    const auto sample = static_cast<std::int16_t>(8000 * std::sin(frame * 2 * M_PI * 440 / 44100));
    const std::int16_t both[2] = {sample, sample};
    bin.write(reinterpret_cast<const char*>(both), sizeof both);
  }
  const fs::path cue = kFolder / "disc.cue";
  std::ofstream(cue) << "FILE \"disc.bin\" BINARY\n"
                        "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                        "  TRACK 02 AUDIO\n    INDEX 01 01:00:00\n";
  return cue.string();
}

// A minute's MP3, made as the tests make theirs.
std::string MakeMp3() {
  fs::create_directories(kFolder);
  const fs::path mp3 = kFolder / "tone.mp3";
  const std::string command = "sox -n -r 44100 -c 2 -b 16 -t wav - synth 60 sine 440 2>/dev/null"
                              " | lame --quiet - '" + mp3.string() + "'";
  return std::system(command.c_str()) == 0 ? mp3.string() : std::string();
}

void UseDiskDriver() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
}

// state.range(0): 0 with the disc stopped, 1 while it plays.
void CdPollTick(benchmark::State& state) {
  UseDiskDriver();
  setenv("ORVELLA_CD_DEVICE", MakeCdImage().c_str(), 1);
  tk::mci::MciInterpreter mci;
  mci.SendString(u"open cdaudio", nullptr, 0);
  mci.SendString(u"set cdaudio time format tmsf", nullptr, 0);
  if (state.range(0) == 1 && mci.SendString(u"play cdaudio from 1", nullptr, 0) != 0) {
    state.SkipWithError("the image does not play");
  }
  tk::Text reply(512, u'\0');
  tk::Text mode(256, u'\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(mci.SendString(u"status cdaudio current track", &reply, 512));
    benchmark::DoNotOptimize(mci.SendString(u"status cdaudio number of tracks", &reply, 512));
    benchmark::DoNotOptimize(mci.SendString(u"status cdaudio mode", &mode, 255));
  }
  mci.SendString(u"stop cdaudio", nullptr, 0);
  mci.SendString(u"close cdaudio", nullptr, 0);
}
BENCHMARK(CdPollTick)->Arg(0)->Arg(1);

class Mp3Tick {
 public:
  explicit Mp3Tick(benchmark::State& state) {
    UseDiskDriver();
    const std::string mp3 = MakeMp3();
    const tk::Text open = u"open \"" + Widen(mp3) + u"\" type MPEGVideo Alias MP3Play";
    if (mp3.empty() || mci.SendString(open, nullptr, 0) != 0) {
      state.SkipWithError("no MP3 (sox and lame are needed)");
    }
    mci.SendString(u"play MP3Play", nullptr, 0);
  }
  ~Mp3Tick() { mci.SendString(u"close MP3Play", nullptr, 0); }
  tk::mci::MciInterpreter mci;
};

void Mp3ModeTick(benchmark::State& state) {
  Mp3Tick tick(state);
  tk::Text mode(30, u'\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(tick.mci.SendString(u"status MP3Play mode", &mode, 30));
  }
}
BENCHMARK(Mp3ModeTick);

void Mp3RestartTick(benchmark::State& state) {
  Mp3Tick tick(state);
  for (auto _ : state) {
    tick.mci.SendString(u"stop MP3Play", nullptr, 0);
    benchmark::DoNotOptimize(tick.mci.SendString(u"play MP3Play from 0", nullptr, 0));
  }
}
BENCHMARK(Mp3RestartTick);

}  // namespace

BENCHMARK_MAIN();
