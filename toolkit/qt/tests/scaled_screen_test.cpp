// A visible picture box on a screen that Qt scales by 2: CTest runs these in a
// process of their own with QT_SCALE_FACTOR=2; elsewhere they are skipped.
#include <cmath>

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

// The disc's round region: device pixels are in or out by their centres, so
// that the edge steps by one device pixel rather than by a layout pixel.
TEST_F(ScaledScreen, RoundRegionsEdgeFollowsTheDevicePixels) {
  constexpr Colour kGrey = Rgb(15, 15, 15);
  constexpr Colour kWhite = Rgb(255, 255, 255);
  QtForm& form = NewForm();
  form.SetBackColour(kGrey);
  QtPictureBox& disc = NewBox(form, {.back_colour = kWhite, .width = 20, .height = 20});
  disc.Move(10, 10);
  Gdi& gdi = sys.Graphics();
  ASSERT_NE(gdi.SetWindowRgn(disc.WindowHandle(), gdi.CreateEllipticRgn(0, 0, 20, 20), true), 0);
  ShowSmall(form);

  const QImage shown = Painted(form);
  int wrong = 0;
  int split = 0;  // layout pixels whose device pixels are not all alike
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Colour c = raster::ToColour(shown.pixel(20 + x, 20 + y));
      const double r = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
      // Pixels whose centres lie within half a pixel of the circle may go
      // either way.
      if (std::abs(r - 20) > 0.75 && c != (r < 20 ? kWhite : kGrey)) ++wrong;
      if (x % 2 == 1 && c != raster::ToColour(shown.pixel(20 + x - 1, 20 + y))) ++split;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(split, 10);
}

}  // namespace
}  // namespace tk::qt
