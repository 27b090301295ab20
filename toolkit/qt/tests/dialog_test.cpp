// The settings dialog's toolkit on Qt's off-screen platform: the form's size
// and drawing, the frame and its controls, the image button's surface, and the
// Windows calls that need no X server.
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "toolkit/qt/combo_box.h"
#include "toolkit/qt/dialog_form.h"
#include "toolkit/qt/dialog_system.h"
#include "toolkit/qt/picture_frame.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/qt/tests/qt_fixture.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

const Font kCaptionFont{.name = u"ＭＳ Ｐゴシック", .point_size = 9.75, .japanese_charset = true};

class DialogTest : public QtBackendTest {
 protected:
  QtDialogForm& NewDialog() {
    return static_cast<QtDialogForm&>(sys.Dialogs().CreateDialogForm(
        {.caption = u"Orvellaの設定", .width = 8445, .height = 3945}));
  }
  QtControlSurface& NewSurface(QtDialogForm& form, const Place& place) {
    return static_cast<QtControlSurface&>(form.AddControlSurface(place));
  }
  // Shows the form without running its modal loop.
  static void Show(QtDialogForm& form) {
    form.Widget()->show();
    QApplication::processEvents();
  }
  static Colour At(const QImage& image, int x, int y) {
    return raster::ToColour(image.pixel(x, y));
  }
};

TEST_F(DialogTest, ClientAreaIsTheOuterSizeLessWindowsFrameAndCaptionBar) {
  QtDialogForm& form = NewDialog();
  EXPECT_EQ(form.ScaleWidth(), 563 - 2 * 3);
  EXPECT_EQ(form.ScaleHeight(), 263 - 2 * 3 - 19);
  EXPECT_EQ(form.Widget()->minimumSize(), QSize(557, 238));
  EXPECT_EQ(form.Widget()->maximumSize(), QSize(557, 238));
  const Qt::WindowFlags flags = form.Widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("Orvellaの設定"));
}

TEST_F(DialogTest, MovedInTwips) {
  QtDialogForm& form = NewDialog();
  form.Move(3457, 2525);
  EXPECT_EQ(form.Widget()->pos(), QPoint(230, 168));
}

