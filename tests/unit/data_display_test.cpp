// The data display: the shimmer of 16-pixel squares and the two fact lines
// crawling left until the second has left the screen.
#include <gtest/gtest.h>

#include "scene/data_display.h"
#include "scene/scenes.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::SceneFixture;
using tk::test::BitBltArgs;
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

// The grid has 47 by 47 squares on a 728 disc (T = 46); those whose place in
// Master lies wholly beyond the picture would copy nothing and are left out,
// but a square the picture's edge cuts through is copied.
TEST(DataDisplay, EachFrameCopiesTheSquaresOfThePictureColumnByColumn) {
  struct Case {
    int planet;
    std::size_t side;              // squares a column and a row that reach the picture
  } cases[] = {{1, 18}, {5, 19}};  // 280 = 17.5 squares, 300 = 18.75
  for (const Case& c : cases) {
    SCOPED_TRACE("planet " + std::to_string(c.planet));
    Ticker t;
    t.s().PlanetNo = c.planet;
    orvella::PlanetArrival(t.s());
    t.sys.Log().Keep({Op::kRnd});
    t.Run(u"a", u"a", -6);
    const auto squares = t.OntoDisc<BitBltArgs>();
    ASSERT_EQ(squares.size(), c.side * c.side);
    // Column 0 top to bottom first, then column 1.
    EXPECT_EQ(squares[1].src_y, 16);
    EXPECT_EQ(squares[1].src_x, 0);
    EXPECT_EQ(squares[c.side].src_x, 16);
    EXPECT_EQ(squares[c.side].src_y, 0);
    EXPECT_EQ(squares.back().src_x, double(16 * (c.side - 1)));
    EXPECT_EQ(squares.back().src_y, double(16 * (c.side - 1)));
    for (const auto& sq : squares) {
      EXPECT_EQ(sq.width, 16);
      EXPECT_EQ(sq.src, t.s().Master->DeviceContext());
    }
    // Every square of the grid draws its two numbers, and the grid is walked to its end.
    EXPECT_EQ(t.sys.Log().Count(Op::kRnd), 2u * 47 * 47);
    EXPECT_EQ(t.s().LoopI, 47);
    EXPECT_EQ(t.s().LoopJ, 47);
    EXPECT_FALSE(t.sys.LastForm()->FirstVisiblePicture()->AutoRedraw())
        << "drawn straight to the screen";
    EXPECT_EQ(t.sys.Log().Count(Op::kRefresh), 0u);
  }
}

// Squares that copy nothing keep their place in the random sequence and in
// the table: each record holds its place and the two numbers drawn for it,
// column by column, across first.
TEST(DataDisplay, EverySquareKeepsItsPlaceAndItsTwoNumbers) {
  Ticker t;
  t.s().PlanetNo = 1;
  orvella::PlanetArrival(t.s());
  tk::test::TestSystem oracle;
  for (int k = 0; k < 2 * 47 * 47; ++k) {
    const float r = float((k * 7919) % 4096) / 4096.0f;
    t.sys.QueueRandom({r});
    oracle.QueueRandom({r});
  }
  t.Run(u"a", u"a", -6);
  for (int i = 0; i <= 46; ++i) {
    for (int j = 0; j <= 46; ++j) {
      const orvella::TileRec& tile = t.s().Tiles(i, j);
      EXPECT_EQ(tile.X, 16.0f * i);
      EXPECT_EQ(tile.Y, 16.0f * j);
      EXPECT_EQ(tile.JitterX, orvella::RandomBetween(oracle, -0.01f, 0.01f)) << i << ", " << j;
      EXPECT_EQ(tile.JitterY, orvella::RandomBetween(oracle, -0.01f, 0.01f)) << i << ", " << j;
    }
  }
}

TEST(DataDisplay, JitterBelowAHalfKeepsASquareAboveShiftsIt) {
  // The first number moves the square across, the second down.
  struct Case {
    float rx, ry;
    int shift_x, shift_y;
  } cases[] = {{0.0f, 0.0f, 0, 0},   {0.4f, 0.4f, 0, 0}, {0.49f, 0.49f, 0, 0},
               {0.51f, 0.51f, 1, 1}, {0.6f, 0.6f, 1, 1}, {0.999999f, 0.999999f, 1, 1},
               {0.2f, 0.8f, 0, 1},   {0.8f, 0.2f, 1, 0}};
  for (const Case& c : cases) {
    Ticker t;
    t.s().ShimmerX = 224;
    t.s().ShimmerY = 200;
    t.sys.QueueRandom({c.rx, c.ry});
    t.Run(u"a", u"a", -6);
    const auto first_square = t.OntoDisc<BitBltArgs>().front();
    EXPECT_EQ(first_square.x, 224 + c.shift_x) << c.rx << ", " << c.ry;
    EXPECT_EQ(first_square.y, 200 + c.shift_y) << c.rx << ", " << c.ry;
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
