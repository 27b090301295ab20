#include <QPointer>
#include <QTest>

#include "toolkit/qt/tests/qt_fixture.h"

namespace tk::qt {
namespace {

struct Recorded {
  std::vector<std::pair<int, int>> keys;
  std::vector<MouseEvent> downs;
  std::vector<MouseEvent> moves;

  InputHandlers Handlers() {
    return {.key_down = [this](int key, int shift) { keys.emplace_back(key, shift); },
            .mouse_down = [this](const MouseEvent& e) { downs.push_back(e); },
            .mouse_move = [this](const MouseEvent& e) { moves.push_back(e); }};
  }
};

class FormTest : public QtBackendTest {
 protected:
  QtForm& form = NewForm(u"Orvella_Main");
};

TEST_F(FormTest, PlacedInTwips) {
  form.Move(150, 300, 15360, 11520);
  EXPECT_EQ(form.Widget()->geometry(), QRect(10, 20, 1024, 768));
  form.Move(22.5, 7.5, 97.5, 112.5);  // 1.5, 0.5, 6.5, 7.5 pixels
  EXPECT_EQ(form.Widget()->geometry(), QRect(2, 0, 6, 8));
}

TEST_F(FormTest, FormCoveringTheScreenShowsFullScreenAtTheScreensSize) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  form.Move(0, 0, sys.ScreenWidthTwips(), sys.ScreenHeightTwips());
  form.Show();
  sys.DoEvents();
  EXPECT_TRUE(form.Widget()->isFullScreen());
  EXPECT_EQ(form.Widget()->geometry(), screen);
  EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("Orvella_Main"));
  EXPECT_TRUE(form.Widget()->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(FormTest, SmallerFormShowsAsItIs) {
  ShowSmall(form, 120, 90);
  EXPECT_FALSE(form.Widget()->isFullScreen());
  EXPECT_EQ(form.Widget()->geometry(), QRect(0, 0, 120, 90));
}

TEST_F(FormTest, BackColourIsShown) {
  form.SetBackColour(Rgb(15, 15, 15));
  ShowSmall(form);
  EXPECT_EQ(ShownAt(form, 100, 100), Rgb(15, 15, 15));
}

// Key preview: whichever control a key is sent to, the form's handler has it.
TEST_F(FormTest, EveryKeyReachesTheFormsHandler) {
  Recorded got;
  form.SetInputHandlers(got.Handlers());
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 50});
  QtLabel& label = NewLabel(form, {.font_name = u"ＭＳ Ｐゴシック"});
  ShowSmall(form);

  QTest::keyPress(box.Widget(), Qt::Key_A);
  QTest::keyPress(label.Widget(), Qt::Key_Tab);
  QTest::keyPress(form.Widget(), Qt::Key_Escape, Qt::ShiftModifier);
  // The shift key itself goes down first.
  const std::vector<std::pair<int, int>> expected = {{0x41, 0}, {0x09, 0}, {0x10, 1}, {0x1B, 1}};
  EXPECT_EQ(got.keys, expected);
}

// A label is drawn by the form: the mouse over it is over the form.
TEST_F(FormTest, MouseOverALabelGoesToTheForm) {
  Recorded got;
  form.SetInputHandlers(got.Handlers());
  QtLabel& label = NewLabel(form, {.left = 10, .top = 100, .font_name = u"ＭＳ Ｐゴシック"});
  label.SetCaption(u"水星 (Mercury)");
  ShowSmall(form);
  QWindow* window = form.Widget()->windowHandle();
  QTest::mouseMove(window, QPoint(150, 150));
  QTest::mouseMove(window, QPoint(14, 104));
  ASSERT_EQ(got.moves.size(), 2u);
  EXPECT_EQ(got.moves[1].x, 14);
  EXPECT_EQ(got.moves[1].y, 104);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(16, 106));
  ASSERT_EQ(got.downs.size(), 1u);
  EXPECT_EQ(got.downs[0].x, 16);
  EXPECT_EQ(got.downs[0].y, 106);
}

