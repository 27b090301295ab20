// The departure: 41 frames of a growing planet sliding off to one side.
#include <gtest/gtest.h>

#include "scene/scenes.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::SceneFixture;
using tk::test::FillBoxArgs;
using tk::test::Op;
using tk::test::StretchBltArgs;

struct Departure {
  explicit Departure(tk::test::Config config) : f(std::move(config)) {}
  std::vector<StretchBltArgs> frames;
  SceneFixture f;
};

std::unique_ptr<Departure> Depart(int planet, float random, tk::test::Config config = {}) {
  auto d = std::make_unique<Departure>(std::move(config));
  d->f.s().PlanetNo = planet;
  d->f.sys.Log().Keep({Op::kRnd});
  d->f.sys.QueueRandom({random});
  orvella::PlanetDeparture(d->f.s());
  d->frames = d->f.OntoDisc<StretchBltArgs>();
  return d;
}

TEST(PlanetDeparture, FramesMatchTheWorkedValues) {
  // The last two columns: a picture half as high as it is wide, 280 by 140,
  // grows in height by its own factor and stays centred.
  struct Row {
    int frame, width, x_left, x_right, y, flat_height, flat_y;
  } rows[] = {
      {1, 281, 204, 244, 224, 140, 294},   {2, 282, 183, 263, 223, 141, 294},
      {10, 318, 5, 405, 205, 158, 285},    {20, 426, -249, 551, 151, 213, 258},
      {40, 852, -862, 738, -62, 426, 151}, {41, 881, -896, 744, -76, 440, 144},
  };
  const auto left = Depart(1, 0.25f);   // floor(0.5): slides left
  const auto right = Depart(1, 0.75f);  // floor(1.5): slides right
  tk::test::Config flat_pictures;
  flat_pictures.pictures["planet2"] = {280, 140};
  const auto flat = Depart(2, 0.25f, flat_pictures);
  EXPECT_EQ(left->f.s().FlyDir, 0);
  EXPECT_EQ(right->f.s().FlyDir, 1);
  ASSERT_EQ(left->frames.size(), 41u);
  ASSERT_EQ(right->frames.size(), 41u);
  ASSERT_EQ(flat->frames.size(), 41u);
  for (const Row& r : rows) {
    const auto& l = left->frames[std::size_t(r.frame - 1)];
    const auto& rt = right->frames[std::size_t(r.frame - 1)];
    EXPECT_EQ(l.width, r.width) << "frame " << r.frame;
    EXPECT_EQ(l.height, r.width);
    EXPECT_EQ(l.x, r.x_left) << "frame " << r.frame;
    EXPECT_EQ(rt.x, r.x_right) << "frame " << r.frame;
    EXPECT_EQ(l.y, r.y) << "frame " << r.frame;
    EXPECT_EQ(l.src, left->f.s().Pic_Orgn[1]->DeviceContext()) << "drawn from the picture itself";
    EXPECT_EQ(l.src_width, 280);
    const auto& fl = flat->frames[std::size_t(r.frame - 1)];
    EXPECT_EQ((std::array<double, 4>{fl.x, fl.y, fl.width, fl.height}),
              (std::array<double, 4>{double(r.x_left), double(r.flat_y), double(r.width),
                                     double(r.flat_height)}))
        << "280 by 140, frame " << r.frame;
    EXPECT_EQ(fl.src_height, 140);
  }
  EXPECT_EQ(left->frames[10].x, -19) << "frame 11 is the first to start off the disc";
}

TEST(PlanetDeparture, LargerPictureGrowsByItsOwnFactor) {
  const auto d = Depart(8, 0.1f);
  EXPECT_EQ(d->frames[0].width, 301);
  EXPECT_EQ(d->frames[1].width, 302);
  EXPECT_EQ(d->frames[2].width, 304);
  EXPECT_EQ(d->frames[40].width, 950);
}

