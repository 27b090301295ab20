#include "toolkit/qt/picture_frame.h"

#include <QPainter>

#include "toolkit/qt/pictures.h"
#include "toolkit/qt/sunken_border.h"

namespace tk::qt {

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {}

void FrameWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawSunkenBorder(painter, rect());
}

QtPictureFrame::QtPictureFrame(const Container::FrameDesign& design, QWidget* parent,
                               DialogContext context)
    : QtContainerOf<PictureFrame>(context),
      picture_(BuiltInPicture(design.picture)),
      frame_(new FrameWidget(parent)),
      picture_area_(new PictureWidget(picture_, frame_)),
      hwnd_(context.handles.AddWindow(frame_, nullptr)) {
  // The box sizes itself to its picture, within its border.
  const QRect place = context.twips.Pixels(design.place);
  frame_->setGeometry(place.x(), place.y(), picture_.width() + 2 * kSunkenBorder,
                      picture_.height() + 2 * kSunkenBorder);
  picture_area_->setGeometry(kSunkenBorder, kSunkenBorder, picture_.width(), picture_.height());
  picture_area_->show();
  frame_->show();
}

}  // namespace tk::qt
