// The saver as it first shows at 1024 by 768: its window, the dark screen and
// the round black disc, and that a second start leaves it alone.
#include <gmock/gmock.h>

#include <QColor>

#include "display_test.h"
#include "program.h"
#include "screen.h"

namespace e2e {
namespace {

class RunningSaver : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    saver_ = StartProgram(Display(), {"/s"}, TestName() + ".orvella");
    ASSERT_TRUE(saver_->Started());
    ASSERT_TRUE(WaitForSaverWindow(Display(), *saver_)) << "no visible window titled Orvella_Main";
  }

  // The screen once the first frames are up, while the disc holds only stars.
  QImage Shot() {
    std::optional<QImage> shot = WaitForFirstFrames(Display(), TestName());
    // What shows instead, for the checks to describe.
    if (!shot) shot = Screenshot(Display(), TestName());
    EXPECT_TRUE(shot.has_value()) << "import could not take a screenshot";
    return shot.value_or(QImage());
  }

  std::unique_ptr<Process> saver_;
};

TEST_F(RunningSaver, ShowsOneWindowTitledOrvellaMainOverTheWholeScreen) {
  const std::vector<std::string> windows = SaverWindows(Display());
  ASSERT_EQ(windows.size(), 1u);
  const ToolResult geometry = RunTool({"xdotool", "getwindowgeometry", "--shell", windows[0]},
                                      Display().Env(), milliseconds(5000));
  EXPECT_THAT(geometry.output, testing::HasSubstr("X=0\nY=0\nWIDTH=1024\nHEIGHT=768\n"));
  EXPECT_TRUE(saver_->Running());
}

TEST_F(RunningSaver, ScreenOutsideTheDiscIsDarkGrey) {
  const QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(1024, 768));
  // Screen corners, the corners of the disc's square, beside the disc, and
  // just outside its circle.
  std::vector<Point> points{{0, 0},    {1023, 0},  {0, 767},   {1023, 767}, {150, 22},
                            {874, 22}, {150, 746}, {874, 746}, {100, 400},  {1000, 400}};
  for (Point p : Ring(368)) points.push_back(p);
  for (Point p : points) EXPECT_TRUE(shot.pixelColor(p.x, p.y) == kBackground) << Describe(shot, p);
}

TEST_F(RunningSaver, DiscIsBlackInsideItsCircle) {
  const QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(1024, 768));
  std::vector<Point> points{kDiscCentre, {400, 300}, {620, 480}};
  for (Point p : Ring(360)) points.push_back(p);
  for (Point p : points) EXPECT_TRUE(MostlyBlack(shot, p)) << Describe(shot, p);
}

TEST_F(RunningSaver, SecondStartEndsAtOnceAndLeavesTheFirstRunning) {
  Process second({ORVELLA_PROGRAM, "/s"}, Display().Env(), OutputPath(TestName() + ".second.log"));
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitFor(kEndsAtOnce), 0);
  // Nothing is to happen to the first: time for it to have ended if it would.
  SleepFor(milliseconds(500));
  EXPECT_TRUE(saver_->Running());
  EXPECT_EQ(SaverWindows(Display()).size(), 1u);
}

}  // namespace
}  // namespace e2e
