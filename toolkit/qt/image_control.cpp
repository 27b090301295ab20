#include "toolkit/qt/image_control.h"

#include <QPainter>

#include "toolkit/qt/pictures.h"

namespace tk::qt {

ImageWidget::ImageWidget(const QImage& picture, QWidget* parent)
    : MouseToHandlers<QWidget>(parent), picture_(picture) {}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

QtImage::QtImage(const ImageDesign& design, QWidget* parent, const QRect& pixels)
    : picture_(BuiltInPicture(design.picture)), widget_(new ImageWidget(picture_, parent)) {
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
