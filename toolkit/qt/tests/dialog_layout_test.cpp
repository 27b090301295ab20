// The settings dialog as designed, laid out by the Qt backend at 96 and at
// 120 dots per inch (15 and 12 twips a pixel): every place of the design is a
// whole number of pixels at 96, so only the other density shows each value
// taken to the nearest pixel (halves to even) on its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <string>
#include <vector>

#include "settings/settings_dialog.h"
#include "toolkit/qt/control_surface.h"
#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/image_control.h"
#include "toolkit/qt/outline_widget.h"
#include "toolkit/qt/qt_system.h"

namespace tk::qt {
namespace {

// A place in pixels at 15 and at 12 twips a pixel.
struct AtBoth {
  QRect at15;
  QRect at12;
};

struct LabelRow {
  const char* text;
  AtBoth place;  // a one-line label may be wider, to show its text
};

// Left-aligned labels, in pixels of the backdrop they sit on.
const LabelRow kLabels[] = {
    {"音楽CD", {{44, 56, 43, 13}, {55, 70, 54, 16}}},
    {"なし", {{44, 76, 22, 13}, {55, 95, 28, 16}}},
    {"MP3、WAV", {{44, 96, 60, 13}, {55, 120, 75, 16}}},
    {"曲目をﾘﾋﾟｰﾄ", {{156, 56, 66, 13}, {195, 70, 82, 16}}},
    {"なし", {{392, 52, 22, 13}, {490, 65, 28, 16}}},
    {"あり", {{448, 52, 22, 13}, {560, 65, 28, 16}}},
    {"https://orvella.example.org/", {{28, 216, 207, 13}, {35, 270, 259, 16}}},
    {"", {{44, 116, 481, 33}, {55, 145, 601, 41}}},
};

// The option marks (the two held below the visible area are on the form).
const AtBoth kMarks[] = {
    {{28, 56, 12, 12}, {35, 70, 15, 15}},     {{28, 76, 12, 12}, {35, 95, 15, 15}},
    {{28, 96, 12, 12}, {35, 120, 15, 15}},    {{376, 52, 12, 12}, {470, 65, 15, 15}},
    {{432, 52, 12, 12}, {540, 65, 15, 15}},   {{112, 348, 12, 12}, {140, 435, 15, 15}},
    {{112, 364, 12, 12}, {140, 455, 15, 15}},
};

const AtBoth kOutlines[] = {
    {{20, 20, 113, 21}, {25, 25, 141, 26}},
    {{316, 20, 113, 21}, {395, 25, 141, 26}},
};

// "...", 設定 and ｷｬﾝｾﾙ.
const AtBoth kButtons[] = {
    {{112, 92, 37, 21}, {140, 115, 46, 26}},
    {{444, 172, 81, 25}, {555, 215, 101, 31}},
    {{444, 200, 81, 25}, {555, 250, 101, 31}},
};

const AtBoth kRepeatBox{{112, 52, 41, 20}, {140, 65, 51, 25}};
// The client area: the outer 8445 x 3945 twips less Windows' frame and
// caption bar (3 and 19 pixels).
const AtBoth kClientArea{{0, 0, 557, 238}, {0, 0, 698, 304}};

class DialogLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen of the run at 120 dots per inch says so by its name, lest
    // one left at 96 pass for it.
    if (QGuiApplication::primaryScreen()->name() == QStringLiteral("dpi120")) {
      ASSERT_EQ(sys.TwipsPerPixelX(), 12);
    }
    ASSERT_TRUE(sys.TwipsPerPixelX() == 15 || sys.TwipsPerPixelX() == 12);
    ASSERT_EQ(sys.TwipsPerPixelY(), sys.TwipsPerPixelX());
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowTitle() == QStringLiteral("Orvellaの設定")) form = window;
    }
    ASSERT_NE(form, nullptr);
  }

  QRect Expected(const AtBoth& place) const {
    return sys.TwipsPerPixelX() == 15 ? place.at15 : place.at12;
  }

  template <class Widget>
  std::vector<QRect> PlacesOf() const {
    std::vector<QRect> places;
    // The backend's widgets have no meta-object of their own to find them by.
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
      if (dynamic_cast<const Widget*>(widget)) places.push_back(widget->geometry());
    }
    return places;
  }

  template <std::size_t N>
  void ExpectPlaces(const AtBoth (&rows)[N], const std::vector<QRect>& places) const {
    EXPECT_EQ(places.size(), N);
    for (const AtBoth& row : rows) {
      EXPECT_NE(std::find(places.begin(), places.end(), Expected(row)), places.end())
          << "nothing at " << Expected(row).x() << "," << Expected(row).y() << " "
          << Expected(row).width() << "x" << Expected(row).height();
    }
  }

  QtSystem sys{u""};
  orvella::Settings settings;
  orvella::Orvella_P dialog{sys, settings};
  QWidget* form = nullptr;
};

TEST_F(DialogLayout, PlacesEachControlToTheNearestPixel) {
  EXPECT_EQ(QRect(QPoint(0, 0), form->size()), Expected(kClientArea));
  ExpectPlaces(kMarks, PlacesOf<ImageWidget>());
  ExpectPlaces(kOutlines, PlacesOf<OutlineWidget>());
  ExpectPlaces(kButtons, PlacesOf<SurfaceWidget>());
  ExpectPlaces({kRepeatBox}, PlacesOf<QComboBox>());
}

TEST_F(DialogLayout, PlacesEachLabelToTheNearestPixel) {
  std::vector<const QLabel*> labels;
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    if (!dynamic_cast<const SurfaceWidget*>(label->parentWidget())) labels.push_back(label);
  }
  for (const LabelRow& row : kLabels) {
    SCOPED_TRACE(row.text);
    const QRect want = Expected(row.place);
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
      const QRect at = label->geometry();
      return label->text() == QString::fromUtf8(row.text) && at.topLeft() == want.topLeft() &&
             at.height() == want.height() && at.width() >= want.width();
    });
    EXPECT_NE(found, labels.end()) << "no label at " << want.x() << "," << want.y() << ", "
                                   << want.width() << " or more wide, " << want.height() << " high";
  }
}

}  // namespace
}  // namespace tk::qt