// Drawn at the first show and kept: the lines are the form's background,
// each without its last point, and the controls lie over them.
TEST_F(DialogTest, LinesDrawnAtTheFirstShowAreItsBackground) {
  QtDialogForm& form = NewDialog();
  int paints = 0;
  form.SetPaint([&] {
    ++paints;
    form.Line(0, 5, 10, 5, Rgb(10, 20, 30));
    form.Line(0, 7, 0, 7, Rgb(10, 20, 30));
  });
  Show(form);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(At(form.Image(), 0, 5), Rgb(10, 20, 30));
  EXPECT_EQ(At(form.Image(), 9, 5), Rgb(10, 20, 30));
  EXPECT_EQ(At(form.Image(), 10, 5), Rgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(At(form.Image(), 0, 7), Rgb(0xC0, 0xC0, 0xC0));
  const QImage shown = form.Widget()->grab().toImage();
  EXPECT_EQ(At(shown, 3, 5), Rgb(10, 20, 30));
  EXPECT_EQ(At(shown, 3, 6), Rgb(0xC0, 0xC0, 0xC0));
}

TEST_F(DialogTest, FrameSizesItselfToThePictureWithinItsBorder) {
  QtDialogForm& form = NewDialog();
  auto& frame = static_cast<QtPictureFrame&>(
      form.AddPictureFrame({.place = {120, 120, 8175, 3660}, .picture = "dialog_backdrop"}));
  EXPECT_EQ(frame.Widget()->geometry(), QRect(8, 8, 541 + 4, 240 + 4));
  EXPECT_EQ(frame.PictureArea()->geometry(), QRect(2, 2, 541, 240));
  // Its controls are placed on the picture, inside the border.
  TextLabel& label = frame.AddTextLabel({.place = {300, 360, 1665, 195}, .caption = u"BGM"});
  EXPECT_EQ(static_cast<QtTextLabel&>(label).Widget()->parentWidget(), frame.PictureArea());
  Show(form);
  const QImage shown = form.Widget()->grab().toImage();
  const QImage backdrop = BuiltInPicture("dialog_backdrop");
  EXPECT_EQ(At(shown, 8 + 2 + 5, 8 + 2 + 150), At(backdrop, 5, 150));
  EXPECT_EQ(At(shown, 8, 8), Rgb(128, 128, 128));  // the border's shadow
}

TEST_F(DialogTest, WindowlessControlsLieBelowWindowedOnesWhateverTheOrder) {
  QtDialogForm& form = NewDialog();
  ComboBox& combo = form.AddComboBox({.place = {150, 150, 1500, 300}, .font = kCaptionFont});
  TextLabel& label = form.AddTextLabel({.place = {150, 150, 1500, 195}, .caption = u"x"});
  TextLabel& later = form.AddTextLabel({.place = {150, 150, 1500, 195}, .caption = u"y"});
  Show(form);
  const QWidget* combo_widget = static_cast<QtComboBox&>(combo).Widget();
  EXPECT_EQ(form.Widget()->childAt(20, 15)->parentWidget(), combo_widget);
  const QObjectList& order = form.Widget()->children();
  EXPECT_LT(order.indexOf(static_cast<QtTextLabel&>(label).Widget()),
            order.indexOf(static_cast<QtTextLabel&>(later).Widget()));
  EXPECT_LT(order.indexOf(static_cast<QtTextLabel&>(later).Widget()), order.indexOf(combo_widget));
}

TEST_F(DialogTest, ComboBoxIsEditableWhiteAndKeepsItsTextAsItemsAreAdded) {
  QtDialogForm& form = NewDialog();
  auto& combo = static_cast<QtComboBox&>(
      form.AddComboBox({.place = {1680, 780, 615, 300}, .font = kCaptionFont}));
  combo.SetText(u"7");
  combo.AddItem(u"");
  for (int i = 1; i <= 30; ++i) combo.AddItem(ToText(QString::number(i)));
  EXPECT_EQ(combo.CurrentText(), u"7");
  ASSERT_EQ(combo.Widget()->count(), 31);
  EXPECT_EQ(combo.Widget()->itemText(0), QString());
  EXPECT_EQ(combo.Widget()->itemText(30), QStringLiteral("30"));
  EXPECT_TRUE(combo.Widget()->isEditable());
  EXPECT_EQ(combo.Widget()->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(combo.Widget()->geometry(), QRect(112, 52, 41, 20));

  combo.Widget()->lineEdit()->setText(QStringLiteral("2.5x"));
  EXPECT_EQ(combo.CurrentText(), u"2.5x");
  combo.Widget()->setCurrentIndex(12);
  EXPECT_EQ(combo.CurrentText(), u"12");
  combo.SetEnabled(false);
  EXPECT_FALSE(combo.Widget()->isEnabled());
}

struct LabelClicks {
  int downs = 0;
  int ups = 0;
  int clicks = 0;
  std::vector<int> buttons;
  ControlHandlers Handlers() {
    return {.mouse_down = [this](const MouseEvent& e) { ++downs, buttons.push_back(e.button); },
            .mouse_up = [this](const MouseEvent&) { ++ups; },
            .click = [this] { ++clicks; }};
  }
};

TEST_F(DialogTest, LabelClickIsTheLeftButtonDownAndUpOverIt) {
  QtDialogForm& form = NewDialog();
  auto& label = static_cast<QtTextLabel&>(form.AddTextLabel(
      {.place = {660, 1140, 330, 195}, .caption = u"なし", .font = kCaptionFont}));
  LabelClicks got;
  label.SetHandlers(got.Handlers());
  Show(form);
  QWidget* widget = label.Widget();
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(widget, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(200, 5));  // released off it
  EXPECT_EQ(got.clicks, 1);
  EXPECT_EQ(got.downs, 3);
  EXPECT_EQ(got.ups, 3);
  EXPECT_EQ(got.buttons, (std::vector<int>{kLeftButton, kRightButton, kLeftButton}));
}

// "なし" is 22 pixels wide by design, a pixel or two short of the substitute
// font's text: one line high, the label shows it whole rather than wrapping
// its second character out of sight. A taller label wraps.
TEST_F(DialogTest, OneLineLabelShowsItsTextWholeTallerOneWraps) {
  QtDialogForm& form = NewDialog();
  auto& one_line = static_cast<QtTextLabel&>(form.AddTextLabel(
      {.place = {660, 1140, 330, 195}, .caption = u"なし", .font = kCaptionFont}));
  const QFontMetrics metrics(one_line.Widget()->font());
  EXPECT_FALSE(one_line.Widget()->wordWrap());
  EXPECT_GE(one_line.Widget()->width(), metrics.horizontalAdvance(QStringLiteral("なし")));
  EXPECT_EQ(one_line.Widget()->pos(), QPoint(44, 76));
  EXPECT_EQ(one_line.Height(), 195);

  auto& centred = static_cast<QtTextLabel&>(form.AddTextLabel({.place = {600, 0, 300, 195},
                                                               .caption = u"惑星のﾃﾞｰﾀ",
                                                               .font = kCaptionFont,
                                                               .centred = true}));
  const QRect c = centred.Widget()->geometry();
  EXPECT_NEAR(c.center().x(), 40 + 20 / 2, 1);

  auto& wrapped = static_cast<QtTextLabel&>(form.AddTextLabel({.place = {660, 1740, 7215, 495},
                                                               .caption = u"/a b",
                                                               .font = kCaptionFont,
                                                               .single_border = true}));
  EXPECT_TRUE(wrapped.Widget()->wordWrap());
  EXPECT_EQ(wrapped.Widget()->geometry(), QRect(44, 116, 481, 33));
}

TEST_F(DialogTest, DisabledLabelIsGreyed) {
  QtDialogForm& form = NewDialog();
  auto& label = static_cast<QtTextLabel&>(form.AddTextLabel({.place = {0, 0, 1500, 195},
                                                             .caption = u"■■",
                                                             .font = kCaptionFont,
                                                             .fore_colour = Rgb(255, 255, 255)}));
  label.SetEnabled(false);
  EXPECT_FALSE(label.Widget()->isEnabled());
  EXPECT_EQ(label.Widget()->palette().color(QPalette::Disabled, QPalette::WindowText),
            QColor(128, 128, 128));
  label.SetEnabled(true);
  EXPECT_EQ(label.Widget()->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(Qt::white));
}

class SurfaceTest : public DialogTest {
 protected:
  QtDialogForm& form = NewDialog();
  // The "..." button: 37 x 21 pixels.
  QtControlSurface& surface = NewSurface(form, {1680, 1380, 555, 315});
};

TEST_F(SurfaceTest, HasAWindowOfItsOwnAndItsPlaceInPixels) {
  EXPECT_EQ(surface.Widget()->geometry(), QRect(112, 92, 37, 21));
  EXPECT_EQ(surface.ScaleWidth(), 37);
  EXPECT_EQ(surface.ScaleHeight(), 21);
  EXPECT_EQ(surface.Width(), 555);
  EXPECT_TRUE(surface.Widget()->testAttribute(Qt::WA_NativeWindow));
  EXPECT_FALSE(form.Widget()->testAttribute(Qt::WA_NativeWindow) &&
               form.Widget() != form.Widget()->window());
  EXPECT_NE(surface.WindowHandle(), form.WindowHandle());
}

// The body of the image button: white on the top row to the tint on the
// last, the right column and bottom row left to the clear colour.
TEST_F(SurfaceTest, VerticalGradientRunsFromTheUpperVertexToTheLowerOne) {
  surface.Clear();
  const Colour clear = At(surface.Image(), 36, 20);
  const TriVertex vertices[] = {{.x = 0, .y = 0, .red = 0xFF00, .green = 0xFF00, .blue = 0xFF00},
                                {.x = 36, .y = 20, .red = 0xC600, .green = 0xC500, .blue = 0xD700}};
  const GradientRect rect{.upper_left = 1, .lower_right = 0};
  ASSERT_TRUE(surface.GradientFill(vertices, 2, &rect, 1, kGradientFillRectV));
  const QImage& image = surface.Image();
  EXPECT_EQ(At(image, 0, 0), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(At(image, 35, 0), Rgb(0xFF, 0xFF, 0xFF));
  // Row 10 of 20: halfway, (0xFF00 + 0xC600) / 2 = 0xE280.
  EXPECT_EQ(At(image, 17, 10), Rgb(0xE2, 0xE2, 0xEB));
  // Row 19: 0xFF00 + (0xC600 - 0xFF00) * 19 / 20.
  EXPECT_EQ(At(image, 17, 19), Rgb(0xC8, 0xC7, 0xD9));
  EXPECT_EQ(At(image, 36, 5), clear);
  EXPECT_EQ(At(image, 5, 20), clear);

  const TriVertex reversed[] = {{.x = 0, .y = 0, .red = 0xC600, .green = 0xC500, .blue = 0xD700},
                                {.x = 36, .y = 20, .red = 0xFF00, .green = 0xFF00, .blue = 0xFF00}};
  ASSERT_TRUE(surface.GradientFill(reversed, 2, &rect, 1, kGradientFillRectV));
  EXPECT_EQ(At(image, 17, 0), Rgb(0xC6, 0xC5, 0xD7));
}

TEST_F(SurfaceTest, GradientFillDrawsNothingForAnotherModeOrABadVertex) {
  surface.Clear();
  const QImage before = surface.Image().copy();
  const TriVertex vertices[] = {{.x = 0, .y = 0}, {.x = 36, .y = 20}};
  const GradientRect bad{.upper_left = 2, .lower_right = 0};
  const GradientRect good{.upper_left = 1, .lower_right = 0};
  EXPECT_FALSE(surface.GradientFill(vertices, 2, &bad, 1, kGradientFillRectV));
  EXPECT_FALSE(surface.GradientFill(vertices, 2, &good, 1, /*GRADIENT_FILL_RECT_H*/ 0));
  EXPECT_EQ(surface.Image(), before);
}

// The eight border pieces as the image button draws them, in twips: the
// corners copied as they are, the edges stretched along their length, and
// the middle left as it was.
TEST_F(SurfaceTest, BorderPiecesAreCopiedAndStretchedFromThePicture) {
  surface.Clear();
  const Colour clear = At(surface.Image(), 18, 10);
  const int w = 555;
  const int h = 315;
  struct Piece {
    int x, y, width, height, sx, sy, swidth, sheight;
  };
  const Piece pieces[] = {
      {1, 1, 60, 60, 0, 0, 60, 60},
      {60, 1, w - 120, 60, 60, 1, 840, 60},
      {w - 60, 1, 60, 60, 900, 1, 60, 60},
      {w - 60, 60, 60, h - 120, 900, 60, 60, 255},
      {w - 60, h - 60, 60, 60, 900, 315, 60, 60},
      {60, h - 60, w - 120, 60, 60, 315, 840, 60},
      {1, h - 60, 60, 60, 0, 315, 60, 60},
      {1, 60, 60, h - 120, 1, 60, 60, 255},
  };
  for (const Piece& p : pieces) {
    surface.PaintPicture("button_pressed", p.x, p.y, p.width, p.height, p.sx, p.sy, p.swidth,
                         p.sheight);
  }
  const QImage picture = BuiltInPicture("button_pressed");
  const QImage& image = surface.Image();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(At(image, x, y), At(picture, x, y)) << "top left " << x << "," << y;
      EXPECT_EQ(At(image, 33 + x, 17 + y), At(picture, 60 + x, 21 + y)) << "bottom right";
    }
  }
  // The top edge: 29 pixels from 56, each the source pixel its centre falls on.
  for (int x = 4; x < 33; ++x) {
    const int source = 4 + (2 * (x - 4) + 1) * 56 / (2 * 29);
    EXPECT_EQ(At(image, x, 1), At(picture, source, 1)) << "top edge " << x;
  }
  // The left edge: 13 pixels from 17.
  for (int y = 4; y < 17; ++y) {
    const int source = 4 + (2 * (y - 4) + 1) * 17 / (2 * 13);
    EXPECT_EQ(At(image, 2, y), At(picture, 2, source)) << "left edge " << y;
  }
  EXPECT_EQ(At(image, 18, 10), clear);
  EXPECT_EQ(At(image, 4, 4), clear);
}

TEST_F(SurfaceTest, CaptionLabelPassesItsMouseToTheSurface) {
  LabelClicks got;
  surface.SetHandlers(got.Handlers());
  auto& caption = static_cast<QtTextLabel&>(surface.AddTextLabel(
      {.place = {0, 60, 555, 195}, .caption = u"...", .font = kCaptionFont, .centred = true}));
  Show(form);
  EXPECT_EQ(caption.Widget()->parentWidget(), surface.Widget());
  EXPECT_EQ(surface.Widget()->childAt(caption.Widget()->geometry().center()), nullptr);
  QTest::mouseClick(surface.Widget(), Qt::LeftButton, {}, caption.Widget()->geometry().center());
  EXPECT_EQ(got.downs, 1);
  EXPECT_EQ(got.clicks, 1);
}

TEST_F(SurfaceTest, PressGivesTheFocusFirst) {
  std::vector<std::string> events;
  surface.SetHandlers({.mouse_down = [&](const MouseEvent&) { events.push_back("down"); },
                       .got_focus = [&] { events.push_back("focus"); },
                       .lost_focus = [&] { events.push_back("lost"); }});
  ComboBox& other = form.AddComboBox({.place = {0, 0, 600, 300}, .font = kCaptionFont});
  Show(form);
  form.Widget()->activateWindow();
  static_cast<QtComboBox&>(other).Widget()->setFocus();
  QApplication::processEvents();
  events.clear();
  QTest::mousePress(surface.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(surface.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  static_cast<QtComboBox&>(other).Widget()->setFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"focus", "down", "lost"}));
}

