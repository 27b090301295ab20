// A visible picture box on a screen that Qt scales by 2: CTest runs these in a
// process of their own with QT_SCALE_FACTOR=2; elsewhere they are skipped.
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

}  // namespace
}  // namespace tk::qt
