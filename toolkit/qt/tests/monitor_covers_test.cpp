// The saver beside a second monitor, on the off-screen platform with two
// screens side by side (two_monitors.json): the other monitor is covered in
// the form's back colour, and what happens on the cover is the form's.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/qt/monitor_cover.h"
#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

std::vector<MonitorCover*> VisibleCovers() {
  std::vector<MonitorCover*> covers;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* cover = dynamic_cast<MonitorCover*>(window);
    if (cover && cover->isVisible()) covers.push_back(cover);
  }
  return covers;
}

QScreen* RightScreen() { return QGuiApplication::screens().value(1); }

class MonitorCoversTest : public QtBackendTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "not run on the two off-screen monitors";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    form.SetBackColour(Rgb(15, 15, 15));
  }

  void ShowFullScreen() {
    form.Move(0, 0, sys.ScreenWidthTwips(), sys.ScreenHeightTwips());
    form.Show();
    sys.DoEvents();
  }

  QtForm& form = NewForm(u"Orvella_Main");
};

TEST_F(MonitorCoversTest, FullScreenFormCoversTheOtherMonitorInItsBackColour) {
  ShowFullScreen();
  ASSERT_TRUE(form.Widget()->isFullScreen());
  EXPECT_EQ(form.Widget()->geometry(), QRect(0, 0, 1024, 768));
  const std::vector<MonitorCover*> covers = VisibleCovers();
  ASSERT_EQ(covers.size(), 1u);
  const MonitorCover& cover = *covers[0];
  EXPECT_EQ(cover.screen(), RightScreen());
  EXPECT_EQ(cover.geometry(), QRect(1024, 0, 800, 600));
  EXPECT_TRUE(cover.isFullScreen());
  EXPECT_TRUE(cover.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(cover.windowFlags() & Qt::WindowStaysOnTopHint);
  // Not a second saver to the single-instance test.
  EXPECT_NE(cover.windowTitle(), QStringLiteral("Orvella_Main"));
  const QImage shown = RightScreen()->grabWindow(cover.winId()).toImage();
  ASSERT_EQ(shown.size(), QSize(800, 600));
  for (const QPoint p : {QPoint(0, 0), QPoint(400, 300), QPoint(799, 599)}) {
    EXPECT_EQ(raster::ToColour(shown.pixel(p)), Rgb(15, 15, 15)) << p.x() << "," << p.y();
  }
}

TEST_F(MonitorCoversTest, ShowingAgainMakesNoSecondCover) {
  ShowFullScreen();
  form.StayOnTop();
  form.Show();
  sys.DoEvents();
  EXPECT_EQ(VisibleCovers().size(), 1u);
}

// A preview pane, or any window smaller than the screen, leaves the other
// monitors alone.
TEST_F(MonitorCoversTest, SmallerFormCoversNothing) {
  ShowSmall(form, 320, 240);
  EXPECT_TRUE(VisibleCovers().empty());
}

TEST_F(MonitorCoversTest, UnloadTakesTheCoversAway) {
  ShowFullScreen();
  ASSERT_EQ(VisibleCovers().size(), 1u);
  const QPointer<MonitorCover> cover = VisibleCovers()[0];
  form.Unload();
  EXPECT_TRUE(VisibleCovers().empty());
  sys.DoEvents();
  EXPECT_TRUE(cover.isNull());
}

struct CoverAreaCase {
  const char* name;
  QRect monitor;
  QRect show;
  QRegion area;
};

void PrintTo(const CoverAreaCase& c, std::ostream* os) { *os << c.name; }

class CoverAreaTest : public testing::TestWithParam<CoverAreaCase> {};

TEST_P(CoverAreaTest, IsTheMonitorLessTheShow) {
  EXPECT_EQ(CoverArea(GetParam().monitor, GetParam().show), GetParam().area);
}

const CoverAreaCase kCoverAreas[] = {
    {"beside", {1024, 0, 800, 600}, {0, 0, 1024, 768}, QRegion(1024, 0, 800, 600)},
    {"clone", {0, 0, 1024, 768}, {0, 0, 1024, 768}, QRegion()},
    {"inside_the_show", {0, 0, 800, 600}, {0, 0, 1024, 768}, QRegion()},
    // The monitor of a whole output, once the one set over its right half is gone.
    {"over_the_show_and_beyond", {0, 0, 2048, 768}, {0, 0, 1024, 768}, QRegion(1024, 0, 1024, 768)},
    {"half_over_the_show", {512, 0, 1024, 768}, {0, 0, 1024, 768}, QRegion(1024, 0, 512, 768)},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoverAreaTest, testing::ValuesIn(kCoverAreas),
                         [](const auto& info) { return std::string(info.param.name); });

// What reaches the form's handlers, one line a call.
struct Calls {
  std::vector<std::string> lines;

  InputHandlers Handlers() {
    return {.key_down =
                [this](int key, int shift) {
                  lines.push_back("key " + std::to_string(key) + " " + std::to_string(shift));
                },
            .mouse_down = [this](const MouseEvent& e) { lines.push_back(Line("down", e)); },
            .mouse_move = [this](const MouseEvent& e) { lines.push_back(Line("move", e)); }};
  }
  static std::string Line(const char* what, const MouseEvent& e) {
    std::ostringstream line;
    line << what << " " << e.button << " " << e.shift << " " << e.x << "," << e.y;
    return line.str();
  }
};

struct CoverInputCase {
  const char* name;
  // Sent to the cover, at positions in its own pixels.
  void (*send)(MonitorCover& cover);
  std::vector<std::string> on_form;
};

void PrintTo(const CoverInputCase& c, std::ostream* os) { *os << c.name; }

void SendMouse(MonitorCover& cover, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, at, at, cover.mapToGlobal(QPointF(at)), button, buttons, modifiers);
  QCoreApplication::sendEvent(&cover, &event);
}

