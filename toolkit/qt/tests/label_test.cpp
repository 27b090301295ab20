#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include "toolkit/qt/tests/qt_fixture.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

const LabelDesign kCaption{.fore_colour = Rgb(255, 255, 0),
                           .font_name = u"ＭＳ Ｐゴシック",
                           .point_size = 9.75,
                           .japanese_charset = true};

class LabelTest : public QtBackendTest {
 protected:
  QtForm& form = NewForm();
};

TEST_F(LabelTest, CaptionFontIsAJapaneseOne) {
  QtLabel& label = NewLabel(form, kCaption);
  const QString family = QFontInfo(label.Widget()->font()).family();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      << family.toStdString();
  EXPECT_DOUBLE_EQ(QFontInfo(label.Widget()->font()).pointSizeF(), 9.75);
}

// The ticker's run depends on the width: it must be the advance of the text
// in the font the label really draws with, here a proportional Japanese one.
TEST_F(LabelTest, WidthIsTheRenderedAdvanceOfTheCaption) {
  QtLabel& label = NewLabel(form, kCaption);
  const Text caption = u"水星 (Mercury) ッ・ー、太陽に最も近い惑星";
  label.SetCaption(caption);

  QFont drawn(QFontInfo(label.Widget()->font()).family());
  drawn.setPointSizeF(9.75);
  const int advance = QFontMetrics(drawn).horizontalAdvance(ToQString(caption));
  EXPECT_EQ(label.Width(), advance);
  EXPECT_EQ(label.Widget()->width(), advance);
}

TEST_F(LabelTest, EmptyCaptionHasNoWidth) {
  QtLabel& label = NewLabel(form, kCaption);
  label.SetCaption(u"木星");
  label.SetCaption(u"");
  EXPECT_EQ(label.Width(), 0.0f);
  EXPECT_EQ(label.Caption(), u"");
}

TEST_F(LabelTest, LeftKeepsItsFractionAndPlacesAtTheRoundedPixel) {
  LabelDesign design = kCaption;
  design.top = 16;
  QtLabel& label = NewLabel(form, design);
  const std::pair<float, int> cases[] = {{10.5f, 10}, {11.5f, 12}, {-3.25f, -3}, {-2.5f, -2}};
  for (auto [left, pixel] : cases) {
    label.SetLeft(left);
    EXPECT_EQ(label.Left(), left);
    EXPECT_EQ(label.Widget()->pos(), QPoint(pixel, 16)) << left;
  }
}

TEST_F(LabelTest, TextIsDrawnInItsColourOverTheForm) {
  form.SetBackColour(Rgb(15, 15, 15));
  QtLabel& label = NewLabel(form, kCaption);
  label.SetCaption(u"■■■■");
  ShowSmall(form);
  const QImage shown = Shown(form);
  const QRect box = label.Widget()->geometry();
  bool yellow = false;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      yellow = yellow || raster::ToColour(shown.pixel(x, y)) == Rgb(255, 255, 0);
    }
  }
  EXPECT_TRUE(yellow);
  EXPECT_EQ(raster::ToColour(shown.pixel(box.topLeft())), Rgb(15, 15, 15));
}

// The caption keeps an image of its text; the screen must show what a plain
// label drew there, to the pixel, as the caption moves.
TEST_F(LabelTest, CaptionShowsWhatAPlainLabelShows) {
  form.SetBackColour(Rgb(15, 15, 15));
  QtLabel& label = NewLabel(form, kCaption);
  label.SetCaption(u"土星 (Saturn) 環の幅は約28万km、ﾘﾝｸﾞは主に氷");
  auto* plain = new QLabel(form.Widget());
  plain->setTextFormat(Qt::PlainText);
  plain->setFont(label.Widget()->font());
  plain->setPalette(label.Widget()->palette());
  plain->setText(label.Widget()->Text());
  plain->setGeometry(QRect(QPoint(0, 40), label.Widget()->size()));
  ShowSmall(form, 400, 80);
  for (const float left : {0.0f, 3.0f, -7.0f}) {
    label.SetLeft(left);
    plain->move(static_cast<int>(left), 40);
    sys.DoEvents();
    const QImage shown = Shown(form);
    const QRect area = QRect(QPoint(0, 0), plain->size()) & QRect(0, 0, 400, 40);
    EXPECT_EQ(shown.copy(area), shown.copy(area.translated(0, 40))) << left;
  }
}

TEST_F(LabelTest, LabelLiesBeneathThePictureBoxes) {
  QtPictureBox& box = NewBox(form, {.width = 50, .height = 50});
  QtLabel& label = NewLabel(form, kCaption);
  label.SetCaption(u"土星");
  EXPECT_EQ(form.Widget()->childAt(2, 2), box.Widget());
}

}  // namespace
}  // namespace tk::qt
