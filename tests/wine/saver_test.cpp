// Orvella.scr /s under Wine at 1024 by 768: its window, the dark screen with
// the round black disc, the moving stars, the name caption and the ticker, and
// the ways it ends.
#include <QSize>

#include "program.h"
#include "screen.h"
#include "wine_test.h"

namespace wine {
namespace {

using namespace e2e;

// Mercury's name comes after 100 frames of stars, some six seconds in; its
// fact lines after another 100 frames of its zoom.
constexpr milliseconds kFirstFrames{5000};
constexpr milliseconds kNameAppears{20000};
constexpr milliseconds kTickerAppears{25000};

bool FirstFramesShown(const QImage& shot) {
  return shot.size() == QSize(1024, 768) && FirstFramesIn(shot, shot.rect());
}

class WineSaver : public WineTest {
 protected:
  void SetUp() override {
    WineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    saver_ = &StartSaver({"/s"});
    ASSERT_TRUE(saver_->Started());
    ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), *saver_))
        << "no visible window titled Orvella_Main";
  }

  QImage FirstFrames() {
    const std::optional<QImage> shot = ShotWhen(kFirstFrames, FirstFramesShown);
    EXPECT_TRUE(shot && FirstFramesShown(*shot)) << "the first frames did not show";
    return shot.value_or(QImage());
  }

  e2e::Process* saver_ = nullptr;
};

TEST_F(WineSaver, CoversTheScreenWithOneWindowTitledOrvellaMain) {
  const std::vector<std::string> windows = e2e::SaverWindows(Display());
  ASSERT_EQ(windows.size(), 1u);
  const e2e::ToolResult geometry = e2e::RunTool(
      {"xdotool", "getwindowgeometry", "--shell", windows[0]}, Display().Env(), milliseconds(5000));
  EXPECT_NE(geometry.output.find("X=0\nY=0\nWIDTH=1024\nHEIGHT=768\n"), std::string::npos)
      << geometry.output;
}

TEST_F(WineSaver, ShowsTheRoundBlackDiscOnTheDarkGreyScreen) {
  const QImage shot = FirstFrames();
  ASSERT_EQ(shot.size(), QSize(1024, 768));
  // The screen's corners, the corners of the disc's square, beside the disc,
  // just outside its circle, and the first pixels beyond its left and top.
  std::vector<Point> grey{{0, 0},     {1023, 0},  {0, 767},   {1023, 767}, {150, 22},
                          {872, 22},  {150, 744}, {872, 744}, {100, 400},  {1000, 400},
                          {147, 384}, {512, 19},  {876, 384}, {512, 748}};
  for (Point p : Ring(368)) grey.push_back(p);
  for (Point p : grey) EXPECT_TRUE(IsBackground(shot, p)) << Describe(shot, p);
  // The disc's left and top edges are its box's, at 148 and 20; Windows
  // leaves the last column and row of an elliptic region's box out, so its
  // right and bottom edges are at 874 and 746.
  for (Point p : std::vector<Point>{{148, 384}, {512, 20}, {874, 384}, {512, 746}}) {
    EXPECT_FALSE(IsBackground(shot, p)) << Describe(shot, p);
  }
  std::vector<Point> black{kDiscCentre, {400, 300}, {620, 480}};
  for (Point p : Ring(358)) black.push_back(p);
  for (Point p : black) EXPECT_TRUE(MostlyBlack(shot, p)) << Describe(shot, p);
}

TEST_F(WineSaver, StarFieldMovesFromFrameToFrame) {
  const QImage before = FirstFrames();
  ASSERT_FALSE(before.isNull());
  // How far the stars go in a known time.
  e2e::SleepFor(milliseconds(300));
  const std::optional<QImage> after = Shot();
  ASSERT_TRUE(after.has_value());
  // 150 stars, each a pixel or two, most of them moved in 300 ms.
  EXPECT_GT(ChangedInsideTheDisc(before, *after), 100);
}

TEST_F(WineSaver, NameComesInYellowAfterTheFirstFramesAndThenTheTickerCrawls) {
  const QImage first = FirstFrames();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(Count(first, kNameBand, Yellow), 0) << "a name before the first frames were over";

  const auto named =
      ShotWhen(kNameAppears, [](const QImage& s) { return Count(s, kNameBand, Yellow) > 20; });
  ASSERT_TRUE(named && Count(*named, kNameBand, Yellow) > 20) << "no yellow name caption";
  // The label is at the left edge; its first letter's ink a pixel or two in.
  const std::optional<int> name_left = LeftmostColumn(*named, kNameBand, Yellow);
  ASSERT_TRUE(name_left.has_value());
  EXPECT_LE(*name_left, 2);

  const auto ticking =
      ShotWhen(kTickerAppears, [](const QImage& s) { return Count(s, kTickerBand, White) > 20; });
  ASSERT_TRUE(ticking && Count(*ticking, kTickerBand, White) > 20) << "no ticker at the top";
  // How far the ticker crawls in a known time.
  e2e::SleepFor(milliseconds(500));
  const std::optional<QImage> later = Shot();
  ASSERT_TRUE(later.has_value());
  // 120 pixels a second to the left, from somewhere right of the middle.
  const std::optional<int> from = LeftmostColumn(*ticking, kTickerBand, White);
  const std::optional<int> to = LeftmostColumn(*later, kTickerBand, White);
  ASSERT_TRUE(from && to);
  EXPECT_LT(*to, *from - 20) << "the ticker did not crawl left";
}

TEST_F(WineSaver, KeyEndsIt) {
  ASSERT_FALSE(FirstFrames().isNull());
  ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver_->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
  EXPECT_TRUE(e2e::SaverWindows(Display()).empty());
}

TEST_F(WineSaver, SecondStartEndsAtOnceAndLeavesTheFirstRunning) {
  e2e::Process& second = StartSaver({"/s"});
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitFor(kEndsAtOnce), 0);
  // Nothing is to happen to the first: time for it to have ended if it would.
  e2e::SleepFor(milliseconds(500));
  EXPECT_TRUE(saver_->Running());
  EXPECT_EQ(e2e::SaverWindows(Display()).size(), 1u);
}

}  // namespace
}  // namespace wine
