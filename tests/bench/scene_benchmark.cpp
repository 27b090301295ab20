// What the scenes' own drawing costs, frame by frame, on the test backend's
// raster (no window system, no presentation). Each kind of frame runs the
// real scene code; next to it, in the same run, a memcpy of as many bytes as
// that kind of frame has to write at the least: the disc pixels lit in the
// frame or in the one before it (the new picture and stars painted, the old
// ones put out). A data-display frame writes its picture's squares.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/data_display.h"
#include "scene/saver_window.h"
#include "scene/scenes.h"
#include "toolkit/test/test_system.h"

namespace {

using tk::test::Op;

enum class Kind { kStarFlight, kArrivalZoom, kDataDisplay, kDeparture, kParade };

struct KindInfo {
  Kind kind;
  const char* name;
};
constexpr KindInfo kKinds[] = {{Kind::kStarFlight, "StarFlight"},
                               {Kind::kArrivalZoom, "ArrivalZoom"},
                               {Kind::kDataDisplay, "DataDisplay"},
                               {Kind::kDeparture, "Departure"},
                               {Kind::kParade, "Parade"}};

// A saver window whose disc is `disc` pixels wide, as the window set-up makes
// it, with nothing of the log kept.
struct Bench {
  explicit Bench(int disc)
      : sys({.screen_width = (disc + 40) * 16 / 9, .screen_height = disc + 40}),
        saver(sys, settings, music) {
    sys.Log().Ignore({Op::kSetPixel, Op::kFillBox, Op::kBitBlt, Op::kStretchBlt, Op::kDoEvents,
                      Op::kSleep, Op::kRefresh, Op::kCaption, Op::kLabelLeft, Op::kAutoRedraw,
                      Op::kStretchMode, Op::kRandomize, Op::kPictureResize});
    orvella::BuildSaverWindow(saver);
    saver.PlanetNo = 1;
    sys.Log().Clear();
  }

  tk::test::TestPictureBox& Disc() { return *sys.LastForm()->FirstVisiblePicture(); }

  // Runs the scene until `frames` more yields have passed, or to its end.
  void RunFor(long frames, const std::function<void(orvella::Saver&)>& scene) {
    sys.StopAtYield(sys.Yields() + frames);
    try {
      scene(saver);
    } catch (const tk::test::ScriptFinished&) {
    }
  }

  tk::test::TestSystem sys;
  orvella::Settings settings;
  orvella::SilentMusic music;
  orvella::Saver saver;
};

// Frames of each kind per pass, and the pass.
long FramesPerPass(Kind kind) {
  switch (kind) {
    case Kind::kStarFlight: return 100;
    case Kind::kArrivalZoom: return 100;
    case Kind::kDataDisplay: return 1;
    case Kind::kDeparture: return 41;
    case Kind::kParade: return 2064;
  }
  return 1;
}

// The arrival's zoom comes after its 100 frames of star flight, which the
// timing leaves out.
void ArrivalZoom(Bench& b, const std::function<void()>& zoom_starts) {
  const long start = b.sys.Yields();
  b.sys.OnEveryYield([&](long n) {
    if (n == start + 100) zoom_starts();
  });
  orvella::PlanetArrival(b.saver);
  b.sys.OnEveryYield(nullptr);
}

void Prepare(Bench& b, Kind kind) {
  if (kind == Kind::kDataDisplay) {
    orvella::PlanetArrival(b.saver);
    b.saver.Display->SetAutoRedraw(false);
  }
}

void Pass(Bench& b, Kind kind) {
  switch (kind) {
    case Kind::kStarFlight: b.RunFor(100, orvella::PlanetArrival); break;
    case Kind::kArrivalZoom: orvella::PlanetArrival(b.saver); break;
    case Kind::kDataDisplay: orvella::ShimmerFrame(b.saver); break;
    case Kind::kDeparture: orvella::PlanetDeparture(b.saver); break;
    case Kind::kParade: orvella::SpaceParade(b.saver); break;
  }
}

void BM_Frame(benchmark::State& state, Kind kind) {
  Bench b(static_cast<int>(state.range(0)));
  Prepare(b, kind);
  for (auto _ : state) {
    if (kind == Kind::kArrivalZoom) {
      state.PauseTiming();
      ArrivalZoom(b, [&state] { state.ResumeTiming(); });
    } else {
      Pass(b, kind);
    }
  }
  // Printed as seconds a frame.
  state.counters["frame"] = benchmark::Counter(
      double(FramesPerPass(kind)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every `kEvery`-th frame of one pass is compared with the frame before it.
constexpr long kEvery = 10;

std::size_t CountLit(const std::vector<char>& before, tk::test::TestPictureBox& disc,
                     std::vector<char>* now) {
  std::size_t lit = 0;
  const tk::raster::View v = disc.View();
  for (int y = 0; y < v.height; ++y) {
    const std::uint32_t* row = v.Row(y);
    for (int x = 0; x < v.width; ++x) {
      const bool on = row[x] != tk::raster::ToPixel(tk::Rgb(0, 0, 0));
      const std::size_t i = std::size_t(y) * std::size_t(v.width) + std::size_t(x);
      lit += on || (!before.empty() && before[i]);
      if (now) (*now)[i] = on;
    }
  }
  return lit;
}

std::size_t RepaintedBytes(Kind kind, int disc) {
  Bench b(disc);
  Prepare(b, kind);
  if (kind == Kind::kDataDisplay) {
    return std::size_t(b.saver.Master->Width()) * std::size_t(b.saver.Master->Height()) * 4;
  }
  std::vector<char> before, scratch(std::size_t(disc) * std::size_t(disc));
  std::size_t total = 0, frames = 0;
  const long start = b.sys.Yields();
  const long first = kind == Kind::kArrivalZoom ? 100 : 0;
  b.sys.OnEveryYield([&](long n) {
    const long frame = n - start;
    if (frame <= first) return;
    if (frame % kEvery == kEvery - 1) {
      CountLit({}, b.Disc(), &scratch);
      before = scratch;
    } else if (frame % kEvery == 0 && !before.empty()) {
      total += CountLit(before, b.Disc(), nullptr);
      ++frames;
      before.clear();
    }
  });
  b.RunFor(first + FramesPerPass(kind), [&](orvella::Saver&) { Pass(b, kind); });
  return frames ? total / frames * 4 : 0;
}

void BM_Memcpy(benchmark::State& state, Kind kind) {
  const std::size_t bytes = RepaintedBytes(kind, static_cast<int>(state.range(0)));
  std::vector<char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = double(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  for (const KindInfo& k : kKinds) {
    for (const char* suffix : {"", "/memcpy"}) {
      const std::string name = std::string(k.name) + suffix;
      auto* bench = suffix[0] ? benchmark::RegisterBenchmark(name.c_str(), BM_Memcpy, k.kind)
                              : benchmark::RegisterBenchmark(name.c_str(), BM_Frame, k.kind);
      bench->Arg(1040)->Arg(2120)->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
