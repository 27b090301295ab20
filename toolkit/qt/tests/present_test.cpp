// A present repaints only what was drawn since the last one, and what the
// screen then shows is the box's image, pixel for pixel.
#include <vector>

#include <QEvent>
#include <QObject>
#include <QPaintEvent>

#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);

// The regions a widget is asked to paint, in order.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
  }
  std::vector<QRegion> regions;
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

TEST_F(PresentTest, RefreshRepaintsEachRowFromItsFirstToItsLastChange) {
  PaintRecorder painted(box.Widget());
  box.FillBox(12, 8, 5, 6, kRed);  // corners in either order
  box.SetPixel(30, 30, kBlue);
  box.SetPixel(20, 7, kBlue);
  box.Refresh();
  const QRegion rows =
      QRegion(5, 6, 8, 3) | QRect(QPoint(5, 7), QPoint(20, 7)) | QRect(30, 30, 1, 1);
  EXPECT_EQ(painted.regions, std::vector<QRegion>{rows});
  EXPECT_TRUE(ScreenShowsTheImage());
}

TEST_F(PresentTest, FillingRepaintsOnlyThePixelsThatWereNotItsColour) {
  // The disc cleared each frame: only where the stars were changes.
  QtPictureBox& wide = NewBox(form, {.back_colour = kBlue, .width = 190, .height = 40});
  wide.Move(0, 100);
  sys.DoEvents();
  wide.SetPixel(3, 4, kRed);
  wide.SetPixel(40, 4, kRed);
  for (int x : {63, 64, 65, 127, 128, 189}) wide.SetPixel(x, 10, kRed);  // around the chunks
  for (int x : {0, 1, 130}) wide.SetPixel(x, 11, kRed);
  sys.Graphics().BitBlt(wide.DeviceContext(), 20, 30, 2, 2, wide.DeviceContext(), 3, 4, kSrcCopy);
  wide.Refresh();
  PaintRecorder painted(wide.Widget());
  wide.FillBox(-5, -5, 200, 200, kBlue);
  wide.FillBox(300, 20, 310, 20, kRed);  // beside the box
  wide.Refresh();
  const QRegion was_red = QRegion(QRect(QPoint(3, 4), QPoint(40, 4))) |
                          QRect(QPoint(63, 10), QPoint(189, 10)) |
                          QRect(QPoint(0, 11), QPoint(130, 11)) | QRect(20, 30, 1, 1);
  EXPECT_EQ(painted.regions, std::vector<QRegion>{was_red});
  EXPECT_EQ(Shown(form).copy(QRect(QPoint(0, 100), wide.Image().size())), wide.Image());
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
  sys.Graphics().StretchBlt(box.DeviceContext(), 55, 45, 10, 10, source.DeviceContext(), 0, 0, 4, 4,
                            kSrcCopy);
  box.Refresh();
  EXPECT_EQ(painted.regions, (std::vector<QRegion>{QRegion(20, 10, 3, 2), QRegion(55, 45, 5, 5)}));
  EXPECT_TRUE(ScreenShowsTheImage());
}

TEST_F(PresentTest, NothingDrawnRepaintsNothing) {
  box.SetPixel(1, 1, kRed);
  box.Refresh();
  PaintRecorder painted(box.Widget());
  box.Refresh();
  box.SetAutoRedraw(false);
  sys.DoEvents();
  EXPECT_TRUE(painted.regions.empty());
}

TEST_F(PresentTest, YieldShowsWhatWasDrawnWithoutThePersistentImage) {
  box.SetAutoRedraw(false);
  PaintRecorder painted(box.Widget());
  box.SetPixel(7, 9, kRed);
  box.SetPixel(59, 49, kBlue);
  box.SetPixel(70, 70, kBlue);  // beyond the box: nothing to repaint
  sys.DoEvents();
  EXPECT_EQ(painted.regions, (std::vector<QRegion>{QRegion(7, 9, 1, 1) | QRect(59, 49, 1, 1)}));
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
  sys.Graphics().StretchBlt(box.DeviceContext(), 25, 5, 30, 30, source.DeviceContext(), 0, 0, 280,
                            280, kSrcCopy);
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
