// One star at a time through a step of the field, against worked values.
#include <gtest/gtest.h>

#include "scene/star_field.h"
#include "tests/unit/harness.h"

namespace {

using orvella::kStarsApproach;
using orvella::kStarsRecede;
using orvella::testing::RecordingMusic;
using tk::test::Op;
using tk::test::TestSystem;

struct Field {
  explicit Field(int disc = 728) : music(sys), s(sys, settings, music) {
    tk::Form& form = sys.CreateForm({.caption = u"f"});
    s.Display = &form.AddPictureBox({.width = disc + 1, .height = disc + 1});
    s.DiscSize = disc;
    s.StarCount = 1;
    s.StarSpeed = 6;
  }
  void Place(int x, int y, int z) {
    s.StarX[1] = x;
    s.StarY[1] = y;
    s.StarZ[1] = z;
  }
  // The pixel drawn by the latest step: x, y and grey level.
  std::array<int, 3> Drawn() {
    const auto pixels = sys.Log().Only(Op::kSetPixel);
    const auto p = pixels.back().As<tk::test::SetPixelArgs>();
    return {int(p.x), int(p.y), tk::RedOf(tk::Colour(p.colour))};
  }

  TestSystem sys;
  RecordingMusic music;
  orvella::Settings settings;
  orvella::Saver s;
};

TEST(StarField, ProjectsWithFloorAndDrawsByDepth) {
  struct Case {
    int mode, x, y, z_before;
    std::array<int, 3> drawn;
  } cases[] = {
      // 0.88 and -0.88 floor to 0 and -1.
      {kStarsRecede, 900, -900, 1014, {364, 363, 0}},
      {kStarsApproach, 900, -900, 106, {373, 355, 230}},
      // Exactly on the square's far corner: stays, drawn outside the circle.
      {kStarsApproach, 364 * 10, 364 * 10, 16, {728, 728, 253}},
      // Mode 2 keeps (10, 10); mode 1 keeps (1, 1).
      {kStarsRecede, -354 * 6, -354 * 6, 0, {10, 10, 254}},
      {kStarsApproach, -363 * 6, -363 * 6, 12, {1, 1, 254}},
  };
  for (const Case& c : cases) {
    Field f;
    f.Place(c.x, c.y, c.z_before);
    orvella::StarFieldStep(f.s, c.mode);
    EXPECT_EQ(f.Drawn(), c.drawn) << c.x << "," << c.y << " depth " << c.z_before;
  }
}

TEST(StarField, OffTheSquareIsReplacedAndProjectedAgain) {
  struct Case {
    int mode, x, y, z_before;
    std::vector<float> random;  // the numbers every reset of the step draws
    std::array<int, 3> star;    // x, y and depth after the step
    std::array<int, 2> drawn;
    // clang-format off
  } cases[] = {
      // Depth 2: pixel (814, -86) is off the square. The new position comes
      // from 0.75 and 0.25, a random depth from 0.5.
      {kStarsApproach, 900, -900, 8, {0.75f, 0.25f}, {36400, -36400, 1020}, {399, 328}},
      {kStarsRecede, 900, -900, -4, {0.75f, 0.25f, 0.5f}, {36400, -36400, 510}, {435, 292}},
      // Mode 2 replaces (9, 10); mode 1 replaces (0, 5).
      {kStarsRecede, -355 * 6, -354 * 6, 0, {0.75f, 0.25f, 0.5f}, {36400, -36400, 510}, {435, 292}},
      {kStarsApproach, -364 * 6, -359 * 6, 12, {0.75f, 0.25f}, {36400, -36400, 1020}, {399, 328}},
      // Beyond the far limit, replaced at depth 10 off the square, then
      // replaced once more off the square again: drawn there all the same.
      {kStarsRecede, 900, -900, 1017, {0.999f, 0.999f, 0.01f, 0.0f, 0.0f, 0.01f},
       {-72800, -72800, 10}, {-6916, -6916}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " depth " << c.z_before);
    Field f;
    f.Place(c.x, c.y, c.z_before);
    f.sys.Log().Keep({Op::kRnd});
    for (float r : c.random) f.sys.QueueRandom({r});
    orvella::StarFieldStep(f.s, c.mode);
    EXPECT_EQ((std::array<int, 3>{int(f.s.StarX[1]), int(f.s.StarY[1]), int(f.s.StarZ[1])}),
              c.star);
    EXPECT_EQ(f.Drawn()[0], c.drawn[0]);
    EXPECT_EQ(f.Drawn()[1], c.drawn[1]);
    EXPECT_EQ(f.sys.Log().Count(Op::kRnd), c.random.size()) << "one reset's numbers each, no more";
  }
}

TEST(StarField, LimitsResetFarWhenApproachingRandomWhenReceding) {
  Field f;
  f.Place(900, -900, 1017);  // steps to 1023, beyond the far limit
  f.sys.QueueRandom({0.5f, 0.5f, 0.25f});
  orvella::StarFieldStep(f.s, kStarsRecede);
  EXPECT_EQ(f.s.StarZ[1], 255);
  EXPECT_EQ(f.Drawn(), (std::array<int, 3>{364, 364, 255 - 63}));

  f.Place(900, -900, 6);  // steps to 0, the near limit
  f.sys.QueueRandom({0.5f, 0.5f});
  orvella::StarFieldStep(f.s, kStarsApproach);
  EXPECT_EQ(f.s.StarZ[1], 1020);
  EXPECT_EQ(f.Drawn(), (std::array<int, 3>{364, 364, 0}));
}

TEST(StarField, DepthZeroKeepsTheOldPixelAndDrawsItWhite) {
  Field f;
  f.Place(900, -900, 1017);
  f.s.StarSX[1] = 100;
  f.s.StarSY[1] = 200;
  // The replacement lands at depth 0 and cannot be projected.
  f.sys.QueueRandom({0.5f, 0.5f, 0.0f});
  orvella::StarFieldStep(f.s, kStarsRecede);
  EXPECT_EQ(f.s.StarZ[1], 0);
  EXPECT_EQ(f.Drawn(), (std::array<int, 3>{100, 200, 255}));
  // Turning round with the star at depth 0 takes it to -6: reset far, black.
  f.sys.QueueRandom({0.5f, 0.5f});
  orvella::StarFieldStep(f.s, kStarsApproach);
  EXPECT_EQ(f.s.StarZ[1], 1020);
  EXPECT_EQ(f.Drawn()[2], 0);
}

TEST(StarField, OddDiscRoundsTheCentreToEven) {
  Field f(727);
  f.Place(0, 100, 100);                       // floor 0 and floor 1
  orvella::StarFieldStep(f.s, kStarsRecede);  // depth 106: 0 and 0.94
  EXPECT_EQ(f.Drawn()[0], 364);               // round(363.5)
  f.Place(0, 106, 100);                       // 1 at depth 106
  orvella::StarFieldStep(f.s, kStarsRecede);
  EXPECT_EQ(f.Drawn()[1], 364);  // round(364.5)
}

TEST(StarField, EveryLiveStarIsSteppedOnce) {
  Field f;
  f.s.StarCount = 150;
  for (int i = 1; i <= 150; ++i) f.s.StarZ[i] = 500;
  orvella::StarFieldStep(f.s, kStarsApproach);
  EXPECT_EQ(f.sys.Log().Count(Op::kSetPixel), 150u);
  EXPECT_EQ(f.s.StarZ[150], 494);
  EXPECT_EQ(f.s.StarZ[151], 0);
}

}  // namespace
