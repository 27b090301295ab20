// The arrival: 100 frames of stars, the captions, then a 100-frame zoom from
// the disc's centre to the picture's full size.
#include <gtest/gtest.h>

#include "scene/scenes.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::SceneFixture;
using tk::test::BitBltArgs;
using tk::test::FillBoxArgs;
using tk::test::Op;
using tk::test::StretchBltArgs;

TEST(PlanetArrival, ZoomFramesMatchTheWorkedValues) {
  struct Frame {
    int frame, width, x;
  };
  struct Case {
    int planet, size;
    std::vector<Frame> frames;
    int shimmer;
  } cases[] = {
      {1, 280, {{1, 3, 363}, {25, 70, 329}, {50, 140, 294}, {99, 277, 225}, {100, 280, 224}}, 224},
      {5, 300, {{1, 3, 362}, {25, 75, 326}, {50, 150, 289}, {99, 297, 216}, {100, 300, 214}}, 214},
  };
  for (const Case& c : cases) {
    SceneFixture f;
    f.s().PlanetNo = c.planet;
    orvella::PlanetArrival(f.s());
    const auto zoom = f.OntoDisc<StretchBltArgs>();
    ASSERT_EQ(zoom.size(), 100u);
    for (const Frame& fr : c.frames) {
      const auto& call = zoom[std::size_t(fr.frame - 1)];
      EXPECT_EQ(call.x, fr.x) << "frame " << fr.frame;
      EXPECT_EQ(call.y, fr.x) << "square picture: y equals x";
      EXPECT_EQ(call.width, fr.width) << "frame " << fr.frame;
      EXPECT_EQ(call.height, fr.width);
      EXPECT_EQ(call.src, f.s().Master->DeviceContext());
      EXPECT_EQ(call.src_width, c.size);
    }
    EXPECT_EQ(f.s().ShimmerX, c.shimmer);
    EXPECT_EQ(f.s().ShimmerY, c.shimmer);
    // The rest copy lands where the last zoom frame was, with no refresh.
    const auto rest = f.OntoDisc<BitBltArgs>();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].x, c.shimmer);
    EXPECT_EQ(rest[0].width, c.size);
    EXPECT_EQ(f.sys.Log().Calls().back().op, Op::kBitBlt);
    EXPECT_EQ(f.s().Master->Width(), c.size);
  }
}

TEST(PlanetArrival, TwoHundredFramesEachWithStarsAndASleep) {
  SceneFixture f;
  f.s().PlanetNo = 3;
  orvella::PlanetArrival(f.s());
  EXPECT_EQ(f.sys.Log().Count(Op::kDoEvents), 200u);
  EXPECT_EQ(f.sys.Log().Count(Op::kSleep), 200u);
  EXPECT_EQ(f.sys.Log().Count(Op::kRefresh), 200u);
  EXPECT_TRUE(f.sys.LastForm()->FirstVisiblePicture()->AutoRedraw());
  // The whole scene, call by call (the stars' pixels left out): the star
  // flight, the captions, the working copy, the zoom and the rest copy.
  // Every frame starts from a black disc, but only the first fills all of it
  // (nothing is known of the disc before); the star flight puts out its stars
  // pixel by pixel, and each zoom frame fills the block of the one before.
  using orvella::testing::Joined;
  using orvella::testing::Repeated;
  const auto expected = Joined({
      {"AutoRedraw"},
      {"FillBox", "Refresh", "DoEvents", "Sleep"},
      Repeated(99, {"Refresh", "DoEvents", "Sleep"}),
      {"Caption", "Caption", "Caption", "LabelLeft", "LabelLeft"},
      {"FillBox", "PictureResize", "BitBlt", "StretchMode"},
      {"StretchBlt", "Refresh", "DoEvents", "Sleep"},
      Repeated(99, {"FillBox", "StretchBlt", "Refresh", "DoEvents", "Sleep"}),
      {"BitBlt"},
  });
  EXPECT_EQ(orvella::testing::Names(f.sys.Log().Calls()), expected);
  const auto fills = f.OntoDisc<FillBoxArgs>();
  const auto zoom = f.OntoDisc<StretchBltArgs>();
  ASSERT_EQ(fills.size(), 100u);
  EXPECT_EQ(fills[0], (FillBoxArgs{double(f.DisplayDc()), 0, 0, 728, 728, 0}));
  for (std::size_t k = 1; k < 100; ++k) {
    const auto& drawn = zoom[k - 1];
    EXPECT_EQ(fills[k], (FillBoxArgs{double(f.DisplayDc()), drawn.x, drawn.y,
                                     drawn.x + drawn.width - 1, drawn.y + drawn.height - 1, 0}))
        << "zoom frame " << k + 1;
  }
}

TEST(PlanetArrival, CaptionsWaitBeyondTheRightEdge) {
  SceneFixture f({.screen_width = 1280, .screen_height = 1024});
  f.s().PlanetNo = 2;
  orvella::PlanetArrival(f.s());
  const auto& msg = f.s().Planet_Msg;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(msg[k]->Caption(), f.s().PlanetText[2][k]);
  EXPECT_EQ(msg[0]->Left(), 0) << "the name keeps its place";
  EXPECT_EQ(msg[1]->Left(), 1280);
  EXPECT_EQ(msg[2]->Left(), 1280 + msg[1]->Width());
  // The captions change between the star flight and the zoom.
  const auto names = orvella::testing::Names(f.sys.Log().Only({Op::kCaption, Op::kStretchBlt}));
  EXPECT_EQ(names[0], "Caption");
  EXPECT_EQ(names[3], "StretchBlt");
}

TEST(PlanetArrival, PlanetLargerThanTheDiscGivesANegativeCorner) {
  SceneFixture f({.screen_width = 320, .screen_height = 240});  // disc 200
  f.s().PlanetNo = 5;
  orvella::PlanetArrival(f.s());
  EXPECT_EQ(f.s().ShimmerX, -50);
}

}  // namespace