TEST_F(SurfaceTest, ResizeTellsTheHandlerWithTheImageAtTheNewSize) {
  int resizes = 0;
  QSize seen;
  surface.SetHandlers({.resize = [&] {
    ++resizes;
    seen = surface.Image().size();
  }});
  Show(form);
  surface.Widget()->resize(50, 30);
  QApplication::processEvents();
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(seen, QSize(50, 30));
  EXPECT_EQ(surface.ScaleWidth(), 50);
}

TEST_F(SurfaceTest, WindowFromPointTellsTheSurfaceCaptionIncludedFromItsForm) {
  surface.AddTextLabel({.place = {0, 60, 555, 195}, .caption = u"...", .font = kCaptionFont});
  form.Move(0, 0);
  Show(form);
  DialogSystem& dialogs = sys.Dialogs();
  const QPoint over = surface.Widget()->mapToGlobal(QPoint(18, 10));
  EXPECT_EQ(dialogs.WindowFromPoint({over.x(), over.y()}), surface.WindowHandle());
  const QPoint beside = surface.Widget()->mapToGlobal(QPoint(60, 10));
  EXPECT_EQ(dialogs.WindowFromPoint({beside.x(), beside.y()}), form.WindowHandle());

  Rect rect;
  ASSERT_TRUE(dialogs.GetWindowRect(surface.WindowHandle(), rect));
  EXPECT_EQ(rect, (Rect{over.x() - 18, over.y() - 10, over.x() - 18 + 37, over.y() - 10 + 21}));
}

