#include <QImage>

#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGrey = Rgb(15, 15, 15);

using PictureBoxTest = QtBackendTest;

TEST_F(PictureBoxTest, PersistentDrawingShowsOnlyAtRefresh) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 40});
  box.Move(10, 20);
  ShowSmall(form);
  ASSERT_EQ(ShownAt(form, 15, 25), kBlack);

  box.FillBox(0, 0, 49, 39, kRed);
  sys.DoEvents();
  EXPECT_EQ(ShownAt(form, 15, 25), kBlack);

  box.Refresh();
  EXPECT_EQ(ShownAt(form, 10, 20), kRed);
  EXPECT_EQ(ShownAt(form, 59, 59), kRed);
  EXPECT_NE(ShownAt(form, 60, 60), kRed);
}

TEST_F(PictureBoxTest, DrawingWithoutPersistenceShowsAtTheNextYield) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.auto_redraw = false, .width = 50, .height = 40});
  ShowSmall(form);

  box.FillBox(0, 0, 9, 9, kBlue);
  box.SetPixel(20, 20, kRed);
  sys.DoEvents();
  EXPECT_EQ(ShownAt(form, 5, 5), kBlue);
  EXPECT_EQ(ShownAt(form, 20, 20), kRed);
  EXPECT_EQ(ShownAt(form, 21, 20), kBlack);
}

TEST_F(PictureBoxTest, SwitchingPersistenceOffShowsLaterDrawingAtOnce) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 40});
  ShowSmall(form);

  box.SetAutoRedraw(false);
  box.FillBox(0, 0, 49, 39, kBlue);
  sys.DoEvents();
  EXPECT_EQ(ShownAt(form, 5, 5), kBlue);
}

struct PictureCase {
  const char* picture;
  int width;
  int height;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.picture; }

class BuiltInPictureTest : public QtBackendTest,
                           public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BuiltInPictureTest, BoxTakesThePicturesSizeAndPixels) {
  const PictureCase& c = GetParam();
  QtForm& form = NewForm();
  QtPictureBox& box =
      NewBox(form, {.visible = false, .width = 29, .height = 29, .picture = c.picture});
  EXPECT_EQ(box.Width(), c.width);
  EXPECT_EQ(box.Height(), c.height);
  const QImage picture(QStringLiteral(":/assets/%1.png").arg(c.picture));
  ASSERT_FALSE(picture.isNull());
  const QPoint middle(c.width / 2, c.height / 2);
  EXPECT_EQ(box.Image().pixel(middle), picture.pixel(middle) | 0xFF000000u);
}

// A hidden box decodes its picture only when it is first used, which may be
// a drawing call on it or a blit from it.
TEST_P(BuiltInPictureTest, FirstDrawingOnTheBoxOrFromItFindsThePicture) {
  const PictureCase& c = GetParam();
  QtForm& form = NewForm();
  const QImage picture = QImage(QStringLiteral(":/assets/%1.png").arg(c.picture))
                             .convertToFormat(QImage::Format_RGB32);
  const QPoint middle(c.width / 2, c.height / 2);
  QtPictureBox& drawn_on = NewBox(form, {.visible = false, .picture = c.picture});
  drawn_on.FillBox(0, 0, 9, 9, kRed);
  EXPECT_EQ(drawn_on.Image().pixel(middle), picture.pixel(middle));
  EXPECT_EQ(raster::ToColour(drawn_on.Image().pixel(5, 5)), kRed);

  QtPictureBox& copied_from = NewBox(form, {.visible = false, .picture = c.picture});
  QtPictureBox& copy = NewBox(form, {.visible = false, .width = c.width, .height = c.height});
  sys.Graphics().BitBlt(copy.DeviceContext(), 0, 0, c.width, c.height, copied_from.DeviceContext(),
                        0, 0, kSrcCopy);
  EXPECT_EQ(copy.Image(), picture);
}

INSTANTIATE_TEST_SUITE_P(Saver, BuiltInPictureTest,
                         ::testing::Values(PictureCase{"space", 320, 221},
                                           PictureCase{"planet1", 280, 280},
                                           PictureCase{"planet5", 300, 300},
                                           PictureCase{"planet8", 300, 300}),
                         [](const auto& info) { return std::string(info.param.picture); });

TEST_F(PictureBoxTest, UnknownPictureLeavesTheGivenSize) {
  QtForm& form = NewForm();
  QtPictureBox& box =
      NewBox(form, {.visible = false, .width = 29, .height = 30, .picture = "nothing"});
  EXPECT_EQ(box.Width(), 29);
  EXPECT_EQ(box.Height(), 30);
}

TEST_F(PictureBoxTest, ResizeKeepsTheDrawingAndFillsTheRestWithTheBackColour) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.back_colour = kGrey, .width = 4, .height = 4});
  box.FillBox(0, 0, 3, 3, kRed);
  box.Resize(6, 5);
  EXPECT_EQ(box.Widget()->size(), QSize(6, 5));
  EXPECT_EQ(raster::ToColour(box.Image().pixel(3, 3)), kRed);
  EXPECT_EQ(raster::ToColour(box.Image().pixel(4, 3)), kGrey);
  EXPECT_EQ(raster::ToColour(box.Image().pixel(3, 4)), kGrey);
}

TEST_F(PictureBoxTest, NewBackColourClearsTheBox) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 4, .height = 4});
  box.SetPixel(1, 1, kRed);
  box.SetBackColour(kBlue);
  EXPECT_EQ(raster::ToColour(box.Image().pixel(1, 1)), kBlue);
  box.Resize(5, 5);
  EXPECT_EQ(raster::ToColour(box.Image().pixel(4, 4)), kBlue);
}

struct MoveCase {
  double left;
  double top;
  QPoint placed;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << "(" << c.left << ", " << c.top << ")"; }

// "148_51_by_minus1_5" for (148.51, -1.5): test names take letters, digits and _.
std::string MoveName(const MoveCase& c) {
  std::string name = ::testing::PrintToString(c.left) + "_by_" + ::testing::PrintToString(c.top);
  std::string safe;
  for (const char ch : name) {
    if (ch == '-') {
      safe += "minus";
    } else {
      safe += ch == '.' ? '_' : ch;
    }
  }
  return safe;
}

class PictureBoxMoveTest : public QtBackendTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PictureBoxMoveTest, HalfPixelsRoundToEven) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.width = 4, .height = 4});
  box.Move(GetParam().left, GetParam().top);
  EXPECT_EQ(box.Widget()->pos(), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(Positions, PictureBoxMoveTest,
                         ::testing::Values(MoveCase{148.5, 20, {148, 20}},
                                           MoveCase{149.5, 20.5, {150, 20}},
                                           MoveCase{148.51, 21.5, {149, 22}},
                                           MoveCase{-0.5, -1.5, {0, -2}}),
                         [](const auto& info) { return MoveName(info.param); });

TEST_F(PictureBoxTest, HiddenBoxHasNoWindow) {
  QtForm& form = NewForm();
  QtPictureBox& box = NewBox(form, {.visible = false, .width = 4, .height = 4});
  EXPECT_EQ(box.WindowHandle(), 0);
  EXPECT_EQ(box.Widget(), nullptr);
  EXPECT_NE(box.DeviceContext(), 0);
}

}  // namespace
}  // namespace tk::qt
