// A present repaints only what was drawn since the last one, and what the
// screen then shows is the box's image, pixel for pixel.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>

#include <vector>

#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);

// The rectangles a widget is asked to paint, in order.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
  std::vector<QRect> rects;
};

class PresentTest : public QtBackendTest {
 protected:
  PresentTest() : form(NewForm()), box(NewBox(form, {.width = 60, .height = 50})) {
    box.Move(10, 20);
    ShowSmall(form);
  }

  // The box's part of the form's screen against the box's own image.
  bool ScreenShowsTheImage() const {
    return Shown(form).copy(QRect(QPoint(10, 20), box.Image().size())) == box.Image();
  }

  QtForm& form;
  QtPictureBox& box;
};

TEST_F(PresentTest, RefreshRepaintsTheUnionOfWhatWasDrawn) {
  PaintRecorder painted(box.Widget());
  box.FillBox(12, 8, 5, 6, kRed);  // corners in either order
  box.SetPixel(30, 30, kBlue);
  box.Refresh();
  EXPECT_EQ(painted.rects, std::vector<QRect>{QRect(QPoint(5, 6), QPoint(30, 30))});
}

TEST_F(PresentTest, BlitsRepaintOnlyWhatTheyCopied) {
  QtPictureBox& source =
      NewBox(form, {.visible = false, .back_colour = kGreen, .width = 4, .height = 4});
  PaintRecorder painted(box.Widget());
  // Three of the block's columns and two of its rows lie beyond the source.
  sys.Graphics().BitBlt(box.DeviceContext(), 20, 10, 16, 16, source.DeviceContext(), 1, 2,
                        kSrcCopy);
  box.Refresh();
  // A stretch reaching beyond the box: the part inside it.
  sys.Graphics().StretchBlt(box.DeviceContext(), 55, 45, 10, 10, source.DeviceContext(), 0, 0, 4,
                            4, kSrcCopy);
  box.Refresh();
  EXPECT_EQ(painted.rects, (std::vector<QRect>{QRect(20, 10, 3, 2), QRect(55, 45, 5, 5)}));
  EXPECT_TRUE(ScreenShowsTheImage());
}

TEST_F(PresentTest, NothingDrawnRepaintsNothing) {
  box.SetPixel(1, 1, kRed);
  box.Refresh();
  PaintRecorder painted(box.Widget());
  box.Refresh();
  box.SetAutoRedraw(false);
  sys.DoEvents();
  EXPECT_TRUE(painted.rects.empty());
}

TEST_F(PresentTest, YieldShowsWhatWasDrawnWithoutThePersistentImage) {
  box.SetAutoRedraw(false);
  PaintRecorder painted(box.Widget());
  box.SetPixel(7, 9, kRed);
  box.SetPixel(59, 49, kBlue);
  box.SetPixel(70, 70, kBlue);  // beyond the box: nothing to repaint
  sys.DoEvents();
  EXPECT_EQ(painted.rects, std::vector<QRect>{QRect(QPoint(7, 9), QPoint(59, 49))});
  EXPECT_TRUE(ScreenShowsTheImage());
}

TEST_F(PresentTest, ScreenMatchesTheImageThroughASequenceOfDrawsAndPresents) {
  QtPictureBox& source = NewBox(form, {.visible = false, .picture = "planet1"});
  sys.Graphics().SetStretchBltMode(box.DeviceContext(), kColorOnColor);
  box.FillBox(0, 0, 59, 49, kBlue);
  box.Refresh();
  EXPECT_TRUE(ScreenShowsTheImage());

  // Drawing kept for the next Refresh, then some without the persistent
  // image: the yield shows both.
  box.FillBox(3, 3, 20, 10, kRed);
  sys.Graphics().StretchBlt(box.DeviceContext(), 25, 5, 30, 30, source.DeviceContext(), 0, 0,
                            280, 280, kSrcCopy);
  sys.DoEvents();
  box.SetAutoRedraw(false);
  sys.Graphics().BitBlt(box.DeviceContext(), 40, 30, 16, 16, source.DeviceContext(), 100, 100,
                        kSrcCopy);
  sys.DoEvents();
  EXPECT_TRUE(ScreenShowsTheImage());

  box.SetAutoRedraw(true);
  box.SetPixel(2, 45, kGreen);
  box.Refresh();
  EXPECT_TRUE(ScreenShowsTheImage());
}

}  // namespace
}  // namespace tk::qt
