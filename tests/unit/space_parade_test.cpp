// The interlude between passes: the galaxy zooms in and out, then the eight
// planets fly past, Pluto first.
#include <gtest/gtest.h>

#include "scene/scenes.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::Names;
using orvella::testing::SceneFixture;
using tk::test::Op;
using tk::test::StretchBltArgs;

std::vector<StretchBltArgs> Draws(SceneFixture& f, tk::Hdc source) {
  std::vector<StretchBltArgs> out;
  for (const auto& c : f.OntoDisc<StretchBltArgs>()) {
    if (c.src == double(source)) out.push_back(c);
  }
  return out;
}

TEST(SpaceParade, GalaxyZoomMatchesTheWorkedValues) {
  SceneFixture f;
  f.sys.Log().Ignore({Op::kFillBox});
  orvella::SpaceParade(f.s());
  const auto zoom = Draws(f, f.s().Pic_Space->DeviceContext());
  ASSERT_EQ(zoom.size(), 300u);
  struct Row {
    std::size_t index;
    int x, y, w, h;
  } rows[] = {
      {0, 364, 364, 1, 1},        // LoopI 1
      {99, 284, 309, 159, 110},   // LoopI 199
      {199, 204, 254, 319, 220},  // LoopI 399
      {200, 204, 253, 320, 221},  // zoom out from LoopI 400
      {299, 362, 363, 3, 2},      // LoopI 4
  };
  for (const Row& r : rows) {
    const auto& c = zoom[r.index];
    EXPECT_EQ((std::array<double, 4>{c.x, c.y, c.width, c.height}),
              (std::array<double, 4>{double(r.x), double(r.y), double(r.w), double(r.h)}))
        << "draw " << r.index;
    EXPECT_EQ(c.src_width, 320);
    EXPECT_EQ(c.src_height, 221);
  }
}

// Flight frames of one planet: x, y, width and height.
std::vector<std::array<double, 4>> Flight(SceneFixture& f, int planet) {
  std::vector<std::array<double, 4>> out;
  for (const auto& c : Draws(f, f.s().Pic_Orgn[planet]->DeviceContext())) {
    out.push_back({c.x, c.y, c.width, c.height});
  }
  return out;
}

TEST(SpaceParade, FlightsMatchTheWorkedValues) {
  SceneFixture f;
  f.sys.Log().Ignore({Op::kFillBox});
  orvella::SpaceParade(f.s());
  const auto pluto = Flight(f, 8);   // 300 pixels: the full 100 frames
  const auto uranus = Flight(f, 6);  // 280 pixels: 94 frames
  ASSERT_EQ(pluto.size(), 100u);
  ASSERT_EQ(uranus.size(), 94u);
  using A = std::array<double, 4>;
  const bool uranus_left = uranus[0][0] < 0;
  EXPECT_EQ(uranus[0], uranus_left ? A({-560, 84, 560, 560}) : A({728, 84, 560, 560}));
  EXPECT_EQ(uranus[49], uranus_left ? A({-97, 231, 266, 266}) : A({559, 231, 266, 266}));
  EXPECT_EQ(uranus[93], uranus_left ? A({318, 363, 2, 2}) : A({408, 363, 2, 2}));
}

TEST(SpaceParade, DirectionComesFromAFreshNumberOfTheReseededGenerator) {
  using A = std::array<double, 4>;
  // A planet's direction is the first number drawn after the yield that ends
  // the phase before its flight: the zoom's 300th for Pluto; for Neptune,
  // after Pluto's 100 flight frames and 100 pause frames, the 500th.
  struct Case {
    int planet;
    long yield;
    float r;
    std::size_t frames;
    A first, middle, last;
  } cases[] = {
      {8, 300, 0.25f, 100, {-600, 64, 600, 600}, {-128, 211, 306, 306}, {354, 361, 6, 6}},
      {8, 300, 0.75f, 100, {728, 64, 600, 600}, {550, 211, 306, 306}, {368, 361, 6, 6}},
      {7, 500, 0.25f, 94, {-560, 84, 560, 560}, {-97, 231, 266, 266}, {318, 363, 2, 2}},
      {7, 500, 0.75f, 94, {728, 84, 560, 560}, {559, 231, 266, 266}, {408, 363, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("planet " + std::to_string(c.planet) + ", r " + std::to_string(c.r));
    SceneFixture f;
    f.sys.Log().Ignore({Op::kFillBox});
    f.sys.OnEveryYield([&](long n) {
      if (n == c.yield) f.sys.QueueRandom({c.r});
    });
    orvella::SpaceParade(f.s());
    const auto flight = Flight(f, c.planet);
    ASSERT_EQ(flight.size(), c.frames);
    EXPECT_EQ(flight[0], c.first);
    EXPECT_EQ(flight[49], c.middle);
    EXPECT_EQ(flight.back(), c.last);
  }
}

TEST(SpaceParade, PhasesInOrderAndTwoThousandSixtyFourFrames) {
  SceneFixture f;
  f.sys.Log().Ignore({Op::kFillBox, Op::kStretchBlt});
  f.s().Planet_Msg[1]->SetCaption(u"old ticker");
  f.sys.Log().Clear();
  orvella::SpaceParade(f.s());
  EXPECT_EQ(f.sys.Log().Count(Op::kDoEvents), 2064u);
  // Six 94-frame flights skip their last sleep.
  EXPECT_EQ(f.sys.Log().Count(Op::kSleep), 2064u - 6);
  // Names in the order 8 down to 1, each shown only during its flight.
  std::vector<tk::Text> captions;
  for (const auto& c : f.sys.Log().Only(Op::kCaption)) {
    if (c.As<tk::test::CaptionArgs>().index == 0) captions.push_back(c.text);
  }
  std::vector<tk::Text> expected = {u""};
  for (int p = 8; p >= 1; --p) {
    expected.push_back(f.s().PlanetText[p][0]);
    expected.push_back(u"");
  }
  EXPECT_EQ(captions, expected);
  EXPECT_EQ(f.s().Planet_Msg[1]->Caption(), u"");
  const auto seeds = Names(f.sys.Log().Only({Op::kRandomize, Op::kCaption}));
  EXPECT_EQ(seeds[3], "Randomize") << "reseeded after the zoom, before the first flight";
  EXPECT_TRUE(f.sys.LastForm()->FirstVisiblePicture()->AutoRedraw());
  // Frame by frame: the zoom's 300, the reseeding, then each planet's flight
  // (a 94-frame one without its last sleep) and pause, then the closing 200.
  using orvella::testing::Joined;
  using orvella::testing::Repeated;
  using Steps = std::vector<std::string>;
  const Steps frame = {"Refresh", "DoEvents", "Sleep"};
  Steps shape = Joined({{"Caption", "Caption", "Caption"}, Repeated(300, frame), {"Randomize"}});
  for (int flight_frames : {100, 94, 94, 100, 94, 94, 94, 94}) {  // planets 8 down to 1
    const bool cut_short = flight_frames < 100;
    shape = Joined({shape,
                    {"Caption"},
                    Repeated(flight_frames - cut_short, frame),
                    cut_short ? Steps{"Refresh", "DoEvents"} : Steps{},
                    {"Caption"},
                    Repeated(100, frame)});
  }
  shape = Joined({shape, Repeated(200, frame)});
  EXPECT_EQ(Names(f.sys.Log().Only(
                {Op::kCaption, Op::kRandomize, Op::kRefresh, Op::kDoEvents, Op::kSleep})),
            shape);
}

}  // namespace
