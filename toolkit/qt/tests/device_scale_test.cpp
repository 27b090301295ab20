// The drawing calls on a screen scaled to 1, 2, 1.5 and below 1: each lands on the
// device pixels that its layout pixels cover, and nowhere else.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QRegion>

#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/gdi.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/pictures.h"

namespace tk::qt {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);

// The colour of a source's layout pixel tells where it came from.
constexpr Colour SourceColour(int x, int y) { return Rgb(10 * x, 10 * y, 7); }

Colour DevicePixel(const QtPictureBox& box, QPoint p) {
  return raster::ToColour(box.Image().pixel(p));
}

// A 20 by 12 white target and an 8 by 8 source, both hidden, at one scale.
struct Boxes {
  explicit Boxes(double ratio)
      : target({.visible = false, .back_colour = kWhite, .width = 20, .height = 12}, nullptr,
               handles, DeviceScale(ratio)),
        source({.visible = false, .width = 8, .height = 8}, nullptr, handles, DeviceScale(ratio)) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) source.SetPixel(x, y, SourceColour(x, y));
    }
  }
  Handles handles;
  QtGdi gdi{handles};
  QtPictureBox target;
  QtPictureBox source;
};

struct DrawCase {
  const char* name;
  double ratio;
  std::function<void(Boxes&)> draw;
  QRect device;  // the target's device pixels the call paints
  // What the first and the last of them hold.
  Colour first;
  Colour last;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

void FillBox(Boxes& b, int x1, int y1, int x2, int y2) { b.target.FillBox(x1, y1, x2, y2, kRed); }
void BitBlt(Boxes& b, int x, int y, int w, int h, int sx, int sy) {
  b.gdi.BitBlt(b.target.DeviceContext(), x, y, w, h, b.source.DeviceContext(), sx, sy, kSrcCopy);
}
void StretchBlt(Boxes& b, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  b.gdi.StretchBlt(b.target.DeviceContext(), x, y, w, h, b.source.DeviceContext(), sx, sy, sw, sh,
                   kSrcCopy);
}

class DrawingAtScale : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawingAtScale, PaintsTheDevicePixelsItsLayoutPixelsCover) {
  const DrawCase& c = GetParam();
  Boxes boxes(c.ratio);
  const QSize device_size = DeviceScale(c.ratio).Device(QSize(20, 12));
  ASSERT_EQ(boxes.target.Image().size(), device_size);
  ASSERT_EQ(boxes.target.Width(), 20);

  c.draw(boxes);

