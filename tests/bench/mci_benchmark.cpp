// What the music's poll timers cost the interpreter per tick: the CD poll's
// three status queries (every 200 ms) on a disc image, stopped and playing,
// and the MP3 tick's mode query (every second) and its restart pair. And the
// longest any one call holds its caller while a drive takes two seconds to
// open, or a wave of 2 GB starts. Sound goes to SDL's disk driver and on
// into /dev/null, in real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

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
  const std::string command =
      "sox -n -r 44100 -c 2 -b 16 -t wav - synth 60 sine 440 2>/dev/null"
      " | lame --quiet - '" +
      mp3.string() + "'";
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

using Clock = std::chrono::steady_clock;

// The longest of the calls timed, in milliseconds, as the counter "longest_ms".
class LongestCall {
 public:
  template <typename Call>
  void Time(Call call) {
    const Clock::time_point start = Clock::now();
    call();
    longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(Clock::now() - start));
  }
  void Report(benchmark::State& state) const { state.counters["longest_ms"] = longest_.count(); }

 private:
  std::chrono::duration<double, std::milli> longest_{0};
};

// A line of /proc/self/status in MB: VmRSS, what is held now, or VmHWM, the
// most held at once.
double ResidentMb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  return 0;
}

// The peak is taken from here on, and measured from what is held now.
double ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return ResidentMb("VmRSS");
}

// The CD poll's ticks, every 200 ms, from the open to the close, with a drive
// that takes two seconds to spin up: the poll sees "not ready" until then,
// and then starts the disc.
void CdPollWhileTheDriveSpinsUp(benchmark::State& state) {
  UseDiskDriver();
  setenv("ORVELLA_CD_DEVICE", MakeCdImage().c_str(), 1);
  LongestCall longest;
  for (auto _ : state) {
    tk::mci::MciInterpreter mci({.cd = [](tk::mci::AudioOutput& output, tk::mci::Worker& worker) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      return tk::mci::CdDevice::Open(output, worker);
    }});
    tk::Text reply(512, u'\0');
    tk::Text mode(256, u'\0');
    const auto send = [&](const char16_t* command, tk::Text* buffer, int size) {
      longest.Time([&] { benchmark::DoNotOptimize(mci.SendString(command, buffer, size)); });
    };
    send(u"open cdaudio", nullptr, 0);
    send(u"set cdaudio time format tmsf", nullptr, 0);
    for (int tick = 0; tick < 15; ++tick) {
      send(u"status cdaudio current track", &reply, 512);
      send(u"status cdaudio number of tracks", &reply, 512);
      send(u"status cdaudio mode", &mode, 255);
      if (mode.starts_with(u"stopped")) send(u"play cdaudio", nullptr, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!mode.starts_with(u"playing")) state.SkipWithError("the disc did not start");
    send(u"stop cdaudio", nullptr, 0);
    send(u"close cdaudio", nullptr, 0);
  }
  longest.Report(state);
}
BENCHMARK(CdPollWhileTheDriveSpinsUp)->Iterations(2)->Unit(benchmark::kSecond);

// A wave of 2 GB, most of it silence that takes no room on the disk.
std::string MakeHugeWave() {
  fs::create_directories(kFolder);
  const fs::path wave = kFolder / "huge.wav";
  constexpr std::uint32_t kBytes = 0x7FFFFFFF;
  std::ofstream out(wave, std::ios::binary);
  const auto le32 = [&](std::uint32_t v) {
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
  };
  const auto le16 = [&](std::uint16_t v) {
    const char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
  };
  out.write("RIFF", 4);
  le32(kBytes - 8);
  out.write("WAVEfmt ", 8);
  le32(16);
  le16(1);
  le16(2);
  le32(44100);
  le32(44100 * 4);
  le16(4);
  le16(16);
  out.write("data", 4);
  le32(kBytes - 44);
  out.close();
  fs::resize_file(wave, kBytes);
  return wave.string();
}

// What the saver does with a wave: the device count and PlaySound at its
// start, the stop at its end a second later; and the same file opened as a
// file device and played, as another player might.
void HugeWaveStart(benchmark::State& state) {
  UseDiskDriver();
  const std::string wave = MakeHugeWave();
  const tk::Text name = Widen(wave);
  LongestCall longest;
  const double resident_before = ResetPeakResident();
  for (auto _ : state) {
    tk::mci::MciInterpreter mci;
    longest.Time([&] { benchmark::DoNotOptimize(mci.WaveOutDeviceCount()); });
    longest.Time(
        [&] { benchmark::DoNotOptimize(mci.PlaySound(&name, tk::kSndAsync | tk::kSndLoop)); });
    longest.Time(
        [&] { mci.SendString(u"open \"" + name + u"\" type MPEGVideo alias wave", nullptr, 0); });
    longest.Time([&] { mci.SendString(u"play wave from 0", nullptr, 0); });
    tk::Text mode(30, u'\0');
    for (int tick = 0; tick < 10; ++tick) {
      longest.Time([&] { mci.SendString(u"status wave mode", &mode, 30); });
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    longest.Time([&] { mci.SendString(u"close wave", nullptr, 0); });
    longest.Time([&] { benchmark::DoNotOptimize(mci.PlaySound(nullptr, tk::kSndSync)); });
  }
  longest.Report(state);
  state.counters["peak_rss_growth_mb"] = ResidentMb("VmHWM") - resident_before;
}
BENCHMARK(HugeWaveStart)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