TEST(PlanetDeparture, FortyOneFramesFortySleepsThenABlackDisc) {
  const auto d = Depart(4, 0.5f);
  tk::test::Recorder& log = d->f.sys.Log();
  EXPECT_EQ(log.Count(Op::kDoEvents), 41u);
  EXPECT_EQ(log.Count(Op::kSleep), 40u);
  EXPECT_EQ(log.Calls().back().op, Op::kFillBox);
  const auto fill = log.Calls().back().As<FillBoxArgs>();
  EXPECT_EQ(fill.x2, 1024);
  EXPECT_EQ(fill.y2, 768);
  // The last frame is shown without a sleep after it.
  const auto shape = orvella::testing::Names(log.Only({Op::kDoEvents, Op::kSleep}));
  EXPECT_EQ(shape[shape.size() - 1], "DoEvents");
  EXPECT_EQ(shape[shape.size() - 2], "Sleep");
  EXPECT_EQ(d->f.s().Planet_Msg[0]->Caption(), u"");
  // The direction is drawn from a freshly seeded generator.
  const auto order =
      orvella::testing::Names(log.Only({Op::kRandomize, Op::kStretchMode, Op::kStretchBlt}));
  EXPECT_EQ(order[0], "Randomize");
  EXPECT_EQ(order[1], "StretchMode");
  const auto seeding =
      orvella::testing::Names(log.Only({Op::kRandomize, Op::kRnd, Op::kStretchMode}));
  ASSERT_GE(seeding.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(seeding.begin(), seeding.begin() + 3),
            (std::vector<std::string>{"Randomize", "Rnd", "StretchMode"}));
  // The whole scene, call by call (the stars left out). Sliding right, the
  // planets of frames 39 and 40 lie wholly beyond the disc's right edge (from
  // 732 and 738 on, of 728), so frames 40 and 41 have none of them to put out.
  using orvella::testing::Joined;
  using orvella::testing::Repeated;
  const auto expected = Joined({
      {"AutoRedraw", "Caption", "Randomize", "StretchMode"},
      Repeated(39, {"FillBox", "StretchBlt", "Refresh", "DoEvents", "Sleep"}),
      {"StretchBlt", "Refresh", "DoEvents", "Sleep"},
      {"StretchBlt", "Refresh", "DoEvents"},
      {"FillBox"},
  });
  EXPECT_EQ(d->frames[38].x, 732);
  EXPECT_EQ(orvella::testing::Names(
                log.Only({Op::kAutoRedraw, Op::kCaption, Op::kRandomize, Op::kStretchMode,
                          Op::kFillBox, Op::kStretchBlt, Op::kRefresh, Op::kDoEvents, Op::kSleep})),
            expected);
}

// The last fill leaves the whole disc black, even where a portrait screen
// makes the disc wider than the screen; on a landscape screen it is the
// screen's size.
TEST(PlanetDeparture, EndsWithTheWholeDiscBlack) {
  struct Case {
    int width, height;
    int fill_right, fill_bottom;
  } cases[] = {
      {1024, 768, 1024, 768},  {1920, 1080, 1920, 1080}, {1024, 1024, 1024, 1024},
      {768, 1366, 1326, 1366}, {600, 1024, 984, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
    // Sliding right, so that the last frame draws the planet at the disc's right side.
    const auto d = Depart(1, 0.75f, {.screen_width = c.width, .screen_height = c.height});
    const auto& last = d->f.sys.Log().Calls().back();
    ASSERT_EQ(last.op, Op::kFillBox);
    const auto fill = last.As<FillBoxArgs>();
    EXPECT_EQ((std::array<double, 5>{fill.x1, fill.y1, fill.x2, fill.y2, fill.colour}),
              (std::array<double, 5>{0, 0, double(c.fill_right), double(c.fill_bottom),
                                     double(tk::Rgb(0, 0, 0))}));
    const tk::test::TestPictureBox& disc = *d->f.sys.LastForm()->FirstVisiblePicture();
    const int size = d->f.s().DiscSize;
    int lit = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) lit += disc.PixelAt(x, y) != tk::Rgb(0, 0, 0);
    }
    EXPECT_EQ(lit, 0);
  }
}

}  // namespace