  int wrong = 0;
  for (int y = 0; y < device_size.height(); ++y) {
    for (int x = 0; x < device_size.width(); ++x) {
      const bool painted = DevicePixel(boxes.target, {x, y}) != kWhite;
      if (painted != c.device.contains(x, y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "device pixels painted outside or left white inside the rectangle";
  EXPECT_EQ(DevicePixel(boxes.target, c.device.topLeft()), c.first);
  EXPECT_EQ(DevicePixel(boxes.target, c.device.bottomRight()), c.last);
  // What the next present shows is what changed.
  ChangedRows changed = boxes.target.Changed();
  EXPECT_EQ(changed.Take(), QRegion(c.device));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DrawingAtScale,
    // clang-format off
    ::testing::Values(
        DrawCase{"FillBoxAt1", 1, [](Boxes& b) { FillBox(b, 2, 3, 5, 4); }, {2, 3, 4, 2},
                 kRed, kRed},
        DrawCase{"FillBoxAt2", 2, [](Boxes& b) { FillBox(b, 2, 3, 5, 4); }, {4, 6, 8, 4},
                 kRed, kRed},
        DrawCase{"FillBoxAt1_5", 1.5, [](Boxes& b) { FillBox(b, 2, 3, 5, 4); }, {3, 5, 6, 3},
                 kRed, kRed},
        // Corners the other way round, beyond the box: clipped in layout pixels.
        DrawCase{"FillBoxClippedAt2", 2, [](Boxes& b) { FillBox(b, 25, 10, 18, 20); },
                 {36, 20, 4, 4}, kRed, kRed},
        DrawCase{"SetPixelAt1", 1, [](Boxes& b) { b.target.SetPixel(7, 5, kRed); }, {7, 5, 1, 1},
                 kRed, kRed},
        DrawCase{"SetPixelAt2", 2, [](Boxes& b) { b.target.SetPixel(7, 5, kRed); },
                 {14, 10, 2, 2}, kRed, kRed},
        // At 1.5 a layout pixel covers one or two device pixels each way.
        DrawCase{"SetPixelOddAt1_5", 1.5, [](Boxes& b) { b.target.SetPixel(7, 5, kRed); },
                 {11, 8, 1, 1}, kRed, kRed},
        DrawCase{"SetPixelEvenAt1_5", 1.5, [](Boxes& b) { b.target.SetPixel(6, 4, kRed); },
                 {9, 6, 2, 2}, kRed, kRed},
        // A show laid out larger than its window: a layout pixel covers one
        // device pixel or none, and a dot on its own takes the one under its
        // centre, where its edges would give none.
        DrawCase{"FillBoxAt0_5", 0.5, [](Boxes& b) { FillBox(b, 2, 3, 5, 4); }, {1, 2, 2, 1},
                 kRed, kRed},
        DrawCase{"SetPixelOddAt0_5", 0.5, [](Boxes& b) { b.target.SetPixel(7, 5, kRed); },
                 {3, 2, 1, 1}, kRed, kRed},
        DrawCase{"SetPixelEvenAt0_5", 0.5, [](Boxes& b) { b.target.SetPixel(6, 4, kRed); },
                 {3, 2, 1, 1}, kRed, kRed},
        DrawCase{"SetPixelAt0_3125", 0.3125, [](Boxes& b) { b.target.SetPixel(7, 5, kRed); },
                 {2, 1, 1, 1}, kRed, kRed},
        DrawCase{"BitBltAt1", 1, [](Boxes& b) { BitBlt(b, 5, 2, 4, 3, 1, 1); }, {5, 2, 4, 3},
                 SourceColour(1, 1), SourceColour(4, 3)},
        DrawCase{"BitBltAt2", 2, [](Boxes& b) { BitBlt(b, 5, 2, 4, 3, 1, 1); }, {10, 4, 8, 6},
                 SourceColour(1, 1), SourceColour(4, 3)},
        // The block covers 6 by 5 device pixels here and 6 by 4 in the source.
        DrawCase{"BitBltAt1_5", 1.5, [](Boxes& b) { BitBlt(b, 5, 2, 4, 3, 1, 1); },
                 {8, 3, 6, 5}, SourceColour(1, 1), SourceColour(4, 3)},
        // Only the part the source holds: 3 by 3 of the 6 by 6 block.
        DrawCase{"BitBltBeyondTheSourceAt2", 2, [](Boxes& b) { BitBlt(b, 0, 0, 6, 6, 5, 5); },
                 {0, 0, 6, 6}, SourceColour(5, 5), SourceColour(7, 7)},
        DrawCase{"StretchBltAt1", 1, [](Boxes& b) { StretchBlt(b, 1, 1, 4, 4, 0, 0, 2, 2); },
                 {1, 1, 4, 4}, SourceColour(0, 0), SourceColour(1, 1)},
        DrawCase{"StretchBltAt2", 2, [](Boxes& b) { StretchBlt(b, 1, 1, 4, 4, 0, 0, 2, 2); },
                 {2, 2, 8, 8}, SourceColour(0, 0), SourceColour(1, 1)},
        DrawCase{"StretchBltAt1_5", 1.5,
                 [](Boxes& b) { StretchBlt(b, 1, 1, 4, 4, 0, 0, 2, 2); }, {2, 2, 6, 6},
                 SourceColour(0, 0), SourceColour(1, 1)}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// At scale 2 a copy is of device pixels one for one: the planet the arrival
// copies comes out as its larger picture, every device pixel of it.
TEST(DrawingAtScale2, BitBltCopiesEveryDevicePixelOfThePicture) {
  Handles handles;
  QtGdi gdi{handles};
  const DeviceScale scale(2);
  QtPictureBox planet({.visible = false, .picture = "planet1"}, nullptr, handles, scale);
  QtPictureBox target({.visible = false, .width = 300, .height = 300}, nullptr, handles, scale);
  gdi.BitBlt(target.DeviceContext(), 10, 10, 280, 280, planet.DeviceContext(), 0, 0, kSrcCopy);
  const QImage larger = BuiltInPicture("planet1@2x");
  ASSERT_EQ(larger.size(), QSize(560, 560));
  EXPECT_EQ(target.Image().copy(20, 20, 560, 560), larger);
}

struct RegionCase {
  const char* name;
  double ratio;
  QRegion device;
  QRegion layout;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class PresentedRegion : public ::testing::TestWithParam<RegionCase> {};

// A present repaints in layout pixels every one that holds a changed device pixel.
TEST_P(PresentedRegion, CoversEveryChangedDevicePixel) {
  const RegionCase& c = GetParam();
  EXPECT_EQ(DeviceScale(c.ratio).Layout(c.device), c.layout);
}

QRegion Rows(std::initializer_list<QRect> rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PresentedRegion,
    // clang-format off
    ::testing::Values(
        RegionCase{"At1", 1, Rows({{3, 5, 6, 3}, {1, 8, 2, 1}}),
                   Rows({{3, 5, 6, 3}, {1, 8, 2, 1}})},
        RegionCase{"At2", 2, Rows({{4, 6, 8, 4}, {14, 10, 2, 2}}),
                   Rows({{2, 3, 4, 2}, {7, 5, 1, 1}})},
        // Device rows 5 to 7 lie in layout rows 3 to 4, and row 8 in row 5.
        RegionCase{"At1_5", 1.5, Rows({{3, 5, 6, 3}, {11, 8, 1, 1}}),
                   Rows({{2, 3, 4, 3}, {7, 5, 1, 1}})}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

class DrawnRegion : public ::testing::TestWithParam<RegionCase> {};

// What a region of layout pixels covers of the screen's pixels, as the disc
// fills beside its shape.
TEST_P(DrawnRegion, CoversTheDevicePixelsOfItsLayoutPixels) {
  const RegionCase& c = GetParam();
  EXPECT_EQ(DeviceScale(c.ratio).Device(c.layout), c.device);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, DrawnRegion,
    // clang-format off
    ::testing::Values(
        RegionCase{"At1", 1, Rows({{3, 5, 6, 3}, {1, 8, 2, 1}}),
                   Rows({{3, 5, 6, 3}, {1, 8, 2, 1}})},
        RegionCase{"At2", 2, Rows({{4, 6, 8, 4}, {14, 10, 2, 2}, {0, 12, 2, 2}}),
                   Rows({{2, 3, 4, 2}, {7, 5, 1, 1}, {0, 6, 1, 1}})},
        // Layout rows 3 to 4 are device rows 5 to 7; columns 7 and 9 are 11
        // and 14, with a device column between them as a layout one.
        RegionCase{"At1_5", 1.5, Rows({{3, 5, 6, 3}, {11, 8, 1, 1}, {14, 8, 1, 1}}),
                   Rows({{2, 3, 4, 2}, {7, 5, 1, 1}, {9, 5, 1, 1}})}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
  const char* name;
  double ratio;
  QSize device;
  // The picture the device pixels come from, and whether they are its own.
  const char* from;
  bool exact;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureAtScale : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureAtScale, BoxKeepsTheLayoutSizeAndTheDevicePixelsOfTheLargerPicture) {
  const PictureCase& c = GetParam();
  Handles handles;
  const QtPictureBox box({.visible = false, .picture = "planet1"}, nullptr, handles,
                         DeviceScale(c.ratio));
  EXPECT_EQ(QSize(box.Width(), box.Height()), QSize(280, 280));
  ASSERT_EQ(box.Image().size(), c.device);
  const QImage from = BuiltInPicture(c.from);
  const QImage expected =
      c.exact ? from : from.scaled(c.device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Across the limb, where the pictures differ most.
  for (int x = 0; x < c.device.width(); x += 3) {
    const QPoint p(x, c.device.height() / 2);
    EXPECT_EQ(box.Image().pixel(p) | 0xFF000000u, expected.pixel(p) | 0xFF000000u) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Planet1, PictureAtScale,
                         ::testing::Values(PictureCase{"At1", 1, {280, 280}, "planet1", true},
                                           PictureCase{"At2", 2, {560, 560}, "planet1@2x", true},
                                           PictureCase{
                                               "At1_5", 1.5, {420, 420}, "planet1@2x", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hidden box decodes its picture when first used; a resize may be that use.
TEST(PictureAtScale1_5, ResizeBeforeTheFirstUseKeepsThePictureAtItsOwnSize) {
  Handles handles;
  const DeviceScale scale(1.5);
  QtPictureBox box({.visible = false, .picture = "planet1"}, nullptr, handles, scale);
  const QtPictureBox untouched({.visible = false, .picture = "planet1"}, nullptr, handles, scale);
  box.Resize(300, 300);
  ASSERT_EQ(box.Image().size(), QSize(450, 450));
  EXPECT_EQ(box.Image().copy(0, 0, 420, 420), untouched.Image());
  EXPECT_EQ(DevicePixel(box, {440, 440}), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace tk::qt
