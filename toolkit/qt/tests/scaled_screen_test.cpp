// A visible picture box on a screen that Qt scales by 2, and the box and a
// caption on one scaled by 0.5 (a show laid out larger than the window it is
// drawn into): CTest runs each suite in a process of its own with
// QT_SCALE_FACTOR=2 or 0.5; elsewhere they are skipped.
#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

class ScaledScreen : public QtBackendTest {
 protected:
  // What the form paints, in device pixels: the off-screen platform keeps no
  // screen of device pixels to look at.
  static QImage Painted(const QtForm& form) { return form.Widget()->grab().toImage(); }

  void SetUp() override {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2) {
      GTEST_SKIP() << "needs a screen scaled by 2 (QT_SCALE_FACTOR=2)";
    }
  }
};

TEST_F(ScaledScreen, BoxPaintsEachOfItsDevicePixelsOnItsOwnScreenPixel) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 40});
  box.Move(10, 20);
  ShowSmall(form);
  box.SetPixel(3, 4, kRed);

  const QImage shown = Painted(form);
  ASSERT_EQ(shown.size(), QSize(400, 400));
  // Layout pixel (13, 24) of the form is device pixels 26 to 27 by 48 to 49.
  for (int y = 46; y < 52; ++y) {
    for (int x = 24; x < 30; ++x) {
      const bool dot = x >= 26 && x < 28 && y >= 48 && y < 50;
      EXPECT_EQ(raster::ToColour(shown.pixel(x, y)), dot ? kRed : kBlack) << x << ", " << y;
    }
  }
}

TEST_F(ScaledScreen, FillIsPaintedToItsLastDevicePixel) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 40});
  ShowSmall(form);
  box.FillBox(10, 11, 12, 13, kRed);

  const QImage shown = Painted(form);
  ASSERT_EQ(shown.size(), QSize(400, 400));
  const int across[] = {19, 20, 25, 26};
  const int down[] = {21, 22, 27, 28};
  for (int x : across) {
    for (int y : down) {
      const bool inside = x >= 20 && x <= 25 && y >= 22 && y <= 27;
      EXPECT_EQ(raster::ToColour(shown.pixel(x, y)), inside ? kRed : kBlack) << x << ", " << y;
    }
  }
}

class ScaledDownScreen : public QtBackendTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 0.5) {
      GTEST_SKIP() << "needs a screen scaled by 0.5 (QT_SCALE_FACTOR=0.5)";
    }
  }
};

// Qt scales no painting below 1 by itself: the box and the caption are drawn
// at half size where they are, not at full size twice as far out.
TEST_F(ScaledDownScreen, BoxPaintsItsDotOnTheDevicePixelUnderIt) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 40});
  box.Move(10, 20);
  ShowSmall(form);
  box.SetPixel(4, 6, kRed);
  box.Refresh();
  sys.DoEvents();

  const QImage shown = Shown(form);
  ASSERT_EQ(shown.size(), QSize(100, 100));
  // Layout pixel (14, 26) of the form holds device pixel (7, 13).
  for (int y = 11; y < 16; ++y) {
    for (int x = 5; x < 10; ++x) {
      const bool dot = x == 7 && y == 13;
      EXPECT_EQ(raster::ToColour(shown.pixel(x, y)), dot ? kRed : kBlack) << x << ", " << y;
    }
  }
}

TEST_F(ScaledDownScreen, CaptionIsDrawnInsideItsPlace) {
  QtForm& form = NewForm();
  form.SetBackColour(Rgb(15, 15, 15));
  QtLabel& label = NewLabel(form, {.left = 20,
                                   .top = 40,
                                   .fore_colour = Rgb(255, 255, 0),
                                   .font_name = u"ＭＳ Ｐゴシック",
                                   .japanese_charset = true});
  label.SetCaption(u"水星 (Mercury)");
  ShowSmall(form);

  const QImage shown = Shown(form);
  ASSERT_EQ(shown.size(), QSize(100, 100));
  const QRect place(10, 20, static_cast<int>(label.Width() + 1) / 2, 10);
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (c.red() < 100 || c.blue() > 80) continue;
      ++(place.contains(x, y) ? inside : outside);
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace tk::qt
