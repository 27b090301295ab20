#include "recording.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "tests/support/wait.h"

namespace wine {
namespace {

namespace sound = tk::mci::testing;
using e2e::milliseconds;

constexpr int kRate = 44100;
constexpr long kTenth = kRate / 10;
// The recorder's first frames come a second or two after it connects.
constexpr milliseconds kRecorderWrites{10000};

}  // namespace

bool IsTone(const sound::Heard& heard, int hertz) {
  return std::abs(heard.hertz - hertz) <= hertz * kHertzTolerance && heard.loudness > kLoud;
}

Recording::Recording(const SoundServer& server, const std::string& path,
                     const std::string& log_path)
    : path_(path) {
  std::filesystem::remove(path_);
  // A short latency, so that what was played is in the file a moment later;
  // ended with the test program however that ends.
  parec_ = std::make_unique<e2e::Process>(
      std::vector<std::string>{"setpriv", "--pdeathsig", "KILL", "parec", "--raw", "--format=s16le",
                               "--rate=" + std::to_string(kRate), "--channels=2",
                               "--latency-msec=20", "-d", SoundServer::Monitor(), path_},
      server.ClientEnv(), log_path);
  const bool writes =
      e2e::WaitUntil(kRecorderWrites, [this] { return Frames() > 0 || !parec_->Running(); });
  started_ = writes && parec_->Running();
}

long Recording::Frames() const { return sound::WrittenFrames(path_); }

sound::Heard Recording::Last(double seconds) const {
  const long frames = Frames();
  const long from = std::max(0L, frames - static_cast<long>(kRate * seconds));
  return sound::Listen(sound::WrittenSamples(path_, from));
}

double Recording::SecondsOf(int hertz) const {
  const std::vector<short> all = sound::WrittenSamples(path_, mark_);
  int tenths = 0;
  for (std::size_t at = 0; at + kTenth <= all.size(); at += kTenth) {
    const sound::Heard heard = sound::Listen({all.begin() + at, all.begin() + at + kTenth});
    if (IsTone(heard, hertz)) ++tenths;
  }
  return tenths / 10.0;
}

}  // namespace wine
