#include "toolkit/qt/image_control.h"

#include <QPaintEvent>
#include <QPainter>

#include "toolkit/qt/painter_scale.h"
#include "toolkit/qt/pictures.h"

namespace tk::qt {

ImageWidget::ImageWidget(const QImage& picture, QWidget* parent, DeviceScale scale)
    : MouseToHandlers<QWidget>(parent), picture_(picture), scale_(scale) {}

void ImageWidget::paintEvent(QPaintEvent* event) {
  // Unstretched at the top left: beyond the picture the container shows.
  const QRect area = event->rect() & scale_.Layout(picture_.rect());
  if (area.isEmpty()) return;
  QPainter painter(this);
  PaintInLayoutPixels(painter, scale_.Ratio());
  DrawDevicePixels(painter, picture_, area, scale_);
}

QtImage::QtImage(const ImageDesign& design, QWidget* parent, const QRect& pixels, DeviceScale scale)
    : picture_(BuiltInPicture(design.picture, BuiltInPictureSize(design.picture), scale)),
      widget_(new ImageWidget(picture_, parent, scale)) {
  widget_->setGeometry(pixels);
  widget_->show();
}

void QtImage::SetPictureFrom(const Image& other) {
  picture_ = static_cast<const QtImage&>(other).picture_;
  if (widget_) widget_->update();
}

void QtImage::SetHandlers(ControlHandlers handlers) {
  if (widget_) widget_->input.handlers = std::move(handlers);
}

}  // namespace tk::qt