const CoverInputCase kCoverInput[] = {
    // The shift key itself goes down first.
    {"key",
     [](MonitorCover& c) { QTest::keyPress(&c, Qt::Key_A, Qt::ShiftModifier); },
     {"key 16 1", "key 65 1"}},
    {"escape", [](MonitorCover& c) { QTest::keyPress(&c, Qt::Key_Escape); }, {"key 27 0"}},
    // The form's pixels go on across the right monitor: x from 1024 on there.
    {"left_press",
     [](MonitorCover& c) {
       SendMouse(c, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
     },
     {"down 1 0 1034,20"}},
    {"right_press_with_ctrl",
     [](MonitorCover& c) {
       SendMouse(c, QEvent::MouseButtonPress, {799, 599}, Qt::RightButton, Qt::RightButton,
                 Qt::ControlModifier);
     },
     {"down 2 2 1823,599"}},
    {"double_click_is_a_press",
     [](MonitorCover& c) {
       SendMouse(c, QEvent::MouseButtonDblClick, {3, 4}, Qt::LeftButton, Qt::LeftButton);
     },
     {"down 1 0 1027,4"}},
    {"moves",
     [](MonitorCover& c) {
       SendMouse(c, QEvent::MouseMove, {5, 6}, Qt::NoButton, Qt::NoButton);
       SendMouse(c, QEvent::MouseMove, {7, 6}, Qt::NoButton, Qt::MiddleButton);
     },
     {"move 0 0 1029,6", "move 4 0 1031,6"}},
    {"release_is_nothing",
     [](MonitorCover& c) {
       SendMouse(c, QEvent::MouseButtonRelease, {5, 6}, Qt::LeftButton, Qt::NoButton);
     },
     {}},
};

class CoverInputTest : public MonitorCoversTest,
                       public testing::WithParamInterface<CoverInputCase> {};

TEST_P(CoverInputTest, GoesToTheFormsHandlersInTheFormsPixels) {
  Calls calls;
  form.SetInputHandlers(calls.Handlers());
  ShowFullScreen();
  const std::vector<MonitorCover*> covers = VisibleCovers();
  ASSERT_EQ(covers.size(), 1u);
  GetParam().send(*covers[0]);
  EXPECT_EQ(calls.lines, GetParam().on_form);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverInputTest, testing::ValuesIn(kCoverInput),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::qt
