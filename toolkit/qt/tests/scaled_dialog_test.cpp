// The settings dialog on a screen that Qt scales by 2: its backdrop, option
// marks and button faces are shown from their larger pictures, each device
// pixel of a picture on its own pixel of the screen, not the plain pictures
// doubled. CTest runs the suite with QT_SCALE_FACTOR=2; elsewhere it is
// skipped.
#include <functional>
#include <string>

#include <QApplication>

#include "toolkit/qt/dialog_form.h"
#include "toolkit/qt/dialog_system.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

class ScaledDialog : public QtBackendTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2) {
      GTEST_SKIP() << "needs a screen scaled by 2 (QT_SCALE_FACTOR=2)";
    }
  }

  QtDialogForm& NewDialog() {
    return static_cast<QtDialogForm&>(sys.Dialogs().CreateDialogForm(
        {.caption = u"Orvellaの設定", .width = 8445, .height = 3945}));
  }
  // What the form paints, in device pixels.
  static QImage Painted(QtDialogForm& form) {
    form.Widget()->show();
    QApplication::processEvents();
    return form.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// The pixels of `shown` from `at` on that differ from the picture, over the
// part of the picture that `shown` holds.
int Differing(const QImage& shown, QPoint at, const QImage& picture) {
  const QRect part = QRect(at, picture.size()) & shown.rect();
  int differing = 0;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      differing += shown.pixel(x, y) != picture.pixel(x - at.x(), y - at.y());
    }
  }
  return differing;
}

// Whether every 2 by 2 block of the picture is of one colour: a picture
// doubled would show nothing the plain one does not.
bool Doubled(const QImage& picture) {
  for (int y = 0; y + 1 < picture.height(); y += 2) {
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb corner = picture.pixel(x, y);
      if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
          picture.pixel(x + 1, y + 1) != corner) {
        return false;
      }
    }
  }
  return true;
}

struct ShownPicture {
  const char* name;
  std::function<void(QtDialogForm&)> add;
  QPoint device;  // where the picture's top left is shown
  const char* picture;
  // The marks, a square in a line, hold no more at 2x than the plain ones
  // doubled; scaled up smoothly instead, their lines would blur.
  bool finer;
};

TEST_F(ScaledDialog, PicturesAreShownFromTheirLargerVersionsPixelForPixel) {
  // clang-format off
  const ShownPicture cases[] = {
      // Inside the frame's border of 2, from (8, 8).
      {"backdrop",
       [](QtDialogForm& f) {
         f.AddPictureFrame({.place = {120, 120, 0, 0}, .picture = "dialog_backdrop"});
       },
       {20, 20}, "dialog_backdrop@2x", true},
      {"blank mark",
       [](QtDialogForm& f) {
         f.AddImage({.place = {150, 150, 180, 180}, .picture = "mark_blank"});
       },
       {20, 20}, "mark_blank@2x", false},
      {"chosen mark",
       [](QtDialogForm& f) {
         f.AddImage({.place = {450, 600, 180, 180}, .picture = "mark_chosen"});
       },
       {60, 80}, "mark_chosen@2x", false},
  };
  // clang-format on
  for (const ShownPicture& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage larger = BuiltInPicture(c.picture);
    ASSERT_FALSE(larger.isNull());
    ASSERT_EQ(Doubled(larger), !c.finer);
    QtDialogForm& form = NewDialog();
    c.add(form);
    EXPECT_EQ(Differing(Painted(form), c.device, larger), 0);
  }
}

// The image button's faces: their corners, copied from the picture onto the
// surface's device pixels, and the gradient down the surface's device rows.
TEST_F(ScaledDialog, ImageButtonIsDrawnInDevicePixels) {
  QtDialogForm& form = NewDialog();
  auto& surface = static_cast<QtControlSurface&>(form.AddControlSurface({300, 300, 555, 315}));
  ASSERT_EQ(surface.ScaleWidth(), 37);
  ASSERT_EQ(surface.Image().size(), QSize(74, 42));

  const TriVertex vertices[] = {{.x = 0, .y = 0, .red = 0xFF00, .green = 0xFF00, .blue = 0xFF00},
                                {.x = 36, .y = 20, .red = 0xC600, .green = 0xC500, .blue = 0xD700}};
  const GradientRect rect{.upper_left = 0, .lower_right = 1};
  ASSERT_TRUE(surface.GradientFill(vertices, 2, &rect, 1, kGradientFillRectV));
  // Layout row 10 is device rows 20 and 21: the colour changes between them.
  EXPECT_NE(surface.Image().pixel(34, 20), surface.Image().pixel(34, 21));

  for (const char* face : {"button_normal", "button_highlight", "button_pressed", "button_disable",
                           "button_highlightselect", "button_selected"}) {
    SCOPED_TRACE(face);
    // The top-left and bottom-right corners, 4 layout pixels square.
    surface.PaintPicture(face, 1, 1, 60, 60, 0, 0, 60, 60);
    surface.PaintPicture(face, 495, 255, 60, 60, 900, 315, 60, 60);
    const QImage larger = BuiltInPicture(std::string(face) + "@2x");
    ASSERT_FALSE(Doubled(larger));
    const QImage image = surface.Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(image, {0, 0}, larger.copy(0, 0, 8, 8)), 0);
    EXPECT_EQ(Differing(image, {66, 34}, larger.copy(120, 42, 8, 8)), 0);
  }
  // The surface shows its image one for one.
  const QImage shown = Painted(form).copy(40, 40, 74, 42);
  EXPECT_EQ(shown, surface.Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace tk::qt
