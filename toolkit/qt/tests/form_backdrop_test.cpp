// What of a region the X server is to fill on a form's backdrop: where no
// control drawn through the backing store lies now. Two captions side by side,
// as the ticker's lines move, and a box cut to a disc by a mask, as on a
// server that cannot shape windows.
#include <gtest/gtest.h>

#include <QRegion>
#include <QWidget>

#include "toolkit/qt/form_backdrop.h"

namespace tk::qt {
namespace {

struct BareCase {
  const char* name;
  QRegion region;
  QRegion bare;
};

void PrintTo(const BareCase& c, std::ostream* os) { *os << c.name; }

const QRegion kDiscCorner(120, 30, 4, 4);

const BareCase kCases[] = {
    // The first caption's last columns, left behind: the second lies there now.
    {"LeftByOneCaptionUnderTheNext", QRegion(58, 0, 2, 16), QRegion()},
    // The second's, left behind: nothing is there.
    {"LeftBehindTheLast", QRegion(98, 0, 2, 16), QRegion(98, 0, 2, 16)},
    {"PartlyUnderACaption", QRegion(50, 10, 20, 10), QRegion(50, 16, 20, 4)},
    // Beside the disc, in the corner of its box, the backdrop shows.
    {"InTheDiscsCorner", kDiscCorner, kDiscCorner},
    {"InTheDisc", QRegion(138, 48, 4, 4), QRegion()},
    {"UnderAHiddenControl", QRegion(180, 70, 5, 5), QRegion(180, 70, 5, 5)},
};

class FormBackdropBare : public testing::TestWithParam<BareCase> {
 protected:
  FormBackdropBare() {
    form_.resize(200, 100);
    for (const QRect& place : {QRect(8, 0, 50, 16), QRect(58, 0, 40, 16)}) {
      (new QWidget(&backdrop_))->setGeometry(place);
    }
    auto* disc = new QWidget(&backdrop_);
    disc->setGeometry(120, 30, 40, 40);
    disc->setMask(QRegion(0, 0, 40, 40, QRegion::Ellipse));
    auto* hidden = new QWidget(&backdrop_);
    hidden->setGeometry(170, 60, 30, 30);
    hidden->hide();
  }

  QWidget form_;
  FormBackdrop backdrop_{&form_};
};

TEST_P(FormBackdropBare, IsWhereNoControlLies) {
  EXPECT_EQ(backdrop_.Bare(GetParam().region), GetParam().bare);
}

INSTANTIATE_TEST_SUITE_P(Regions, FormBackdropBare, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::qt