TEST_F(DialogTest, UnloadFromAHandlerEndsShowModalAfterTheUnloadHandler) {
  QtDialogForm& form = NewDialog();
  std::vector<std::string> events;
  form.SetUnload([&] { events.push_back(form.Widget() ? "unload, window there" : "unload"); });
  form.SetPaint([&] { QTimer::singleShot(0, [&] { form.Unload(); }); });
  form.ShowModal();
  events.push_back("returned");
  EXPECT_EQ(events, (std::vector<std::string>{"unload, window there", "returned"}));
  EXPECT_EQ(form.Widget(), nullptr);
}

TEST_F(DialogTest, CloseBoxReachesTheCloseRequestOrUnloads) {
  QtDialogForm& asked = NewDialog();
  int requests = 0;
  asked.SetCloseRequest([&] { ++requests; });
  Show(asked);
  asked.Widget()->close();
  EXPECT_EQ(requests, 1);
  EXPECT_NE(asked.Widget(), nullptr);

  QtDialogForm& plain = NewDialog();
  bool unloaded = false;
  plain.SetUnload([&] { unloaded = true; });
  Show(plain);
  plain.Widget()->close();
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(plain.Widget(), nullptr);
}

// The link's click: the address goes to the desktop's handler.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(DialogTest, ShellExecuteOpensTheAddressThroughTheDesktop) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  DialogSystem& dialogs = sys.Dialogs();
  EXPECT_GT(
      dialogs.ShellExecute(0, u"open", u"https://orvella.example.org/", u"", u"", kSwShowNormal),
      32);
  EXPECT_LE(
      dialogs.ShellExecute(0, u"print", u"https://orvella.example.org/", u"", u"", kSwShowNormal),
      32);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://orvella.example.org/"))});
}

// The box is modal over its owner, with the caption, the text and the
// warning icon of MB_ICONEXCLAMATION, and returns IDOK once closed.
TEST_F(DialogTest, MessageBoxIsModalOverItsOwnerWithItsTextAndIcon) {
  QtDialogForm& form = NewDialog();
  Show(form);
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  const QWidget* parent = nullptr;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    parent = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(sys.Dialogs().MessageBoxA(form.WindowHandle(), u"設定を保存できませんでした。\n/a",
                                      u"Orvellaの設定", kMbOk | kMbIconExclamation),
            kIdOk);
  EXPECT_EQ(title, QStringLiteral("Orvellaの設定"));
  EXPECT_EQ(text, QStringLiteral("設定を保存できませんでした。\n/a"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(parent, form.Widget());
}

TEST_F(DialogTest, MousePointerHourglassAndBack) {
  DialogSystem& dialogs = sys.Dialogs();
  dialogs.SetMousePointer(MousePointer::kHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  dialogs.SetMousePointer(MousePointer::kHourglass);
  dialogs.SetMousePointer(MousePointer::kDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tk::qt

#include "dialog_test.moc"
