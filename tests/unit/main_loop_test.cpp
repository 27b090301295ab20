// The tour's order: planets 1 to 8, the parade only between passes, the data
// display only when it is switched on.
#include <gtest/gtest.h>

#include "scene/saver_window.h"
#include "tests/unit/harness.h"

namespace {

using orvella::Settings;
using orvella::testing::RecordingMusic;
using tk::test::TestSystem;

// The planet number seen at every yield, with runs of the same number folded.
struct Tour {
  std::vector<int> planets;  // one entry per run
  std::vector<long> yields_per_run;
};

Tour Watch(num::Integer data_mode, long yields) {
  TestSystem sys;
  RecordingMusic music(sys);
  Settings settings;
  settings.DataMode = data_mode;
  orvella::Saver* watched = nullptr;
  Tour tour;
  sys.OnEveryYield([&](long) {
    if (!watched) return;
    const int planet = watched->PlanetNo;
    if (tour.planets.empty() || tour.planets.back() != planet) {
      tour.planets.push_back(planet);
      tour.yields_per_run.push_back(0);
    }
    ++tour.yields_per_run.back();
  });
  sys.Log().Ignore({tk::test::Op::kSetPixel, tk::test::Op::kBitBlt, tk::test::Op::kFillBox,
                    tk::test::Op::kStretchBlt});
  sys.StopAtYield(yields);
  auto saver = std::make_unique<orvella::Saver>(sys, settings, music);
  watched = saver.get();
  try {
    orvella::LoadSaverWindow(*saver);
  } catch (const tk::test::ScriptFinished&) {
  }
  return tour;
}

TEST(MainLoop, ParadeComesBetweenPassesNeverBeforeTheFirst) {
  const Tour tour = Watch(0, 8300);
  // PlanetNo is 9 only while the parade runs.
  const std::vector<int> expected_start = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
  ASSERT_GE(tour.planets.size(), expected_start.size());
  EXPECT_EQ(std::vector<int>(tour.planets.begin(), tour.planets.begin() + 19), expected_start);
  // A cycle is 200 frames of arrival, 41 of departure and the loop's own
  // yield; the parade is 2064 frames.
  std::vector<long> expected_yields(8, 242);
  expected_yields.push_back(2064);
  expected_yields.insert(expected_yields.end(), 8, 242);
  expected_yields.push_back(2064);
  EXPECT_EQ(std::vector<long>(tour.yields_per_run.begin(), tour.yields_per_run.begin() + 18),
            expected_yields);
}

TEST(MainLoop, DataDisplayRunsOnlyWhenDataModeIsOne) {
  // A cycle is as long as its scenes; the data display adds its own frames.
  auto cycle = [](num::Integer mode) { return Watch(mode, 3000).yields_per_run; };
  const auto off = cycle(0);
  EXPECT_EQ(cycle(2)[0], off[0]);
  EXPECT_EQ(cycle(-1)[0], off[0]);
  const auto on = cycle(1);
  // The fact lines must cross the whole screen, two pixels a frame.
  EXPECT_GT(on[0] - off[0], 1024 / 2);
}

}  // namespace
