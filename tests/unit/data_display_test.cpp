// The data display: the shimmer of 16-pixel squares and the two fact lines
// crawling left until the second has left the screen.
#include <gtest/gtest.h>

#include "scene/data_display.h"
#include "scene/scenes.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::SceneFixture;
using tk::test::Op;

// Captions of exact widths in the test backend's font: 13 pixels a full-width
// character, 7 a half-width one.
tk::Text CaptionOfWidth(int full, int half) {
  return tk::Text(std::size_t(full), u'\u3042') + tk::Text(std::size_t(half), u'a');
}

struct Ticker : SceneFixture {
  // Places the fact lines as the arrival does and runs the scene.
  void Run(const tk::Text& first, const tk::Text& second, float second_left) {
    auto& msg = s().Planet_Msg;
    msg[1]->SetCaption(first);
    msg[2]->SetCaption(second);
    msg[1]->SetLeft(float(s().ScreenW));
    msg[2]->SetLeft(second_left);
    sys.Log().Clear();
    orvella::DataDisplay(s());
  }
  std::size_t Frames() { return sys.Log().Count(Op::kDoEvents); }
};

TEST(DataDisplay, LastsUntilTheSecondLineHasLeft) {
  Ticker t;
  t.sys.Log().Ignore({Op::kBitBlt});
  const tk::Text first = CaptionOfWidth(4, 264);   // 1900 pixels
  const tk::Text second = CaptionOfWidth(1, 141);  // 1000 pixels
  t.Run(first, second, 1024 + 1900);
  EXPECT_EQ(t.Frames(), 1963u);  // floor((1024 + 1900 + 1000) / 2) + 1
  EXPECT_EQ(t.s().Planet_Msg[1]->Left(), 1024 - 2 * 1963);
}

TEST(DataDisplay, EndTestUsesTheLeftEdgeAfterTheMove) {
  struct Case {
    float right_edge_before;
    std::size_t frames;
  } cases[] = {{1, 1}, {2, 2}, {3, 2}, {0.5f, 1}};
  for (const Case& c : cases) {
    Ticker t;
    t.Run(u"a", u"a", c.right_edge_before - 7);
    EXPECT_EQ(t.Frames(), c.frames) << c.right_edge_before;
  }
}

TEST(DataDisplay, EachFrameCopiesEverySquareColumnByColumn) {
  Ticker t;
  t.s().PlanetNo = 1;
  orvella::PlanetArrival(t.s());
  t.Run(u"a", u"a", -6);
  const auto squares = t.OntoDisc(Op::kBitBlt);
  ASSERT_EQ(squares.size(), 47u * 47u);  // T = 46 for a 728 disc
  // Column 0 top to bottom first, then column 1.
  EXPECT_EQ(squares[1][7], 16);
  EXPECT_EQ(squares[1][6], 0);
  EXPECT_EQ(squares[47][6], 16);
  EXPECT_EQ(squares.back()[6], 46 * 16);
  EXPECT_EQ(squares.back()[7], 46 * 16);
  for (const auto& sq : squares) {
    EXPECT_EQ(sq[3], 16);
    EXPECT_EQ(sq[5], t.s().Master->DeviceContext());
  }
  EXPECT_FALSE(t.sys.LastForm()->FirstVisiblePicture()->AutoRedraw()) << "drawn straight to the screen";
  EXPECT_EQ(t.sys.Log().Count(Op::kRefresh), 0u);
}

TEST(DataDisplay, JitterBelowAHalfKeepsASquareAboveShiftsIt) {
  // The first number moves the square across, the second down.
  struct Case {
    float rx, ry;
    int shift_x, shift_y;
  } cases[] = {{0.0f, 0.0f, 0, 0},   {0.4f, 0.4f, 0, 0},   {0.49f, 0.49f, 0, 0},
               {0.51f, 0.51f, 1, 1}, {0.6f, 0.6f, 1, 1},   {0.999999f, 0.999999f, 1, 1},
               {0.2f, 0.8f, 0, 1},   {0.8f, 0.2f, 1, 0}};
  for (const Case& c : cases) {
    Ticker t;
    t.s().ShimmerX = 224;
    t.s().ShimmerY = 200;
    t.sys.QueueRandom({c.rx, c.ry});
    t.Run(u"a", u"a", -6);
    const auto first_square = t.OntoDisc(Op::kBitBlt).front();
    EXPECT_EQ(first_square[1], 224 + c.shift_x) << c.rx << ", " << c.ry;
    EXPECT_EQ(first_square[2], 200 + c.shift_y) << c.rx << ", " << c.ry;
  }
}

TEST(DataDisplay, FramesLastASixtiethOfASecondWithoutCatchingUp) {
  Ticker t;
  t.sys.Log().Ignore({Op::kBitBlt});
  // 600 frames of instant drawing take ten seconds: 120 pixels a second.
  const long long start = t.sys.NowMs();
  t.Run(u"a", CaptionOfWidth(0, 170), 1198 - 1190);  // right edge 1198
  EXPECT_EQ(t.Frames(), 600u);
  EXPECT_NEAR(double(t.sys.NowMs() - start), 10000.0, 1.0);

  // One frame that takes 40 ms sleeps not at all; the frame after it still
  // gets its full sixtieth.
  Ticker slow;
  std::vector<long long> frame_start;
  slow.sys.OnEveryYield([&](long n) {
    frame_start.push_back(slow.sys.NowMs());
    if (n == 3) slow.sys.Spend(40000);
  });
  slow.Run(u"a", CaptionOfWidth(0, 2), -4);  // right edge 10: six frames
  ASSERT_EQ(frame_start.size(), 6u);
  EXPECT_NEAR(double(frame_start[1] - frame_start[0]), 16.7, 0.7);
  EXPECT_EQ(frame_start[3] - frame_start[2], 40);
  EXPECT_NEAR(double(frame_start[4] - frame_start[3]), 16.7, 0.7);
}

TEST(DataDisplay, RandomBetweenSpansLoToHiPlusOne) {
  Ticker t;
  t.sys.QueueRandom({0.0f, 0.5f, 0.99999994f});
  EXPECT_FLOAT_EQ(orvella::RandomBetween(t.sys, -0.01f, 0.01f), -0.01f);
  EXPECT_NEAR(orvella::RandomBetween(t.sys, -0.01f, 0.01f), 0.5f, 1e-6);
  EXPECT_NEAR(orvella::RandomBetween(t.sys, -0.01f, 0.01f), 1.01f, 1e-6);
}

TEST(DataDisplay, SquaresBeyondThePictureLeaveTheDiscAlone) {
  Ticker t;
  t.s().PlanetNo = 1;
  orvella::PlanetArrival(t.s());
  tk::test::TestPictureBox& disc = *t.sys.LastForm()->FirstVisiblePicture();
  disc.SetPixel(700, 364, tk::Rgb(200, 200, 200));  // a star right of the planet
  t.sys.QueueRandom({0.0f, 0.0f});
  t.Run(u"a", u"a", -6);
  EXPECT_EQ(disc.PixelAt(700, 364), tk::Rgb(200, 200, 200));
  // Inside the picture the squares copy the planet.
  EXPECT_EQ(disc.PixelAt(224 + 10, 224 + 20),
            t.sys.PictureOf(t.s().Master->DeviceContext())->PixelAt(10, 20));
}

}  // namespace