// The window manager's close: the window stays until the program unloads it.
TEST_F(FormTest, CloseFromOutsideGoesToTheCloseRequest) {
  int requests = 0;
  form.SetCloseRequest([&] { ++requests; });
  ShowSmall(form);
  EXPECT_FALSE(form.Widget()->close());
  EXPECT_EQ(requests, 1);
  ASSERT_NE(form.Widget(), nullptr);
  EXPECT_TRUE(form.Widget()->isVisible());
}

TEST_F(FormTest, CloseFromOutsideWithoutAHandlerUnloads) {
  int unloads = 0;
  form.SetQueryUnload([&] { ++unloads; });
  ShowSmall(form);
  QPointer<QWidget> window = form.Widget();
  window->close();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(form.Widget(), nullptr);
  sys.DoEvents();
  EXPECT_TRUE(window.isNull());
}

class MaskedDiscTest : public FormTest {
 protected:
  void SetUp() override {
    form.SetInputHandlers(on_form.Handlers());
    disc.SetInputHandlers(on_disc.Handlers());
    disc.Move(20, 10);
    sys.Graphics().SetWindowRgn(disc.WindowHandle(),
                                sys.Graphics().CreateEllipticRgn(0, 0, 100, 100), true);
    ShowSmall(form);
  }
  QWindow* Window() { return form.Widget()->windowHandle(); }

  QtPictureBox& disc = NewBox(form, {.width = 100, .height = 100});
  Recorded on_form;
  Recorded on_disc;
};

TEST_F(MaskedDiscTest, ClickInsideTheCircleGoesToTheDiscInItsPixels) {
  QTest::mouseClick(Window(), Qt::RightButton, Qt::NoModifier, QPoint(70, 60));
  ASSERT_EQ(on_disc.downs.size(), 1u);
  EXPECT_EQ(on_disc.downs[0].button, kRightButton);
  EXPECT_EQ(on_disc.downs[0].x, 50);
  EXPECT_EQ(on_disc.downs[0].y, 50);
  EXPECT_TRUE(on_form.downs.empty());
}

TEST_F(MaskedDiscTest, ClickOutsideTheCircleGoesToTheForm) {
  QTest::mouseClick(Window(), Qt::LeftButton, Qt::ShiftModifier, QPoint(23, 13));
  ASSERT_EQ(on_form.downs.size(), 1u);
  EXPECT_EQ(on_form.downs[0].button, kLeftButton);
  EXPECT_EQ(on_form.downs[0].shift, 1);
  EXPECT_EQ(on_form.downs[0].x, 23);
  EXPECT_EQ(on_form.downs[0].y, 13);
  EXPECT_TRUE(on_disc.downs.empty());
}

TEST_F(MaskedDiscTest, MovesWithoutAButtonArrive) {
  QTest::mouseMove(Window(), QPoint(150, 150));
  QTest::mouseMove(Window(), QPoint(71, 61));
  ASSERT_EQ(on_form.moves.size(), 1u);
  EXPECT_EQ(on_form.moves[0].button, 0);
  ASSERT_EQ(on_disc.moves.size(), 1u);
  EXPECT_EQ(on_disc.moves[0].x, 51);
  EXPECT_EQ(on_disc.moves[0].y, 51);
}

TEST_F(FormTest, UnloadRunsTheQueryUnloadThenDestroysTheWindow) {
  bool asked = false;
  form.SetQueryUnload([&] { asked = form.Widget() != nullptr && form.Widget()->isVisible(); });
  QtPictureBox& box = NewBox(form, {.width = 8, .height = 8});
  Label& label = form.AddLabel({.font_name = u"ＭＳ Ｐゴシック"});
  ShowSmall(form);
  const QPointer<QWidget> window = form.Widget();

  form.Unload();
  EXPECT_TRUE(asked);
  EXPECT_EQ(sys.FindWindow(u"Orvella_Main"), 0);
  sys.DoEvents();
  EXPECT_TRUE(window.isNull());
  // What is left of the controls can still be asked and told.
  box.FillBox(0, 0, 7, 7, Rgb(1, 1, 1));
  box.Refresh();
  label.SetCaption(u"火星");
  EXPECT_GT(label.Width(), 0);
  form.Show();
  sys.DoEvents();
}

}  // namespace
}  // namespace tk::qt
