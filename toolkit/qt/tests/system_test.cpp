#include <csignal>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include "toolkit/qt/tests/qt_fixture.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

using SystemTest = QtBackendTest;

std::vector<float> Draws(System& sys, int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(sys.Rnd());
  return draws;
}

// Never inside the signal handler: the program's clean-up runs in the yield.
class StopSignalTest : public SystemTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignalTest, ReachesTheLiveFormsCloseRequestInTheNextYield) {
  int gone_requests = 0;
  int requests = 0;
  Form& gone = sys.CreateForm({.caption = u"gone"});
  gone.SetCloseRequest([&] { ++gone_requests; });
  gone.Unload();
  Form& form = sys.CreateForm({.caption = u"Orvella_Main"});
  form.SetCloseRequest([&] { ++requests; });
  std::raise(GetParam());
  EXPECT_EQ(requests, 0);
  sys.DoEvents();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(gone_requests, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(SystemTest, RandomNumbersRepeatUntilRandomized) {
  QtSystem other(u"");
  const std::vector<float> first = Draws(sys, 8);
  EXPECT_EQ(Draws(other, 8), first);
  for (float r : first) {
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
  }
  QtSystem randomized(u"");
  randomized.Randomize();
  EXPECT_NE(Draws(randomized, 8), first);
}

TEST_F(SystemTest, CursorIsHiddenWhileTheCountIsBelowZero) {
  const std::pair<bool, int> steps[] = {{false, -1}, {false, -2}, {true, -1}, {true, 0}, {true, 1}};
  for (auto [show, count] : steps) {
    EXPECT_EQ(sys.ShowCursor(show), count);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    EXPECT_EQ(cursor != nullptr && cursor->shape() == Qt::BlankCursor, count < 0) << count;
  }
  // Back to where it started, with no override cursor left behind.
  EXPECT_EQ(sys.ShowCursor(false), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SystemTest, ScreenInTwipsAtTheLogicalResolution) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int twips = static_cast<int>(std::lround(1440 / screen->logicalDotsPerInchX()));
  EXPECT_EQ(sys.TwipsPerPixelX(), twips);
  EXPECT_EQ(sys.ScreenWidthTwips(), screen->geometry().width() * sys.TwipsPerPixelX());
  EXPECT_EQ(sys.ScreenHeightTwips(), screen->geometry().height() * sys.TwipsPerPixelY());
}

TEST_F(SystemTest, AppFolderIsTheExecutablesFolder) {
  const QString folder = ToQString(sys.AppFolder());
  EXPECT_FALSE(folder.endsWith(u'/'));
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/orvella_qt_tests")));
}

TEST_F(SystemTest, CommandTailIsTheOneGiven) {
  QtSystem started(u"/s");
  EXPECT_EQ(started.CommandTail(), u"/s");
}

TEST_F(SystemTest, FindWindowOffX11SeesTheProgramsOwnFormsByExactTitle) {
  QtForm& dialog = NewForm(u"Orvellaの設定");
  NewForm(u"Orvella_Main ");
  EXPECT_EQ(sys.FindWindow(u"Orvellaの設定"), dialog.WindowHandle());
  EXPECT_EQ(sys.FindWindow(u"Orvella_Main"), 0);
  EXPECT_EQ(sys.FindWindow(u"Orvella"), 0);
}

}  // namespace
}  // namespace tk::qt
