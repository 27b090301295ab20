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
      size_(BuiltInPictureSize(design.picture)),
      picture_(BuiltInPicture(design.picture, size_, context.scale)),
      frame_(new FrameWidget(parent)),
      picture_area_(new PictureWidget(picture_, frame_, context.scale)),
      hwnd_(context.handles.AddWindow(frame_, nullptr)) {
  // The box sizes itself to its picture, within its border.
  const QRect place = context.twips.Pixels(design.place);
  frame_->setGeometry(place.x(), place.y(), size_.width() + 2 * kSunkenBorder,
                      size_.height() + 2 * kSunkenBorder);
  picture_area_->setGeometry(kSunkenBorder, kSunkenBorder, size_.width(), size_.height());
  picture_area_->show();
  frame_->show();
}

}  // namespace tk::qt
